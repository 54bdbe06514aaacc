/*
 * Walks through a cycle of reports, one step for each accepted tap. The shared position m_idx
 * names the last report sent: InitActive sets it from the start index, OnLoaded replaces it with a
 * saved one, and OnTap moves it on and stores it. The delay timer doubles as the refusal flag,
 * since taps are turned away as long as it holds a value.
 */
#include "pretend/behaviours/input/ptd_tappable.hpp"

#include "audio/sfx_manager.hpp"
#include "pretend/core/objects/ptd_object.hpp"
#include "pretend/core/scene/engine_services.hpp"
#include "ui/gesture_handler.hpp"

namespace Vantor::Pretend {
namespace {

// Any position, also a damaged saved one or a negative start, as a place in a cycle of count entries.
int Wrap(int idx, int count) {
    // The remainder takes the sign of idx, so a negative one is shifted up: with 4 entries -1
    // gives 3, and 4 gives 0. A count of zero would divide by zero, so callers rule out an empty
    // list first.
    const int rest = idx % count;
    return rest < 0 ? rest + count : rest;
}

} // namespace

void PtdTappable::VisitFields(platform::FieldVisitor& v) {
    PtdComponentActive::VisitFields(v);
    platform::Field(v, "m_tapData", m_tapData);
    platform::Field(v, "m_startIdx", m_startIdx);
    platform::Field(v, "m_isPuzzleable", m_isPuzzleable);
    platform::Field(v, "m_puzzleableIdx", m_puzzleableIdx);
    platform::Field(v, "m_hasNextTapDelay", m_hasNextTapDelay);
    platform::Field(v, "m_delayTapTime", m_delayTapTime);
    platform::Field(v, "m_tapArea", m_tapArea);
}

void PtdTappable::InitActive(Core::ISceneStarter& sceneStarter, IGameController&) {
    m_tapArea.Resize();
    const int count = static_cast<int>(m_tapData.size());
    // Too large a start stops at the last entry, while a negative one wraps. OnTap steps before it
    // sends, so with 4 entries a start of 0 makes entry 1 the first report; a start of -1, or of 4
    // and above, makes it entry 0.
    m_idx = count == 0 ? 0 : m_startIdx >= count ? count - 1 : Wrap(m_startIdx, count);
    PtdObject& owner = *GetOwner();
    owner.InitGestureHandler();
    owner.GetGestures()->SetTappable();
    owner.GetGestures()->GetOnTapListeners().Add(UI::OnTap::Bind<&PtdTappable::OnTap>(*this));
    m_sfxManager = FindSfxManager(sceneStarter);
}

void PtdTappable::OnLoaded() {
    PtdComponentActive::OnLoaded();
    int saved = 0;
    if (!m_tapData.empty() && GetOwner()->GetObjectData().TryGetInt(KeyOf(m_tapKey), saved)) {
        m_idx = Wrap(saved, static_cast<int>(m_tapData.size()));
    }
}

void PtdTappable::UpdateComponent(float dt) {
    // Counts down whether or not the component is active.
    if (m_tapDelayTimer && !m_tapDelayTimer->UpdateTimer(dt)) {
        m_tapDelayTimer.reset();
    }
}

void PtdTappable::OnTap(platform::Vector2 pos) {
    (void)pos;
    // A refused tap neither moves the position nor restarts the delay.
    if (!GetIsActive() || m_tapDelayTimer || m_tapData.empty()) {
        return;
    }
    // Moved on before the broadcast, so a listener that asks HasSolved during it gets the answer
    // for the new position.
    m_idx = Wrap(m_idx + 1, static_cast<int>(m_tapData.size()));
    const TapSenderEv& report = m_tapData[static_cast<std::size_t>(m_idx)];
    if (m_sfxManager != nullptr) {
        m_sfxManager->PlaySound(report.m_sfxs);
    }
    BroadcastEvent(report);
    if (m_hasNextTapDelay) {
        m_tapDelayTimer.emplace(m_delayTapTime);
    }
    GetOwner()->GetObjectData().InsertPair(KVData(KeyOf(m_tapKey), m_idx));
}

} // namespace Vantor::Pretend
