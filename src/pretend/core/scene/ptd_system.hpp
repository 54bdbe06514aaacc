#pragma once

#include "core/system.hpp"
#include "platform/core/component.hpp"

#include <functional>
#include <string_view>
#include <vector>

namespace Vantor::Pretend {

// The pretend framework's engine system; scene code asks it whether a scene may be opened.
class PtdSystem : public platform::Component, public Core::ISystem {
public:
    using OpenSceneCondition = std::function<bool(std::string_view sceneId)>;

    std::string_view TypeName() const override { return "PtdSystem"; }

    void InitSystem() override {}
    void StartSystem(Core::VantorEngine& gameEngine) override { (void)gameEngine; }
    void UpdateSystem(float dt) override { (void)dt; }
    void OnChangeScene(int index) override { (void)index; }

    // Every condition is asked in the order added; the last answer decides. True without conditions.
    virtual bool CanOpenScene(std::string_view id);
    void AddOpenSceneCondition(OpenSceneCondition condition);
    void ClearOpenSceneConditions() { m_openSceneConditions.clear(); }

private:
    std::vector<OpenSceneCondition> m_openSceneConditions;
};

} // namespace Vantor::Pretend
