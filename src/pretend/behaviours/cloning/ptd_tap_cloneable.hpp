#pragma once

#include "pretend/core/objects/ptd_component_active.hpp"

namespace Vantor::Pretend {

class PtdTapCloneableCore;

// A target area of a tap cloner: a tap on it drops a copy of the chosen sprite there.
class PtdTapCloneable final : public PtdComponentActive {
public:
    std::string_view TypeName() const override { return "PtdTapCloneable"; }
    void InitActive(Core::ISceneStarter& sceneStarter, IGameController& gameController) override;

    void InitController(PtdTapCloneableCore& controller) { m_controller = &controller; }
    void ForgetComponent(IComponent& comp) override;

private:
    void OnTapped(platform::Vector2 pos);

    PtdTapCloneableCore* m_controller = nullptr;
};

} // namespace Vantor::Pretend
