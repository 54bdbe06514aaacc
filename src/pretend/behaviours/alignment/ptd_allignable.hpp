/*
 * Supplies the row layout to the children arranger, which calls Build when the number of children
 * changes and then drives the result every update. Build copies duration and spacing into the new
 * aligner, so a changed field shows only from the next Build on.
 */
#pragma once

#include "pretend/behaviours/alignment/c_alligner.hpp"
#include "pretend/behaviours/alignment/ptd_children_arranger.hpp"

namespace Vantor::Pretend {

// Lines its node's children up in a centred row.
class PtdAllignable final : public PtdChildrenArranger<CAlligner> {
public:
    std::string_view TypeName() const override { return "PtdAllignable"; }
    void VisitFields(platform::FieldVisitor& v) override {
        platform::Field(v, "m_duration", m_duration);
        platform::Field(v, "m_spacing", m_spacing);
    }

private:
    CAlligner Build(std::span<platform::RectTransform* const> children) const override {
        return CAlligner(children, m_duration, m_spacing);
    }

    float m_duration = 0.1f;
    float m_spacing = 10.0f;
};

} // namespace Vantor::Pretend
