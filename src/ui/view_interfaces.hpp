#pragma once

#include "platform/core/component.hpp"
#include "tween/tween_chunk.hpp"
#include "ui/view_data.hpp"

#include <string>
#include <vector>

namespace Vantor::Core {
class ISceneStarter;
}

namespace Vantor::UI {

// A panel that a view manager shows and hides by playing its tweens.
class IView {
public:
    virtual ~IView() = default;
    virtual const ViewData& GetViewData() const = 0;
    virtual const std::vector<Tween::TweenPtr>& GetTweens() const = 0;
    virtual bool GetVisible() const = 0;
    virtual void SetVisible(bool visible) = 0;
};

class IViewManager;

// Something of a scene that a view manager sets up: a panel or a navigator.
class IViewComponent {
public:
    virtual ~IViewComponent() = default;
    virtual void Setup(Core::ISceneStarter& sceneStarter, IViewManager& viewManager) = 0;
};

class IViewListener {
public:
    virtual ~IViewListener() = default;
    virtual void OnChangeVisibility(const std::string& viewId, ViewState state) = 0;
};

class IViewManager {
public:
    virtual ~IViewManager() = default;
    virtual bool IsTransitioning() const = 0;
    // False (and the first panel stays) when a panel of that name is registered already.
    virtual bool AddView(IView& view, bool isDefault = false) = 0;
    virtual void AddViewListener(IViewListener& listener) = 0;
    // False when the panel is unknown, already in that state, or the switch is refused during a transition.
    virtual bool SwitchView(const std::string& viewId, bool flag) = 0;
    virtual void OnSwitchedView(const std::string& viewId, ViewState state) = 0;
    virtual void UpdateViewManager(float dt) = 0;
};

// A scene behaviour that a screen manager lists for set-up.
class ViewComponent : public platform::Component, public IViewComponent {};

} // namespace Vantor::UI
