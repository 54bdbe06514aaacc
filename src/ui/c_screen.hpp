#pragma once

#include "platform/core/fields.hpp"
#include "ui/view_interfaces.hpp"

#include <vector>

namespace Vantor::UI {

// A full-screen panel: visible while its node is active, switched by the tweens on its node and below it.
class CScreen final : public ViewComponent, public IView {
public:
    std::string_view TypeName() const override { return "CScreen"; }
    void VisitFields(platform::FieldVisitor& v) override;

    // Collects the tweens (inactive nodes included) and registers the panel with the manager.
    void Setup(Core::ISceneStarter& sceneStarter, IViewManager& viewManager) override;

    const ViewData& GetViewData() const override { return m_data; }
    void SetViewData(ViewData data) { m_data = std::move(data); }
    const std::vector<Tween::TweenPtr>& GetTweens() const override { return m_tweens; }
    bool GetVisible() const override;
    void SetVisible(bool visible) override;

private:
    ViewData m_data;
    std::vector<Tween::TweenPtr> m_tweens;
    IViewManager* m_viewManager = nullptr;
};

} // namespace Vantor::UI
