/*
 * Holds the settings and the component list that a view manager is built from, and the manager
 * itself once InitSceneController has run. The setters and changes to the list therefore belong
 * before that call. UpdateSceneController then advances the manager, and both ShowScreen overloads
 * end in its SwitchView.
 */
#pragma once

#include "core/scene_controller.hpp"
#include "platform/core/component.hpp"
#include "platform/core/fields.hpp"
#include "tween/tween_player.hpp"
#include "ui/view_manager.hpp"

#include <optional>
#include <string>
#include <vector>

namespace Vantor::UI {

// The scene controller that owns a scene's view manager: sets up its panels and navigators and advances
// the transitions every frame.
class CScreenManager final : public platform::Component, public Core::ISceneController {
public:
    std::string_view TypeName() const override { return "CScreenManager"; }
    void VisitFields(platform::FieldVisitor& v) override;

    void InitSceneController(Core::ISceneStarter& sceneStarter) override;
    void StartSceneController(Core::ISceneStarter&) override {}
    void UpdateSceneController(float dt) override;

    bool ShowScreen(const std::string& screenId, bool flag);
    bool ShowScreen(const ViewNavigatorData& navData);
    void AddScreenListener(IViewListener& listener);

    std::vector<ViewComponent*>& GetViewComponents() { return m_viewComponents; }
    void SetTransitionType(Tween::TweenerType type) { m_transitionType = type; }
    void SetStackable(bool isStackable) { m_isStackable = isStackable; }

    // Null before the scene controllers are initialised.
    CViewManager* GetViewManager() { return m_viewManager ? &*m_viewManager : nullptr; }

private:
    Tween::TweenerType m_transitionType = Tween::TweenerType::Simultaneous;
    // Plain pointers: the vector does not delete the components.
    std::vector<ViewComponent*> m_viewComponents;
    bool m_isStackable = false;
    std::string m_onShowTweenId = "onshowscreen";
    std::string m_onHideTweenId = "onhidescreen";
    // Empty until InitSceneController, because its constructor takes the settings above. It is
    // stored in place, so a pointer from GetViewManager ends with this object or with the next
    // initialisation.
    std::optional<CViewManager> m_viewManager;
};

} // namespace Vantor::UI
