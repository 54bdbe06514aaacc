/*
 * Builds the object through which a tween reads and writes one UI element of a node. There is one
 * creation function per target type, and callers reach them through the table at the end, indexed
 * by the type's number.
 */
#include "tween/tween_target_factory.hpp"

#include "platform/core/node.hpp"
#include "platform/ui/canvas_group.hpp"
#include "platform/ui/image.hpp"
#include "platform/ui/text.hpp"
#include "tween/tween_targets.hpp"

namespace Vantor::Tween::detail {

namespace {

std::unique_ptr<TweenTarget> CreateTargetImage(platform::Node& go) {
    auto* image = go.GetComponent<platform::Image>();
    // The null passes through the factory's cast and reaches its caller as null.
    return image != nullptr ? std::make_unique<TargetImage>(*image) : nullptr;
}

std::unique_ptr<TweenTarget> CreateTargetCanvasGroup(platform::Node& go) {
    auto* group = go.GetComponent<platform::CanvasGroup>();
    // The target keeps just a reference, so an added group stays on the node when the target goes.
    return std::make_unique<TargetCanvasGroup>(group != nullptr ? *group
                                                                : go.AddComponent<platform::CanvasGroup>());
}

std::unique_ptr<TweenTarget> CreateTargetRectTransform(platform::Node& go) {
    return std::make_unique<TargetRectTransform>(go.GetRectTransform());
}

std::unique_ptr<TweenTarget> CreateTargetText(platform::Node& go) {
    auto* text = go.GetComponent<platform::Text>();
    return text != nullptr ? std::make_unique<TargetText>(*text) : nullptr;
}

} // namespace

// The order must follow the enum values: RectTransform is 2 and picks the third entry. Changing
// one without the other would create the wrong target.
const std::array<CreateTarget, 4> kTargetCreators{CreateTargetImage, CreateTargetCanvasGroup,
                                                  CreateTargetRectTransform, CreateTargetText};

} // namespace Vantor::Tween::detail
