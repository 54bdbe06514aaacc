#pragma once

#include "pretend/core/events/sender_evs.hpp"
#include "pretend/core/objects/ptd_component_active.hpp"

#include <vector>

namespace platform {
class Component;
}

namespace Vantor::Pretend {

class IPuzzleSolveCondition;

// Solved, once, in the first frame in which all its conditions are; then it sends its report. A puzzle
// that comes back solved from the last visit is not solved again. Listed components that are no condition
// take no part.
class PtdPuzzleable final : public PtdComponentActive, public IUpdateableComponent {
public:
    std::string_view TypeName() const override { return "PtdPuzzleable"; }
    void VisitFields(platform::FieldVisitor& v) override;
    void InitActive(Core::ISceneStarter& sceneStarter, IGameController& gameController) override;
    void OnStartGame() override;
    void UpdateComponent(float dt) override;
    // A condition that is destroyed takes no more part; a puzzle left without any is never solved.
    void ForgetComponent(IComponent& comp) override;

private:
    bool AllSolved() const;

    std::vector<platform::Component*> m_puzzleables;
    PuzzleableEv m_onSolvedEv;

    std::vector<const IPuzzleSolveCondition*> m_puzzleConditions;
    bool m_hasSolved = false;
};

} // namespace Vantor::Pretend
