/*
 * Registers named views and moves them between shown and hidden through tweens. Components receive
 * the manager during setup, before the starting state is applied. Later requests come in by name,
 * pass the transition and stacking rules, and end in one method that starts the tweens and records
 * what is showing. Views and listeners are held as plain pointers, so they must outlive their use
 * here.
 */
#include "ui/view_manager.hpp"

#include "util/string_ext.hpp"

#include <algorithm>

namespace Vantor::UI {

CViewManager::CViewManager(Tween::TweenerType transitionType, bool isStackable, std::string showTweenId,
                           std::string hideTweenId)
    : m_tweener(transitionType), m_isStackable(isStackable), m_showTweenId(std::move(showTweenId)),
      m_hideTweenId(std::move(hideTweenId)) {}

void CViewManager::SetupViewComponents(Core::ISceneStarter& sceneStarter,
                                       std::span<ViewComponent* const> vcs) {
    for (ViewComponent* component : vcs) {
        component->Setup(sceneStarter, *this);
    }
    // Comes after the component loop because only views already in m_views are given a starting
    // state.
    StartView();
}

void CViewManager::StartView() {
    for (const auto& [name, view] : m_views) {
        if (view->GetViewData().m_isDefault) {
            ShowView(*view, true);
        } else {
            view->SetVisible(false);
        }
    }
}

bool CViewManager::AddView(IView& view, bool) {
    const std::string& name = view.GetViewData().m_viewId;
    // A second view with an equal name is refused before its tweens are set up.
    if (FindView(name) != nullptr) {
        return false;
    }
    m_views.emplace_back(name, &view);
    for (const Tween::TweenPtr& tween : view.GetTweens()) {
        tween->Setup();
    }
    return true;
}

void CViewManager::AddViewListener(IViewListener& listener) {
    if (std::find(m_viewListeners.begin(), m_viewListeners.end(), &listener) == m_viewListeners.end()) {
        m_viewListeners.push_back(&listener);
    }
}

IView* CViewManager::FindView(const std::string& viewId) const {
    const auto found = std::find_if(m_views.begin(), m_views.end(), [&](const auto& entry) {
        return StringExt::IsEqual(entry.first, viewId);
    });
    return found != m_views.end() ? found->second : nullptr;
}

bool CViewManager::SwitchView(const std::string& viewId, bool flag) {
    IView* view = FindView(viewId);
    return view != nullptr && TryShow(*view, flag);
}

void CViewManager::OnSwitchedView(const std::string& viewId, ViewState state) {
    // By index: a listener may register another while it is told.
    for (std::size_t i = 0; i < m_viewListeners.size(); ++i) {
        m_viewListeners[i]->OnChangeVisibility(viewId, state);
    }
}

bool CViewManager::TryShow(IView& view, bool flag) {
    // A view already in the wanted state is left alone, so a repeated show request adds no second
    // entry to m_showings.
    if (view.GetVisible() == flag) {
        return false;
    }
    if (IsTransitioning()) {
        if (!m_isStackable) {
            return false;
        }
    } else if (!m_isStackable && flag && !m_showings.empty()) {
        // Without stacking, the latest view gives way first: with A showing, a request for B takes
        // m_showings from [A] through [] to [B].
        ShowView(*m_showings.back(), false);
    }
    ShowView(view, flag);
    return true;
}

void CViewManager::ShowView(IView& view, bool flag) {
    const std::string& tweenId = flag ? m_showTweenId : m_hideTweenId;
    std::vector<Tween::TweenPtr> tweens;
    for (const Tween::TweenPtr& tween : view.GetTweens()) {
        if (StringExt::IsEqual(tween->GetTweenId(), tweenId)) {
            tweens.push_back(tween);
        }
    }
    if (tweens.empty()) {
        // No tween has the wanted id, so the switch is immediate and this method tells no
        // listener.
        view.SetVisible(flag);
    } else {
        if (flag) {
            // An appearing view must be visible while its tween plays; a disappearing one stays
            // visible until the callback.
            view.SetVisible(true);
        }
        OnSwitchedView(view.GetViewData().m_viewId, flag ? ViewState::WillAppear : ViewState::WillDisappear);
        IView* shown = &view;
        m_tweener.PlayOnly(tweens, [this, shown, flag] {
            OnSwitchedView(shown->GetViewData().m_viewId,
                           flag ? ViewState::DidAppear : ViewState::DidDisappear);
            if (!flag) {
                shown->SetVisible(false);
            }
        });
    }
    // The list changes at once, without waiting for the tween to finish.
    if (flag) {
        m_showings.push_back(&view);
    } else if (!m_showings.empty()) {
        m_showings.pop_back();
    }
}

} // namespace Vantor::UI
