#pragma once

#include "tween/c_tween.hpp"
#include "tween/i_tween.hpp"
#include "tween/on_complete_callback.hpp"

#include <algorithm>
#include <span>
#include <string>
#include <vector>

namespace platform {
class Node;
}

namespace Vantor::Tween {

// The common part of the property tweens: a runner, loop settings passed to every play, and a completion
// callback. Play() reads the element and builds the nodes anew each time.
template <class T> class CTweenBase : public ITween {
public:
    const std::string& GetTweenId() const override { return m_tween.GetId(); }
    bool IsPlaying() const override { return m_tween.IsPlaying(); }
    void Setup() override {}
    void Stop() override { m_tween.Stop(); }
    void FastForward() override { m_tween.FastForward(); }
    void SetEndAtRest(bool rest) override { m_tween.SetEndAtRest(rest); }
    // Calls the callback on every update that finds the tween finished.
    bool UpdateTween(float dt) override {
        if (m_tween.UpdateTween(dt)) {
            return true;
        }
        if (m_callback) {
            // A copy runs, so the callback may replace itself or drop this tween.
            const OnCompleteCallback callback = m_callback;
            callback();
        }
        return false;
    }

    CTweenBase& SetLoop(LoopData data) {
        m_loop = data;
        return *this;
    }
    CTweenBase& SetLoop(int count, Loop loop = Loop::Restart) { return SetLoop(LoopData(count, loop)); }
    CTweenBase& SetCompleteCallback(const OnCompleteCallback& callback) {
        m_callback = callback;
        return *this;
    }
    CTweenBase& Start() {
        Play();
        return *this;
    }

    CTween<T>& GetTween() { return m_tween; }

protected:
    CTweenBase(std::string id, TargetType type, platform::Node& go, LoopData loop = {})
        : m_tween(type, go, std::move(id)), m_loop(loop) {}

    // Plays one node per step from the element's current values, each step starting where the previous one
    // ended: a To step ends at its value, a By step at its start plus its value. adjustStart may change a
    // step's start before its end is worked out.
    template <class Step, class ValueOf>
    void PlaySteps(std::span<const Step> steps, ValueOf valueOf,
                   void (*adjustStart)(std::vector<float>&) = nullptr) {
        if (!m_tween.HasTarget()) {
            return;
        }
        std::vector<float> start = m_tween.GetValues();
        std::vector<TweenLerpData> nodes;
        nodes.reserve(steps.size());
        for (const Step& step : steps) {
            if (adjustStart != nullptr) {
                adjustStart(start);
            }
            std::vector<float> end = valueOf(step);
            if (step.m_tween.m_tweenType == TweenType::By) {
                for (std::size_t i = 0; i < std::min(end.size(), start.size()); ++i) {
                    end[i] += start[i];
                }
            }
            nodes.emplace_back(start, end, step.m_tween);
            start = std::move(end);
        }
        m_tween.Play(std::move(nodes), m_loop);
    }

    CTween<T> m_tween;
    LoopData m_loop;
    OnCompleteCallback m_callback;
};

} // namespace Vantor::Tween
