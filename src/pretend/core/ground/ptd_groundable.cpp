/*
 * Decides whether a falling object touches this ground by intersecting two root-relative
 * rectangles, so they can be compared under different parents; with no area assigned, nothing
 * lands.
 */
#include "pretend/core/ground/ptd_groundable.hpp"

#include "platform/core/fields.hpp"
#include "pretend/core/ground/i_gravityable.hpp"
#include "util/rect_ext.hpp"
#include "util/rect_transform_extensions.hpp"

namespace Vantor::Pretend {

void PtdGroundable::VisitFields(platform::FieldVisitor& v) {
    platform::Field(v, "m_groundArea", m_groundArea);
}

bool PtdGroundable::IsGrounded(const IGravityable& gravityable) const {
    return m_groundArea != nullptr &&
           RectExt::Intersects(RectTransformExtensions::RectAgainstRoot(*m_groundArea),
                               gravityable.GetGroundBound());
}

} // namespace Vantor::Pretend
