#pragma once

#include "platform/core/math.hpp"
#include "pretend/core/objects/i_swipe_claimer.hpp"
#include "pretend/core/objects/ptd_component_base.hpp"
#include "ui/c_scrollable.hpp"
#include "ui/gesture_handler.hpp"
#include "ui/swipe_event_data.hpp"

#include <memory>
#include <optional>
#include <vector>

namespace Vantor::Pretend {

class PtdObject;
class PtdScrollable;

// One pretend object inside a scrolling container. A swipe on it that starts mostly along the container's
// axis, while the object is still under the parent it started with, scrolls the container; any other swipe
// is the object's own (a sticker pulled out upwards).
class ScrollableCell final : public ISwipeClaimer {
public:
    ScrollableCell(PtdScrollable& container, PtdObject& object);

    bool ClaimsSwipe(const UI::SwipeEventData& ev) const override;
    void OnBeginScroll(UI::SwipeEventData ev);
    void OnScroll(UI::SwipeEventData ev);
    void OnEndScroll(UI::SwipeEventData ev);
    // True when the cell is gone's; otherwise a start parent that is gone is forgotten.
    bool Forget(const PtdObject& gone);
    // The object's swipes stop reaching the cell, for an object that outlives its container.
    void Detach();

private:
    PtdScrollable& m_container;
    PtdObject& m_object;
    PtdObject* m_parent;
    bool m_isScrolling = false;
};

// Scrolls its own rectangle along one axis within limits, by swipes on it and, unless the children block
// it, by swipes along the axis on the pretend objects inside it.
class PtdScrollable final : public PtdComponentBase, public IUpdateableComponent {
public:
    PtdScrollable();
    ~PtdScrollable() override;

    std::string_view TypeName() const override { return "PtdScrollable"; }
    void VisitFields(platform::FieldVisitor& v) override;
    void InitComponent(Core::ISceneStarter& sceneStarter, IGameController& gameController) override;
    void UpdateComponent(float dt) override;
    // A destroyed object inside leaves its cell.
    void ForgetObject(PtdObject& obj) override;
    // Objects that were taken out of the container and outlive it keep no route to it.
    void OnDestroy() override;

    void OnBeginScroll(UI::SwipeEventData ev);
    void OnScroll(UI::SwipeEventData ev);
    void OnEndScroll(UI::SwipeEventData ev);
    // More along the scrolling axis than across it.
    bool IsAlongAxis(platform::Vector2 travel) const;

private:
    UI::SwipeAxis m_axis = UI::SwipeAxis::Horizontal;
    platform::Vector2 m_limit{};
    bool m_isChildBlock = false;

    std::vector<std::unique_ptr<ScrollableCell>> m_cells;
    std::unique_ptr<UI::CGestureHandler> m_gestureHandler;
    std::optional<UI::CScrollable> m_scrollable;
};

} // namespace Vantor::Pretend
