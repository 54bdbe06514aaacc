/*
 * Scrolls a rectangle along one axis from swipes that arrive by two routes. The container's own
 * handler calls its scroll methods directly, while a cell for each object inside listens to that
 * object and passes on only the swipes it claimed at their start. Both routes end in m_scrollable,
 * which UpdateComponent moves on with time. Cells refer to objects they do not own, so
 * ForgetObject drops the cell of a destroyed object and OnDestroy unhooks the others.
 */
#include "pretend/behaviours/input/ptd_scrollable.hpp"

#include "platform/core/node.hpp"
#include "pretend/behaviours/input/swipe_routes.hpp"
#include "pretend/core/objects/ptd_object.hpp"

#include <cmath>

namespace Vantor::Pretend {

ScrollableCell::ScrollableCell(PtdScrollable& container, PtdObject& object)
    : m_container(container), m_object(object), m_parent(object.GetParent()) {
    m_object.InitGestureHandler();
    m_object.GetGestures()->SetDraggable();
    m_object.SetSwipeClaimer(this);
    RouteSwipes(*m_object.GetGestures(), *this, true);
}

bool ScrollableCell::ClaimsSwipe(const UI::SwipeEventData& ev) const {
    // The parent is read afresh each time, so an object moved elsewhere stops scrolling the
    // container. Two nulls compare equal, so an object that never had a parent can still scroll
    // it.
    return m_object.GetParent() == m_parent && m_container.IsAlongAxis(ev.GetTravel());
}

void ScrollableCell::OnBeginScroll(UI::SwipeEventData ev) {
    // Decided once for the whole swipe: a finger that later turns across the axis keeps scrolling,
    // and one that began across it never starts.
    m_isScrolling = ClaimsSwipe(ev);
    if (m_isScrolling) {
        m_container.OnBeginScroll(ev);
    }
}

void ScrollableCell::OnScroll(UI::SwipeEventData ev) {
    if (m_isScrolling) {
        m_container.OnScroll(ev);
    }
}

void ScrollableCell::OnEndScroll(UI::SwipeEventData ev) {
    if (m_isScrolling) {
        m_isScrolling = false;
        m_container.OnEndScroll(ev);
    }
}

bool ScrollableCell::Forget(const PtdObject& gone) {
    // Clearing the pointer keeps a new object at the same address from being taken for the old
    // parent.
    if (m_parent == &gone) {
        m_parent = nullptr;
    }
    return &m_object == &gone;
}

void ScrollableCell::Detach() {
    if (!m_object.IsLeaving()) {
        // The listeners and the claimer both point at this cell, which is freed with the
        // container, so both have to go.
        RouteSwipes(*m_object.GetGestures(), *this, false);
        m_object.SetSwipeClaimer(nullptr);
    }
}

PtdScrollable::PtdScrollable() = default;
PtdScrollable::~PtdScrollable() = default;

void PtdScrollable::VisitFields(platform::FieldVisitor& v) {
    platform::Field(v, "m_axis", m_axis);
    platform::Field(v, "m_limit", m_limit);
    platform::Field(v, "m_isChildBlock", m_isChildBlock);
}

void PtdScrollable::InitComponent(Core::ISceneStarter&, IGameController&) {
    m_gestureHandler = std::make_unique<UI::CGestureHandler>(GetNode());
    m_gestureHandler->SetDraggable();
    RouteSwipes(*m_gestureHandler, *this, true);
    if (!m_isChildBlock) {
        for (PtdObject* object : GetNode().GetComponentsInChildren<PtdObject>(true)) {
            // An object on this very node is scrolled by the handler above already.
            if (&object->GetNode() != &GetNode()) {
                // Cells are held by pointer because their listeners are bound to their address,
                // which must stay the same when the vector grows.
                m_cells.push_back(std::make_unique<ScrollableCell>(*this, *object));
            }
        }
    }
    m_scrollable.emplace(GetRectTransform(), static_cast<int>(m_axis), m_limit);
}

void PtdScrollable::UpdateComponent(float dt) {
    if (m_scrollable) {
        m_scrollable->UpdateScroll(dt);
    }
}

void PtdScrollable::ForgetObject(PtdObject& obj) {
    std::erase_if(m_cells, [&obj](const std::unique_ptr<ScrollableCell>& cell) { return cell->Forget(obj); });
}

void PtdScrollable::OnDestroy() {
    // Runs while the cells still exist, since each one has to remove its own listeners.
    for (const std::unique_ptr<ScrollableCell>& cell : m_cells) {
        cell->Detach();
    }
    PtdComponentBase::OnDestroy();
}

bool PtdScrollable::IsAlongAxis(platform::Vector2 travel) const {
    const float along = m_axis == UI::SwipeAxis::Horizontal ? travel.x : travel.y;
    const float across = m_axis == UI::SwipeAxis::Horizontal ? travel.y : travel.x;
    // Signs do not count and a tie is not along the axis: on a horizontal container (-5, 2)
    // scrolls, while (3, 3) is left to the object.
    return std::fabs(along) > std::fabs(across);
}

// Swipes from the container's own handler come here without the axis test that the cells make.
void PtdScrollable::OnBeginScroll(UI::SwipeEventData ev) {
    (void)ev;
    if (m_scrollable) {
        m_scrollable->OnBeginScroll();
    }
}

void PtdScrollable::OnScroll(UI::SwipeEventData ev) {
    if (m_scrollable) {
        m_scrollable->OnScroll(ev.Delta);
    }
}

void PtdScrollable::OnEndScroll(UI::SwipeEventData ev) {
    (void)ev;
    if (m_scrollable) {
        m_scrollable->OnEndScroll();
    }
}

} // namespace Vantor::Pretend
