/*
 * Gives a touch area the size of its picture, with the tap-area threshold as a floor on each side.
 */
#include "pretend/core/objects/resizeable_image.hpp"

#include "platform/ui/image.hpp"
#include "pretend/core/objects/constants.hpp"
#include "util/rect_transform_extensions.hpp"

#include <algorithm>

namespace Vantor::Pretend {

void ResizeableImage::Resize() const {
    if (m_reference == nullptr || m_target == nullptr) {
        return;
    }
    // Each axis is raised separately: if the threshold were 100 by 100, a 40 by 200 reference
    // would give 100 by 200.
    const platform::Vector2 size = RectTransformExtensions::Size(m_reference->GetRectTransform());
    RectTransformExtensions::SetSize(m_target->GetRectTransform(),
                                     platform::Vector2{std::max(size.x, Constants::TapAreaThreshold.x),
                                                       std::max(size.y, Constants::TapAreaThreshold.y)});
}

} // namespace Vantor::Pretend
