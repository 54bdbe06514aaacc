#pragma once

#include "tween/tween_lerper.hpp"
#include "tween/tween_target.hpp"
#include "tween/tween_target_factory.hpp"

#include <memory>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace Vantor::Tween {

// Runs a lerper into a value holder and applies the holder to an element through its target.
// Without a target (an element the node lacks, or a property its type does not support) it does nothing.
template <class T> class CTween {
public:
    CTween(TargetType type, platform::Node& go, std::string id)
        : m_id(std::move(id)), m_ownedTarget(TweenTargetFactory<T>().Create(type, go)),
          m_target(m_ownedTarget.get()) {}
    CTween(ITweenTarget<T>& target, std::string id) : m_id(std::move(id)), m_target(&target) {}
    CTween(ITweenTarget<T>& target, std::vector<TweenLerpData> lerpData, LoopData loopData = {})
        : m_target(&target) {
        Play(std::move(lerpData), loopData);
    }
    CTween(ITweenTarget<T>& target, TweenLerpData lerpData) : m_target(&target) {
        Play(std::move(lerpData), LoopData{});
    }
    // The lerper refers to the value holder, so a running tween stays where it was made.
    CTween(const CTween&) = delete;
    CTween& operator=(const CTween&) = delete;

    const std::string& GetId() const { return m_id; }
    bool HasTarget() const { return m_target != nullptr; }

    // The element's current values, read anew.
    std::vector<float> GetValues() {
        if (m_target != nullptr) {
            m_target->GetTargetData(m_values);
        }
        return m_values.GetTargetData();
    }
    // Stores the values and applies them to the element at once.
    void SetValues(std::span<const float> values) {
        m_values.SetTargetData(values);
        Apply();
    }

    // True while a lerper runs, also while paused.
    bool IsPlaying() const { return m_lerper.has_value(); }
    // Nothing is applied before the first update. With no nodes (an authored tween without steps) there is
    // nothing to play.
    void Play(std::vector<TweenLerpData> lerpData, LoopData loopData) {
        Stop();
        if (!lerpData.empty()) {
            m_lerper.emplace(m_values, std::move(lerpData), loopData);
        }
    }
    void Play(TweenLerpData lerpData, LoopData loopData) {
        std::vector<TweenLerpData> nodes;
        nodes.push_back(std::move(lerpData));
        Play(std::move(nodes), loopData);
    }
    void SetEndAtRest(bool rest) {
        if (m_lerper) {
            m_lerper->SetEndAtRest(rest);
        }
    }
    void Pause() { m_isPaused = true; }
    void Resume() { m_isPaused = false; }
    // The element keeps its last applied values.
    void Stop() { m_lerper.reset(); }
    void FastForward() {
        if (!m_lerper) {
            return;
        }
        m_lerper->FastForward();
        Apply();
        Stop();
    }
    bool UpdateTween(float dt) {
        if (m_isPaused) {
            return true;
        }
        if (!m_lerper) {
            return false;
        }
        if (m_lerper->Lerping(dt)) {
            Apply();
            return true;
        }
        m_lerper->SetDone();
        Apply();
        Stop();
        return false;
    }

private:
    void Apply() {
        if (m_target != nullptr) {
            m_target->SetTargetData(m_values);
        }
    }

    std::string m_id;
    std::unique_ptr<ITweenTarget<T>> m_ownedTarget;
    ITweenTarget<T>* m_target = nullptr;
    T m_values;
    std::optional<TweenLerper> m_lerper;
    bool m_isPaused = false;
};

} // namespace Vantor::Tween
