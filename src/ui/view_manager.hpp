#pragma once

#include "tween/c_tween_chainer.hpp"
#include "ui/view_interfaces.hpp"

#include <span>
#include <string>
#include <utility>
#include <vector>

namespace Vantor::UI {

// Keeps panels by name and switches them with their show and hide tweens, which one chainer plays. While a
// transition runs, requests are dropped, unless panels stack.
class CViewManager final : public IViewManager {
public:
    CViewManager(Tween::TweenerType transitionType, bool isStackable, std::string showTweenId,
                 std::string hideTweenId);

    // Sets up each component in order, then shows the default panels and hides the others.
    void SetupViewComponents(Core::ISceneStarter& sceneStarter, std::span<ViewComponent* const> vcs);
    void StartView();

    bool IsTransitioning() const override { return m_tweener.IsPlaying(); }
    // Sets up the panel's tweens; the panel's own m_isDefault decides whether it starts shown.
    bool AddView(IView& view, bool isDefault = false) override;
    // Each listener once.
    void AddViewListener(IViewListener& listener) override;
    bool SwitchView(const std::string& viewId, bool flag) override;
    void OnSwitchedView(const std::string& viewId, ViewState state) override;
    void UpdateViewManager(float dt) override { m_tweener.Update(dt); }

    // The panels shown and not hidden since, most recent last.
    const std::vector<IView*>& GetShowings() const { return m_showings; }

private:
    bool TryShow(IView& view, bool flag);
    void ShowView(IView& view, bool flag);
    IView* FindView(const std::string& viewId) const;

    std::vector<std::pair<std::string, IView*>> m_views;
    std::vector<IView*> m_showings;
    std::vector<IViewListener*> m_viewListeners;
    Tween::CTweenChainer m_tweener;
    bool m_isStackable;
    std::string m_showTweenId;
    std::string m_hideTweenId;
};

} // namespace Vantor::UI
