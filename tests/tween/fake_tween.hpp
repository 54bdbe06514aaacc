#pragma once

#include "tween/i_tween.hpp"

#include <functional>
#include <string>

namespace Vantor::Tween::Testing {

// A tween that finishes on the `length`-th update after Play() and counts what is done to it. Like a
// code-driven tween, it calls onFinished on every update that finds it finished.
class FakeTween final : public ITween {
public:
    FakeTween(std::string id, int length) : m_id(std::move(id)), m_length(length) {}

    const std::string& GetTweenId() const override { return m_id; }
    bool IsPlaying() const override { return m_left > 0; }
    void Setup() override { ++setups; }
    void Play() override {
        ++plays;
        m_left = m_length;
    }
    void Stop() override {
        ++stops;
        m_left = 0;
    }
    void FastForward() override {
        ++fastForwards;
        m_left = 0;
    }
    bool UpdateTween(float) override {
        ++updates;
        if (m_left > 0) {
            --m_left;
        }
        if (m_left > 0) {
            return true;
        }
        if (onFinished) {
            onFinished();
        }
        return false;
    }

    int setups = 0;
    int plays = 0;
    int stops = 0;
    int fastForwards = 0;
    int updates = 0;
    std::function<void()> onFinished;

private:
    std::string m_id;
    int m_length;
    int m_left = 0;
};

} // namespace Vantor::Tween::Testing
