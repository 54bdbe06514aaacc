/*
 * Tests for overlap with the target at each step of an accepted drag and, when the target's tween
 * is idle, starts it and counts the start. Nothing here resets the counter or stops the tween when
 * the object leaves the target.
 */
#include "pretend/core/drag/ptd_drag_stay.hpp"

#include "pretend/core/objects/ptd_object.hpp"
#include "util/rect_ext.hpp"
#include "util/rect_transform_extensions.hpp"

namespace Vantor::Pretend {

void PtdDragStay::VisitFields(platform::FieldVisitor& v) {
    PtdDraggable::VisitFields(v);
    platform::Field(v, "m_target", m_target);
    platform::Field(v, "m_onCollidingTweenId", m_onCollidingTweenId);
    platform::Field(v, "m_maxCount", m_maxCount);
    platform::Field(v, "m_hasExceedMaxEv", m_hasExceedMaxEv);
    platform::Field(v, "m_onExceedMaxEv", m_onExceedMaxEv);
    platform::Field(v, "m_hasCounterEv", m_hasCounterEv);
    platform::Field(v, "m_onIncrementedEv", m_onIncrementedEv);
}

void PtdDragStay::OnSwiping(UI::SwipeEventData ev) {
    using RectTransformExtensions::RectAgainstRoot;
    if (!m_hasDragged) {
        return;
    }
    Follow(ev);
    if (m_counter >= m_maxCount || m_target == nullptr) {
        return;
    }
    Tween::CTweenChainer& tweener = m_target->GetTweener();
    // A tween that is still playing blocks a new start, so a long stay counts once per run and not
    // once per step.
    if (!RectExt::Intersects(RectAgainstRoot(GetOwner()->GetRootTransform()),
                             RectAgainstRoot(m_target->GetRootTransform())) ||
        tweener.IsTweenPlaying(m_onCollidingTweenId)) {
        return;
    }
    tweener.PlayExistingTween({m_onCollidingTweenId});
    ++m_counter;
    if (m_hasCounterEv) {
        BroadcastEvent(m_onIncrementedEv);
    }
    // With a limit of 3 the third start brings the counter to 3 and sends this event; the check
    // above then returns early, so it goes out once.
    if (m_hasExceedMaxEv && m_counter >= m_maxCount) {
        BroadcastEvent(m_onExceedMaxEv);
    }
}

void PtdDragStay::ForgetObject(PtdObject& obj) {
    if (m_target == &obj) {
        m_target = nullptr;
    }
}

} // namespace Vantor::Pretend
