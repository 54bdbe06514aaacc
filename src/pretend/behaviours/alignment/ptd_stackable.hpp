/*
 * Supplies the stacking layout to the children arranger, which calls Build with the children in
 * sibling order when their number changes. The stacker keeps its own slots, so the fields matter
 * only at that moment.
 */
#pragma once

#include "pretend/behaviours/alignment/c_stacker.hpp"
#include "pretend/behaviours/alignment/ptd_children_arranger.hpp"
#include "ui/swipe_event_data.hpp"

namespace Vantor::Pretend {

// Stacks its node's children along one axis.
class PtdStackable final : public PtdChildrenArranger<CStacker> {
public:
    std::string_view TypeName() const override { return "PtdStackable"; }
    void VisitFields(platform::FieldVisitor& v) override {
        platform::Field(v, "m_axis", m_axis);
        platform::Field(v, "m_direction", m_direction);
        platform::Field(v, "m_spacing", m_spacing);
        platform::Field(v, "m_startPos", m_startPos);
        platform::Field(v, "m_duration", m_duration);
    }

private:
    CStacker Build(std::span<platform::RectTransform* const> children) const override {
        // The stacker takes 0 as x and any other number as y, so the enum's values must agree with
        // that.
        return CStacker(children, m_startPos, static_cast<int>(m_axis), m_direction, m_spacing, m_duration);
    }

    UI::SwipeAxis m_axis = UI::SwipeAxis::Vertical;
    // Multiplies each child's size: a height of 40 moves the slot by 40 with 1 and by -40 with -1.
    int m_direction = 1;
    float m_spacing = 0.0f;
    platform::Vector2 m_startPos{};
    float m_duration = 0.2f;
};

} // namespace Vantor::Pretend
