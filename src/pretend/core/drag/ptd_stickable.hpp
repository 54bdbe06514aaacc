#pragma once

#include "pretend/core/events/receiver_evs.hpp"
#include "pretend/core/objects/ptd_component_active.hpp"
#include "pretend/core/save/save_keys.hpp"
#include "tween/c_tween_move.hpp"

#include <memory>
#include <vector>

namespace Vantor::Pretend {

struct OnCollideData;

// Sticks its dropped object into the area of the object it collided with: the object becomes that
// object's child, glides into place and remembers the area in its save record.
class PtdStickable final : public PtdComponentActive, public IUpdateableComponent {
public:
    std::string_view TypeName() const override { return "PtdStickable"; }
    void VisitFields(platform::FieldVisitor& v) override;

    // Reacts to collisions of its own object only; always answers false.
    bool OnActiveEvent(const BaseSenderEv& ev, EventScope scope) override;
    void UpdateComponent(float dt) override;
    // A glide towards an object that goes ends where it is, the object left free.
    void ForgetObject(PtdObject& obj) override;

    bool IsSticking() const { return m_tweenMove != nullptr; }

private:
    // False when the parent lies inside the object, which is then left where it is.
    bool Stick(const StickableEv& e, const OnCollideData& data);
    // The glide's end: the node moves under the area when it has not yet, then the report goes out.
    void OnStickEnded();

    std::vector<StickableEv> m_stickEvs;
    std::unique_ptr<Tween::CTweenMove> m_tweenMove;
    // What the running glide ends with.
    StickableSenderEv m_stickedEv;
    PtdObject* m_stickParent = nullptr;
    platform::SaveKey m_areaKey{*this, SaveKeys::ColliderArea, "", "the id of the collider it stuck to"};
    platform::RectTransform* m_stickArea = nullptr;
};

} // namespace Vantor::Pretend
