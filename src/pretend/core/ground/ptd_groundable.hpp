#pragma once

#include "platform/core/rect_transform.hpp"
#include "pretend/core/ground/i_groundable.hpp"
#include "pretend/core/objects/ptd_component_base.hpp"

namespace Vantor::Pretend {

// A ground area: a falling object lands when its ground bound overlaps this rectangle.
class PtdGroundable final : public PtdComponentBase, public IGroundable {
public:
    std::string_view TypeName() const override { return "PtdGroundable"; }
    void VisitFields(platform::FieldVisitor& v) override;

    bool IsGrounded(const IGravityable& gravityable) const override;

private:
    platform::RectTransform* m_groundArea = nullptr;
};

} // namespace Vantor::Pretend
