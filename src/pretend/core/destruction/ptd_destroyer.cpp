/*
 * Turns a matching collision into a timed swallow of the object that hit this component's owner.
 * The event picks an entry of m_destroyEvs, Destruct moves the target's node under the owner and
 * starts the tweens, and the frame update runs them until the callback marks the target destroyed
 * and sends that entry's event. The target is held by plain pointer and reference meanwhile, so
 * ForgetObject has to cut the run short if the target goes first.
 */
#include "pretend/core/destruction/ptd_destroyer.hpp"

#include "platform/core/fields.hpp"
#include "platform/core/rect_transform.hpp"
#include "pretend/core/events/collision_evs.hpp"
#include "pretend/core/objects/ptd_object.hpp"
#include "tween/c_tween_move.hpp"
#include "tween/c_tween_scale.hpp"
#include "util/rect_transform_extensions.hpp"

namespace Vantor::Pretend {
namespace {

PtdObject* OwnerOf(ICollider* collider) {
    auto* comp = dynamic_cast<IComponent*>(collider);
    return comp != nullptr ? comp->GetOwner() : nullptr;
}

} // namespace

void PtdDestroyer::VisitFields(platform::FieldVisitor& v) {
    PtdComponentActive::VisitFields(v);
    platform::Field(v, "m_destroyEvs", m_destroyEvs);
}

bool PtdDestroyer::OnActiveEvent(const BaseSenderEv& ev, EventScope scope) {
    const auto* collision = dynamic_cast<const CollisionSenderEv*>(&ev);
    if (collision == nullptr) {
        return false;
    }
    PtdObject* target = OwnerOf(collision->m_data.m_collider);
    // Only what is dropped on this destroyer's own object is swallowed, and never the destroyer itself
    // (a draggable bin dropped on a sticker would otherwise go inside itself).
    if (target == nullptr || target == GetOwner() ||
        OwnerOf(collision->m_data.m_otherCollider) != GetOwner() || target->GetIsDestroyed()) {
        return false;
    }
    // Entries are tried in list order and the first match decides, so a later one that also
    // matches is not reached.
    for (std::size_t i = 0; i < m_destroyEvs.size(); ++i) {
        if (m_destroyEvs[i].Matches(ev, scope)) {
            Destruct(*target, i);
            return true;
        }
    }
    return false;
}

void PtdDestroyer::Destruct(PtdObject& target, std::size_t evIndex) {
    const DestroyerEv& d = m_destroyEvs[evIndex];
    platform::RectTransform& root = GetOwner()->GetRootTransform();
    // The logical parent is passed back unchanged; only the node moves under the destroyer, which
    // makes the end point of the move local to root.
    if (!target.TryAttachTo(target.GetParent(), &root)) {
        return;
    }
    target.SetIsInAction(true);
    m_swallowing = &target;
    std::vector<Tween::TweenPtr> tweens;
    if (d.m_destroyTweenId.empty()) {
        const platform::Vector2 size = RectTransformExtensions::Size(root);
        // With a root of 200 by 100 and an anchor of (0.5, -0.25) the end point is (100, -25).
        const platform::Vector2 end{d.m_anchorFromCenter.x * size.x, d.m_anchorFromCenter.y * size.y};
        tweens.push_back(std::make_shared<Tween::CTweenMove>(target.GetNode(), end, kDestroyTime,
                                                             Tween::Easing::InOutQuad));
        tweens.push_back(std::make_shared<Tween::CTweenScale>(target.GetNode(), platform::Vector2{0.0f, 0.0f},
                                                              kDestroyTime, 0.0f, Tween::Easing::InOutQuad));
    } else {
        // The target's own tweens belong to its nodes: shared without ownership.
        for (Tween::ITween* tween : target.GetTweener().GetExistingTweens(d.m_destroyTweenId)) {
            // Built on an empty pointer, this shared_ptr has no control block and never deletes
            // the tween.
            tweens.emplace_back(Tween::TweenPtr(), tween);
        }
    }
    m_tweener.PlayOnly(tweens, [this, &target, evIndex] { OnTargetDestroyed(target, evIndex); });
}

void PtdDestroyer::ForgetObject(PtdObject& obj) {
    if (m_swallowing == &obj) {
        // The completion callback refers to the target, so the tweens must go before the object
        // does.
        m_tweener.Clear();
        m_swallowing = nullptr;
    }
}

void PtdDestroyer::OnTargetDestroyed(PtdObject& target, std::size_t evIndex) {
    // The swallow is closed and the target marked before the event goes out, so its receivers see
    // the finished state.
    m_swallowing = nullptr;
    target.SetIsInAction(false);
    target.SetIsDestroyed(true);
    BroadcastEvent(m_destroyEvs[evIndex].m_onDestroyedEv);
}

} // namespace Vantor::Pretend
