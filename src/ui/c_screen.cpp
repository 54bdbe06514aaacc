/*
 * Connects a panel's node with the view manager: Setup gathers the tweens and registers the panel,
 * and visibility is simply the node's active flag, so no second state has to be kept in step.
 */
#include "ui/c_screen.hpp"

#include "platform/core/log.hpp"
#include "platform/core/node.hpp"
#include "platform/scene/runtime.hpp"

namespace Vantor::UI {

void CScreen::VisitFields(platform::FieldVisitor& v) {
    platform::Field(v, "m_data", m_data);
}

void CScreen::Setup(Core::ISceneStarter&, IViewManager& viewManager) {
    m_viewManager = &viewManager;
    // Keeps a repeated Setup from listing the tweens twice.
    m_tweens.clear();
    // A pointer built from an empty one owns nothing: it never deletes the tween and is valid only
    // while the component lives.
    for (Tween::ITween* tween : GetNode().GetComponentsInChildren<Tween::ITween>(true)) {
        // The tween components belong to their nodes; the panel only refers to them.
        m_tweens.push_back(Tween::TweenPtr(Tween::TweenPtr(), tween));
    }
    // A refused panel keeps its tweens and manager pointer; the refusal is just logged, and only
    // when there is a runtime.
    if (!viewManager.AddView(*this, m_data.m_isDefault)) {
        if (platform::Runtime* runtime = GetRuntime()) {
            runtime->GetLog().Error("screen " + GetNode().GetPath() + ": a panel named " + m_data.m_viewId +
                                    " is registered already");
        }
    }
}

bool CScreen::GetVisible() const {
    return GetNode().IsActiveSelf();
}

void CScreen::SetVisible(bool visible) {
    GetNode().SetActive(visible);
}

} // namespace Vantor::UI
