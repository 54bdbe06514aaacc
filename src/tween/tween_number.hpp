/*
 * Component that animates a number shown by a text, adding its own number data to the settings
 * held by the base.
 */
#pragma once

#include "tween/c_tween_number.hpp"
#include "tween/tween_component_base.hpp"
#include "tween/tween_steps.hpp"

namespace Vantor::Tween {

class TweenNumber final : public TweenComponentBase<CTweenNumber> {
public:
    // Among the targets, just the text one accepts number values.
    TweenNumber() { m_type = TargetType::Text; }
    std::string_view TypeName() const override { return "TweenNumber"; }
    void VisitFields(platform::FieldVisitor& v) override;
    void Setup() override;

    NumberData& GetNumData() { return m_numData; }

private:
    NumberData m_numData;
};

} // namespace Vantor::Tween
