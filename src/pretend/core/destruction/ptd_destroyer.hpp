#pragma once

#include "pretend/core/events/receiver_evs.hpp"
#include "pretend/core/objects/ptd_component_active.hpp"
#include "tween/c_tween_chainer.hpp"

#include <vector>

namespace Vantor::Pretend {

// Swallows an object dropped on its own object: the object moves to a point of the destroyer and shrinks
// to nothing (or plays its own destroy tweens), then is marked destroyed.
class PtdDestroyer final : public PtdComponentActive, public IUpdateableComponent {
public:
    static constexpr float kDestroyTime = 0.3f;

    std::string_view TypeName() const override { return "PtdDestroyer"; }
    void VisitFields(platform::FieldVisitor& v) override;
    bool OnActiveEvent(const BaseSenderEv& ev, EventScope scope) override;
    void UpdateComponent(float dt) override { m_tweener.Update(dt); }
    // An object destroyed while it is swallowed: its tweens stop, and nothing is reported.
    void ForgetObject(PtdObject& obj) override;

private:
    void Destruct(PtdObject& target, std::size_t evIndex);
    void OnTargetDestroyed(PtdObject& target, std::size_t evIndex);

    std::vector<DestroyerEv> m_destroyEvs;
    Tween::CTweenChainer m_tweener{Tween::TweenerType::Simultaneous};
    // The object being swallowed, or null.
    PtdObject* m_swallowing = nullptr;
};

} // namespace Vantor::Pretend
