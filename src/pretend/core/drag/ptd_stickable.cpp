/*
 * Glides the owner onto the object it collided with and records the area it sticks to. A matching
 * event leads to Stick, which attaches the owner and sets up one tween; UpdateComponent advances
 * it, and its completion calls OnStickEnded, which finishes a postponed attach and sends the
 * entry's event. A null m_stickArea means the node has nothing left to attach to when the glide
 * ends.
 */
#include "pretend/core/drag/ptd_stickable.hpp"

#include "platform/core/math.hpp"
#include "platform/core/node.hpp"
#include "pretend/core/events/collision_evs.hpp"
#include "pretend/core/objects/ptd_object.hpp"
#include "pretend/core/save/save_keys.hpp"

namespace Vantor::Pretend {
namespace {

// A centred stick authored without a duration still glides.
constexpr float kCenterDuration = 0.2f;

} // namespace

void PtdStickable::VisitFields(platform::FieldVisitor& v) {
    PtdComponentActive::VisitFields(v);
    platform::Field(v, "m_stickEvs", m_stickEvs);
}

bool PtdStickable::OnActiveEvent(const BaseSenderEv& ev, EventScope scope) {
    for (const StickableEv& e : m_stickEvs) {
        if (!e.Matches(ev, scope)) {
            continue;
        }
        const auto* collision = dynamic_cast<const CollisionSenderEv*>(&ev);
        // The object on the other side of the collision is not this component's to move.
        if (collision == nullptr || ColliderOwner(collision->m_data.m_collider) != GetOwner()) {
            return false;
        }
        // The record is changed as soon as the glide starts, and only if the attach succeeded; the
        // area id replaces any pair PtdAttachable left.
        if (Stick(e, collision->m_data)) {
            SaveObjectData& record = GetOwner()->GetObjectData();
            record.RemovePair(SaveKeys::StickToOther);
            record.InsertPair(
                KVData(std::string(m_areaKey.GetName()), collision->m_data.m_otherColliderData.m_id));
        }
        return false;
    }
    return false;
}

bool PtdStickable::Stick(const StickableEv& e, const OnCollideData& data) {
    PtdObject& child = *GetOwner();
    PtdObject* parent = ColliderOwner(data.m_otherCollider);
    platform::RectTransform* parentArea = data.m_otherColliderData.m_area;
    platform::RectTransform& childRt = child.GetRootTransform();
    if (e.m_centerToParent) {
        if (!child.TryAttachTo(parent, parentArea, true)) {
            return false;
        }
        // The position of the owner's own collider area is subtracted from the offset, so that the
        // area and not the root is lined up: offset (0, 10) with the area at (5, 20) gives an end
        // point of (-5, -10).
        const platform::Vector2 areaPos = data.m_colliderData.m_area != nullptr
                                              ? data.m_colliderData.m_area->GetAnchoredPosition()
                                              : platform::Vector2{};
        const float duration = platform::Approximately(e.m_duration, 0.0f) ? kCenterDuration : e.m_duration;
        m_tweenMove = std::make_unique<Tween::CTweenMove>(child.GetNode(), e.m_offset - areaPos, duration,
                                                          Tween::Easing::OutQuad);
        m_stickArea = nullptr;
    } else {
        // The logical parent changes at once; the node follows when the glide ends.
        if (!child.TryAttachTo(parent, nullptr)) {
            return false;
        }
        // The node still sits under its old parent, so the end point is in that parent's
        // coordinates: from (100, 50) with an offset of (0, -10) it glides to (100, 40).
        m_tweenMove =
            std::make_unique<Tween::CTweenMove>(child.GetNode(), childRt.GetAnchoredPosition() + e.m_offset,
                                                e.m_duration, Tween::Easing::OutQuad);
        m_stickArea = parentArea;
    }
    m_stickParent = parent;
    m_stickedEv = e.m_onStickedEv;
    m_tweenMove->SetCompleteCallback([this] { OnStickEnded(); });
    child.SetIsInAction(true);
    m_tweenMove->Play();
    return true;
}

void PtdStickable::OnStickEnded() {
    if (m_stickArea != nullptr) {
        GetOwner()->TryAttachTo(m_stickParent, m_stickArea, true);
    }
    BroadcastEvent(m_stickedEv);
}

// The parent stays remembered after the glide has ended, so losing it later still clears the
// owner's logical parent.
void PtdStickable::ForgetObject(PtdObject& obj) {
    if (m_stickParent != &obj) {
        return;
    }
    m_stickParent = nullptr;
    // Keeps OnStickEnded from attaching to an area of the lost object; a running glide goes on and
    // still reports its end.
    m_stickArea = nullptr;
    if (GetOwner()->GetParent() == &obj) {
        GetOwner()->SetParent(nullptr);
    }
}

void PtdStickable::UpdateComponent(float dt) {
    if (m_tweenMove == nullptr) {
        return;
    }
    // Held here while it runs: its completion report may reach this component again.
    std::unique_ptr<Tween::CTweenMove> running = std::move(m_tweenMove);
    if (running->UpdateTween(dt)) {
        // The glide is not over, so it goes back into the member unless a newer one has taken its
        // place.
        if (m_tweenMove == nullptr) {
            m_tweenMove = std::move(running);
        }
        return;
    }
    // The completion event may have started a new glide; the object then stays busy until that one
    // ends.
    if (m_tweenMove == nullptr) {
        GetOwner()->SetIsInAction(false);
    }
}

} // namespace Vantor::Pretend
