#pragma once

#include "platform/core/math.hpp"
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

// One pretend object inside a scrolling container: swiping on it scrolls the container while the object
// stays under the parent it had at the start, and it keeps its own swipe listeners all the time.
class ScrollableCell {
public:
    ScrollableCell(PtdScrollable& container, PtdObject& object);
    // Listens while the object's parent is the one it started with.
    void UpdateCell();
    // True when the cell is gone's; otherwise a start parent that is gone is forgotten.
    bool Forget(const PtdObject& gone);

private:
    void AddListeners();
    void RemoveListeners();

    PtdScrollable& m_container;
    PtdObject& m_object;
    PtdObject* m_parent;
    bool m_isListenerAdded = false;
};

// Scrolls its own rectangle along one axis within limits, by swipes on it and, unless the children block
// it, on the pretend objects inside it.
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

    void OnBeginScroll(UI::SwipeEventData ev);
    void OnScroll(UI::SwipeEventData ev);
    void OnEndScroll(UI::SwipeEventData ev);

private:
    UI::SwipeAxis m_axis = UI::SwipeAxis::Horizontal;
    platform::Vector2 m_limit{};
    bool m_isChildBlock = false;

    std::vector<std::unique_ptr<ScrollableCell>> m_cells;
    std::unique_ptr<UI::CGestureHandler> m_gestureHandler;
    std::optional<UI::CScrollable> m_scrollable;
};

} // namespace Vantor::Pretend
