#pragma once

#include "core/timer.hpp"
#include "platform/core/math.hpp"
#include "tween/tween_data.hpp"

#include <optional>
#include <span>
#include <vector>

namespace Vantor::Tween {

// One node of a tween: waits out its delay, then moves its values from start to end over its duration.
// The node owns its start and end arrays, so exchanging them for a backward pass touches no other node.
class TweenLerpData {
public:
    TweenLerpData(float start, float end, TweenData tweenData);
    TweenLerpData(std::vector<float> start, std::vector<float> end, TweenData tweenData);
    TweenLerpData(std::vector<float> start, std::vector<float> end, float duration, float delay);
    TweenLerpData(platform::Vector2 start, platform::Vector2 end, float duration, float delay);
    TweenLerpData(float start, float end, float duration, float delay);
    TweenLerpData(float start, float end, std::shared_ptr<TimeData> timeData);

    // Re-targets the node and replays it.
    void Init(std::vector<float> start, std::vector<float> end, TweenData tweenData);
    // Back to the start values with a newly drawn delay.
    void Replay();
    // True while waiting or interpolating. The call that ends the delay still yields the start values.
    bool Lerping(float dt);
    // Values = start + (end - start) x the eased factor cut to 0..1, written in place.
    void Lerp(float percentage);
    // Finished at once, at the end values.
    void Done();
    // Exchanges start and end element by element.
    void Swap();

    const std::vector<float>& GetValues() const { return m_values; }
    void SetValues(std::span<const float> newValues) { m_values.assign(newValues.begin(), newValues.end()); }

private:
    std::vector<float> m_values;
    std::vector<float> m_start;
    std::vector<float> m_end;
    TweenData m_tweenData;
    std::optional<Chrono::Timer> m_lerpTimer;
    std::optional<Chrono::Timer> m_delayTimer;
};

} // namespace Vantor::Tween
