/*
 * Turns the press gestures of the owner into start, release and held-long-enough events, each sent
 * only if its own flag is set. One timer measures the hold: InitActive creates it, OnPress feeds
 * it time, and OnReleasePress rewinds it unless the press is additive.
 */
#include "pretend/behaviours/input/ptd_pressable.hpp"

#include "pretend/core/objects/ptd_object.hpp"
#include "ui/gesture_handler.hpp"

namespace Vantor::Pretend {

void PtdPressable::VisitFields(platform::FieldVisitor& v) {
    PtdComponentActive::VisitFields(v);
    platform::Field(v, "m_duration", m_duration);
    platform::Field(v, "m_hasStartPressEv", m_hasStartPressEv);
    platform::Field(v, "m_startPressEv", m_startPressEv);
    platform::Field(v, "m_hasReleaseEv", m_hasReleaseEv);
    platform::Field(v, "m_releaseEv", m_releaseEv);
    platform::Field(v, "m_hasExceedEv", m_hasExceedEv);
    platform::Field(v, "m_exceedDurationEv", m_exceedDurationEv);
    platform::Field(v, "m_tapArea", m_tapArea);
    platform::Field(v, "m_isAdditive", m_isAdditive);
}

void PtdPressable::InitActive(Core::ISceneStarter&, IGameController&) {
    m_tapArea.Resize();
    PtdObject& owner = *GetOwner();
    owner.InitGestureHandler();
    UI::CGestureHandler& gestures = *owner.GetGestures();
    gestures.SetPressable();
    gestures.GetOnStartPressListeners().Add(UI::OnStartPress::Bind<&PtdPressable::OnStartPress>(*this));
    gestures.GetOnPressingListeners().Add(UI::OnPressing::Bind<&PtdPressable::OnPress>(*this));
    gestures.GetOnEndPressListeners().Add(UI::OnEndPress::Bind<&PtdPressable::OnReleasePress>(*this));
    m_timer.emplace(m_duration);
}

void PtdPressable::OnStartPress() {
    if (GetIsActive() && m_hasStartPressEv) {
        BroadcastEvent(m_startPressEv);
    }
}

// UpdateTimer returns true while time is still left. With a duration of 2 seconds, a plain hold of
// 5 seconds reports at about 2 and 4; two presses of 1.5 seconds each report nothing when plain,
// but once during the second when additive.
void PtdPressable::OnPress(float dt) {
    if (!m_timer || m_timer->UpdateTimer(dt)) {
        return;
    }
    // The timer is dealt with before the active flag is read, so a duration that runs out while
    // inactive is used up without a report. An emptied timer makes each later call return at the
    // top.
    if (m_isAdditive) {
        m_timer.reset();
    } else {
        m_timer->Reset();
    }
    if (GetIsActive() && m_hasExceedEv) {
        BroadcastEvent(m_exceedDurationEv);
    }
}

void PtdPressable::OnReleasePress(float dt) {
    (void)dt;
    // An additive press keeps its time between presses, so only a plain one starts again from
    // zero.
    if (!m_isAdditive && m_timer) {
        m_timer->Reset();
    }
    if (GetIsActive() && m_hasReleaseEv) {
        BroadcastEvent(m_releaseEv);
    }
}

} // namespace Vantor::Pretend
