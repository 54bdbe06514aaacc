/*
 * Drives one chainer from the component's life cycle; until OnStart() has created it, the control
 * methods do nothing.
 */
#include "tween/tween_chainer.hpp"

namespace Vantor::Tween {

void TweenChainer::VisitFields(platform::FieldVisitor& v) {
    platform::Field(v, "m_tweenerType", m_tweenerType);
    platform::Field(v, "m_playOnAwake", m_playOnAwake);
}

void TweenChainer::OnStart() {
    m_tweener.emplace(m_tweenerType);
    // Registration comes before Replay(), which looks tweens up by name.
    m_tweener->Add(GetNode(), true);
    Replay();
}

void TweenChainer::OnUpdate(float dt) {
    if (m_tweener) {
        m_tweener->Update(dt);
    }
}

void TweenChainer::Play(const std::string& tweenId) {
    if (m_tweener) {
        m_tweener->PlayExistingTween({tweenId});
    }
}

void TweenChainer::Stop() {
    if (m_tweener) {
        m_tweener->Stop();
    }
}

void TweenChainer::FastForward() {
    if (m_tweener) {
        m_tweener->FastForward();
    }
}

void TweenChainer::Replay() {
    if (m_tweener) {
        // Running tweens are finished first, so the replay starts from their end values, not from
        // a half-way state.
        m_tweener->FastForward();
        m_tweener->PlayExistingTween(m_playOnAwake);
    }
}

} // namespace Vantor::Tween
