#include "pretend/behaviours/input/ptd_scrollable.hpp"

#include "platform/core/node.hpp"
#include "pretend/behaviours/input/swipe_routes.hpp"
#include "pretend/core/objects/ptd_object.hpp"

namespace Vantor::Pretend {

ScrollableCell::ScrollableCell(PtdScrollable& container, PtdObject& object)
    : m_container(container), m_object(object), m_parent(object.GetParent()) {
    m_object.InitGestureHandler();
    m_object.GetGestures()->SetDraggable();
    AddListeners();
}

void ScrollableCell::UpdateCell() {
    if (m_object.GetParent() != m_parent) {
        RemoveListeners();
    } else {
        AddListeners();
    }
}

bool ScrollableCell::Forget(const PtdObject& gone) {
    if (m_parent == &gone) {
        m_parent = nullptr;
    }
    return &m_object == &gone;
}

void ScrollableCell::AddListeners() {
    if (!m_isListenerAdded) {
        RouteSwipes(*m_object.GetGestures(), m_container, true);
        m_isListenerAdded = true;
    }
}

void ScrollableCell::RemoveListeners() {
    if (m_isListenerAdded) {
        RouteSwipes(*m_object.GetGestures(), m_container, false);
        m_isListenerAdded = false;
    }
}

PtdScrollable::PtdScrollable() = default;
PtdScrollable::~PtdScrollable() = default;

void PtdScrollable::VisitFields(platform::FieldVisitor& v) {
    platform::Field(v, "m_axis", m_axis);
    platform::Field(v, "m_limit", m_limit);
    platform::Field(v, "m_isChildBlock", m_isChildBlock);
}

void PtdScrollable::InitComponent(Core::ISceneStarter& sceneStarter, IGameController& gameController) {
    PtdComponentBase::InitComponent(sceneStarter, gameController);
    m_gestureHandler = std::make_unique<UI::CGestureHandler>(GetNode());
    m_gestureHandler->SetDraggable();
    RouteSwipes(*m_gestureHandler, *this, true);
    if (!m_isChildBlock) {
        for (PtdObject* object : GetNode().GetComponentsInChildren<PtdObject>(true)) {
            // An object on this very node is scrolled by the handler above already.
            if (&object->GetNode() != &GetNode()) {
                m_cells.push_back(std::make_unique<ScrollableCell>(*this, *object));
            }
        }
    }
    m_scrollable.emplace(GetRectTransform(), static_cast<int>(m_axis), m_limit);
}

void PtdScrollable::UpdateComponent(float dt) {
    if (!m_isChildBlock) {
        for (const auto& cell : m_cells) {
            cell->UpdateCell();
        }
    }
    if (m_scrollable) {
        m_scrollable->UpdateScroll(dt);
    }
}

void PtdScrollable::ForgetObject(PtdObject& obj) {
    std::erase_if(m_cells, [&obj](const std::unique_ptr<ScrollableCell>& cell) { return cell->Forget(obj); });
}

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
