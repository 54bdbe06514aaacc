#pragma once

#include "platform/core/fields.hpp"
#include "platform/core/math.hpp"
#include "ui/gesture_handler.hpp"
#include "ui/view_interfaces.hpp"

#include <optional>
#include <vector>

namespace platform {
class Node;
}

namespace Vantor::Audio {
class SfxManager;
}

namespace Vantor::UI {

// A tappable element that switches one panel and plays an effect when the switch succeeds; its listener
// nodes are on while that panel appears and off while it disappears.
class ScreenNavigator final : public ViewComponent, public IViewListener {
public:
    std::string_view TypeName() const override { return "ScreenNavigator"; }
    void VisitFields(platform::FieldVisitor& v) override;

    void Setup(Core::ISceneStarter& sceneStarter, IViewManager& viewManager) override;
    // Only for its own panel, compared exactly.
    void OnChangeVisibility(const std::string& viewId, ViewState state) override;

    ViewNavigatorData& GetData() { return m_data; }
    std::vector<platform::Node*>& GetListeners() { return m_listeners; }

private:
    void OnTapped(platform::Vector2 pos);

    ViewNavigatorData m_data;
    std::vector<platform::Node*> m_listeners;
    IViewManager* m_viewManager = nullptr;
    std::optional<CGestureHandler> m_tapHandler;
    Audio::SfxManager* m_sfxManager = nullptr;
};

} // namespace Vantor::UI
