/*
 * Polls a set of conditions on each update and broadcasts one event when all of them hold.
 * InitActive picks the conditions out of the listed components, and OnStartGame takes a puzzle
 * that is already complete as solved without a report.
 */
#include "pretend/behaviours/logic/ptd_puzzleable.hpp"

#include "platform/core/component.hpp"
#include "pretend/behaviours/logic/i_puzzle_solve_condition.hpp"

#include <algorithm>

namespace Vantor::Pretend {

void PtdPuzzleable::VisitFields(platform::FieldVisitor& v) {
    PtdComponentActive::VisitFields(v);
    platform::Field(v, "m_puzzleables", m_puzzleables);
    platform::Field(v, "m_onSolvedEv", m_onSolvedEv);
}

void PtdPuzzleable::InitActive(Core::ISceneStarter&, IGameController&) {
    m_puzzleConditions.clear();
    for (platform::Component* puzzleable : m_puzzleables) {
        if (const auto* condition = dynamic_cast<const IPuzzleSolveCondition*>(puzzleable)) {
            m_puzzleConditions.push_back(condition);
        }
    }
}

void PtdPuzzleable::OnStartGame() {
    m_hasSolved = !m_puzzleConditions.empty() && AllSolved();
}

bool PtdPuzzleable::AllSolved() const {
    // all_of is true for an empty list, so both callers rule that case out themselves.
    return std::all_of(m_puzzleConditions.begin(), m_puzzleConditions.end(),
                       [](const IPuzzleSolveCondition* c) { return c->HasSolved(); });
}

void PtdPuzzleable::ForgetComponent(IComponent& comp) {
    std::erase(m_puzzleables, dynamic_cast<platform::Component*>(&comp));
    // For a component that is no condition the cast gives null, which matches nothing because
    // InitActive stores only successful casts.
    std::erase(m_puzzleConditions, dynamic_cast<const IPuzzleSolveCondition*>(&comp));
}

void PtdPuzzleable::UpdateComponent(float dt) {
    (void)dt;
    if (m_hasSolved || m_puzzleConditions.empty() || !AllSolved()) {
        return;
    }
    m_hasSolved = true;
    BroadcastEvent(m_onSolvedEv);
}

} // namespace Vantor::Pretend
