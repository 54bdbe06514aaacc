#pragma once

#include "tween/c_tween_base.hpp"
#include "tween/tween_steps.hpp"

#include <string>

namespace Vantor::Tween {

// Counts the number a text shows from m_from to m_to; it never reads the text.
class CTweenNumber final : public CTweenBase<TweenNumberData> {
public:
    CTweenNumber(std::string id, TargetType type, platform::Node& go, NumberData data, LoopData loop = {});

    void Play() override;

private:
    NumberData m_data;
};

} // namespace Vantor::Tween
