/*
 * Shows one object of a list at a time and moves forward or back on events, with tweens for the
 * object entered and the object left. InitActive hides every step and plays the first; Next and
 * Prev change m_curSeqIdx and leave the rest to PlaySequence, which also stores the index. m_cur
 * is the step last shown and m_prev the one being left, which UpdateComponent hides when its
 * tweens stop. OnLoaded jumps to the stored index without going through PlaySequence.
 */
#include "pretend/behaviours/logic/ptd_sequential.hpp"

#include "platform/core/node.hpp"
#include "pretend/core/events/first_match.hpp"
#include "pretend/core/objects/ptd_object.hpp"

#include <algorithm>

namespace Vantor::Pretend {

void PtdSequential::VisitFields(platform::FieldVisitor& v) {
    PtdComponentActive::VisitFields(v);
    platform::Field(v, "m_sequences", m_sequences);
    platform::Field(v, "m_startTweenId", m_startTweenId);
    platform::Field(v, "m_doneTweenId", m_doneTweenId);
    platform::Field(v, "m_nextEvs", m_nextEvs);
    platform::Field(v, "m_prevEvs", m_prevEvs);
    platform::Field(v, "m_hasLastEv", m_hasLastEv);
    platform::Field(v, "m_onLastEv", m_onLastEv);
}

void PtdSequential::InitActive(Core::ISceneStarter&, IGameController&) {
    // Null entries go first, because the code that follows dereferences each step without a check.
    std::erase(m_sequences, nullptr);
    for (PtdObject* step : m_sequences) {
        step->GetNode().SetActive(false);
    }
    PlaySequence();
}

bool PtdSequential::OnActiveEvent(const BaseSenderEv& ev, EventScope scope) {
    if (FirstMatch(m_nextEvs, ev, scope) != nullptr) {
        Next();
        return true;
    }
    if (FirstMatch(m_prevEvs, ev, scope) != nullptr) {
        Prev();
        return true;
    }
    return false;
}

void PtdSequential::OnLoaded() {
    PtdComponentActive::OnLoaded();
    const int count = static_cast<int>(m_sequences.size());
    int saved = 0;
    // A saved index equal to the count is accepted, as it stands for the position past the end. An
    // empty list is turned away here because the lookup below needs at least one step.
    if (count == 0 || !GetOwner()->GetObjectData().TryGetInt(KeyOf(m_saveKey), saved) || saved < 0 ||
        saved > count) {
        return;
    }
    m_curSeqIdx = saved;
    // InitActive has already put a step on show, so that one is hidden before the saved one
    // appears. If both are the same object, it is simply switched on again.
    if (m_cur != nullptr) {
        m_cur->GetNode().SetActive(false);
    }
    // Past the end the last step stays in sight, as it does when the sequence runs past it.
    m_cur = m_sequences[static_cast<std::size_t>(std::min(saved, count - 1))];
    m_cur->GetNode().SetActive(true);
}

void PtdSequential::UpdateComponent(float dt) {
    (void)dt;
    if (m_prev != nullptr && !m_prev->GetTweener().IsPlaying()) {
        m_prev->GetNode().SetActive(false);
    }
}

bool PtdSequential::PlaysBoth(PtdObject* step) const {
    // Only the overlap of both tweens blocks a move. If a step is left while its start tween still
    // runs, its done tween joins in, and further moves are refused until one of the two ends; a
    // start tween alone refuses nothing.
    return step != nullptr && step->GetTweener().IsTweenPlaying(m_startTweenId) &&
           step->GetTweener().IsTweenPlaying(m_doneTweenId);
}

bool PtdSequential::IsPlaying() const {
    return PlaysBoth(m_cur) || PlaysBoth(m_prev);
}

void PtdSequential::PlaySequence() {
    const int count = static_cast<int>(m_sequences.size());
    GetOwner()->GetObjectData().InsertPair(KVData(KeyOf(m_saveKey), m_curSeqIdx));
    // The index may equal the count, and shown is then null. With three steps, index 3 is past the
    // end.
    PtdObject* shown = m_curSeqIdx < count ? m_sequences[static_cast<std::size_t>(m_curSeqIdx)] : nullptr;
    // Back from past the end the last step is shown again: it is not left, and it is no longer hidden.
    if (m_cur != nullptr && m_cur != shown) {
        m_prev = m_cur;
        m_prev->GetTweener().PlayExistingTween({m_doneTweenId});
    }
    if (shown == nullptr) {
        if (m_hasLastEv) {
            BroadcastEvent(m_onLastEv);
        }
        // m_cur keeps pointing at the last step here, so a later Prev finds it equal to shown and
        // does not play it out as a step being left.
        return;
    }
    if (m_prev == shown) {
        shown->GetTweener().StopTween(m_doneTweenId);
        // Without this, UpdateComponent would still treat the step as left and hide it once its
        // tweens stop.
        m_prev = nullptr;
    }
    m_cur = shown;
    m_cur->GetNode().SetActive(true);
    m_cur->GetTweener().PlayExistingTween({m_startTweenId});
}

void PtdSequential::Next() {
    if (!IsPlaying() && m_curSeqIdx < static_cast<int>(m_sequences.size())) {
        ++m_curSeqIdx;
        PlaySequence();
    }
}

void PtdSequential::Prev() {
    if (!IsPlaying() && m_curSeqIdx > 0) {
        --m_curSeqIdx;
        PlaySequence();
    }
}

void PtdSequential::ForgetObject(PtdObject& obj) {
    const auto found = std::find(m_sequences.begin(), m_sequences.end(), &obj);
    if (found != m_sequences.end()) {
        // Removing an earlier step moves the others down by one. At index 2, losing step 0 gives
        // index 1 and the same object; past the end of three steps, index 3 becomes 2 of two,
        // still past the end.
        if (found - m_sequences.begin() < m_curSeqIdx) {
            --m_curSeqIdx;
        }
        m_sequences.erase(found);
    }
    if (m_cur == &obj) {
        m_cur = nullptr;
    }
    if (m_prev == &obj) {
        m_prev = nullptr;
    }
}

} // namespace Vantor::Pretend
