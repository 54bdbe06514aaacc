#pragma once

#include "platform/core/component.hpp"
#include "platform/core/fields.hpp"
#include "tween/c_tween_chainer.hpp"
#include "tween/tween_player.hpp"

#include <optional>
#include <string>
#include <vector>

namespace Vantor::Tween {

// Owns a chainer for its node: when the scene starts it registers every tween component of the node and
// its descendants and plays the names of m_playOnAwake; it advances the chainer every frame.
class TweenChainer final : public platform::Component {
public:
    std::string_view TypeName() const override { return "TweenChainer"; }
    void VisitFields(platform::FieldVisitor& v) override;
    void OnStart() override;
    void OnUpdate(float dt) override;

    void Play(const std::string& tweenId);
    void Stop();
    void FastForward();
    // Finishes what runs at its end values, then plays m_playOnAwake again.
    void Replay();

    TweenerType GetTweenerType() const { return m_tweenerType; }
    void SetTweenerType(TweenerType type) { m_tweenerType = type; }
    std::vector<std::string>& GetPlayOnAwake() { return m_playOnAwake; }
    // Null until the scene starts.
    CTweenChainer* GetTweener() { return m_tweener ? &*m_tweener : nullptr; }

private:
    TweenerType m_tweenerType = TweenerType::Simultaneous;
    std::vector<std::string> m_playOnAwake;
    std::optional<CTweenChainer> m_tweener;
};

} // namespace Vantor::Tween
