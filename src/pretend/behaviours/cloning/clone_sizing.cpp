/*
 * Sizes images from their sprite's native size, always by one factor for both sides so the
 * proportions stay. SizeClone and FitNativeSize first reset to the native size, which keeps a
 * reused copy from building on its previous scale.
 */
#include "pretend/behaviours/cloning/clone_sizing.hpp"

#include "platform/core/node.hpp"
#include "platform/core/rect_transform.hpp"
#include "platform/ui/image.hpp"
#include "util/rect_transform_extensions.hpp"

#include <algorithm>

namespace Vantor::Pretend {
namespace {

namespace RTE = RectTransformExtensions;

// Scales uniformly so the larger side is `side`; an empty rectangle has no side to scale from.
void ScaleLargerSideTo(platform::RectTransform& rt, float side) {
    const platform::Vector2 size = RTE::Size(rt);
    const float larger = std::max(size.x, size.y);
    if (larger > 0.0f) {
        RTE::SetSize(rt, size * (side / larger));
    }
}

} // namespace

void SizeClone(platform::Image& copy, float ratio, float maxSize) {
    // Leaves before the reset below, which is how the copy keeps its present size.
    if (maxSize <= 0.0f && ratio <= 0.0f) {
        return;
    }
    platform::RectTransform& rt = copy.GetRectTransform();
    copy.SetNativeSize();
    if (ratio > 0.0f) {
        RTE::SetSize(rt, RTE::Size(rt) * ratio);
    }
    const platform::Vector2 size = RTE::Size(rt);
    // For a native 200 x 100 with ratio 0.5, maxSize 80 turns 100 x 50 into 80 x 40, while maxSize
    // 120 leaves 100 x 50. Without a ratio, maxSize 300 enlarges it to 300 x 150.
    if (maxSize > 0.0f && !(ratio > 0.0f && std::max(size.x, size.y) < maxSize)) {
        ScaleLargerSideTo(rt, maxSize);
    }
}

void ShowClone(platform::Image& copy, std::shared_ptr<platform::Sprite> sprite, float ratio, float maxSize) {
    // The sprite goes in before sizing, because the native size is taken from it.
    copy.SetSprite(std::move(sprite));
    SizeClone(copy, ratio, maxSize);
    copy.GetNode().SetActive(true);
    copy.GetNode().SetAsLastSibling();
}

void FitNativeSize(platform::Image& image, float maxSize) {
    image.SetNativeSize();
    const platform::Vector2 size = RTE::Size(image.GetRectTransform());
    if (std::max(size.x, size.y) > maxSize) {
        ScaleLargerSideTo(image.GetRectTransform(), maxSize);
    }
}

} // namespace Vantor::Pretend
