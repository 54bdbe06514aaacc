/*
 * Turns a folder of sprites into a strip that scrolls and reports taps. InitActive has to run
 * first: it sets the area, creates the scroller, connects the owner's gestures and then has the
 * subclass build its items through MakeItems. After that, swipes go to the scroller, which
 * UpdateComponent advances, while OnTap searches the list filled by AddItem. The two subclasses
 * differ in their template: a lone image, or a node whose first child holds the image.
 */
#include "pretend/behaviours/selection/ptd_selection_base.hpp"

#include "platform/core/node.hpp"
#include "platform/core/rect_transform.hpp"
#include "platform/media/sprite.hpp"
#include "platform/scene/resources.hpp"
#include "platform/scene/runtime.hpp"
#include "platform/ui/image.hpp"
#include "pretend/behaviours/input/swipe_routes.hpp"
#include "pretend/core/objects/ptd_object.hpp"
#include "ui/gesture_handler.hpp"
#include "util/image_extensions.hpp"

#include <algorithm>

namespace Vantor::Pretend {

void PtdSelectionBase::VisitFields(platform::FieldVisitor& v) {
    PtdComponentActive::VisitFields(v);
    platform::Field(v, "m_axis", m_axis);
    platform::Field(v, "m_limit", m_limit);
    VisitReference(v);
    platform::Field(v, "m_spriteFolder", m_spriteFolder);
    platform::Field(v, "m_maxSize", m_maxSize);
    platform::Field(v, "m_hasSelectedEv", m_hasSelectedEv);
    platform::ObjectName(v, "m_senderId", m_senderId);
}

void PtdSelectionBase::InitActive(Core::ISceneStarter&, IGameController&) {
    // Set before MakeItems runs, because the subclasses parent their copies to GetSelectionArea,
    // which dereferences this pointer.
    m_selectionArea = &GetRectTransform();
    m_scrollable.emplace(*m_selectionArea, static_cast<int>(m_axis), m_limit);
    PtdObject& owner = *GetOwner();
    owner.InitGestureHandler();
    UI::CGestureHandler& gestures = *owner.GetGestures();
    gestures.SetTappable();
    gestures.GetOnTapListeners().Add(UI::OnTap::Bind<&PtdSelectionBase::OnTap>(*this));
    gestures.SetDraggable();
    RouteSwipes(gestures, *this, true);
    // Without a runtime no items are built and OnTap stops at its empty check. Both MakeItems rely
    // on this test, since they use GetRuntime unchecked.
    if (platform::Runtime* runtime = GetRuntime()) {
        MakeItems(runtime->GetResources().LoadAllSprites(m_spriteFolder));
    }
}

void PtdSelectionBase::UpdateComponent(float dt) {
    m_scrollable->UpdateScroll(dt);
}

void PtdSelectionBase::OnTap(platform::Vector2 pos) {
    if (m_items.empty()) {
        return;
    }
    // The finger is converted to the strip's local space to match the items' local positions,
    // which presumes items placed directly under the strip.
    const platform::Vector2 local = m_selectionArea->ScreenPointToLocalPoint(pos);
    float best = kPickDistance;
    const Item* chosen = nullptr;
    for (const Item& item : m_items) {
        const float distance = (item.rect->GetLocalPosition() - local).Magnitude();
        // Items 150, 120 and 120 units away lower best from 200 to 150 to 120, and the second is
        // kept. One at exactly 200 is not picked.
        if (distance < best) {
            best = distance;
            chosen = &item;
        }
    }
    if (chosen != nullptr && m_hasSelectedEv) {
        BroadcastEvent(BaseSenderEv(m_senderId, chosen->id));
    }
}

void PtdSelectionBase::OnBeginScroll(UI::SwipeEventData ev) {
    (void)ev;
    m_scrollable->OnBeginScroll();
}

void PtdSelectionBase::OnScroll(UI::SwipeEventData ev) {
    m_scrollable->OnScroll(ev.Delta);
}

void PtdSelectionBase::OnEndScroll(UI::SwipeEventData ev) {
    (void)ev;
    m_scrollable->OnEndScroll();
}

void PtdSelectionBase::AddItem(std::string id, platform::RectTransform& rect) {
    // The list holds a bare pointer to the rect, so the node has to outlive its entry.
    m_items.push_back({std::move(id), &rect});
}

bool PtdSelectionBase::HasItem(const std::string& id) const {
    return std::any_of(m_items.begin(), m_items.end(), [&](const Item& item) { return item.id == id; });
}

void PtdSelectionBase::ShowSprite(platform::Image& image, std::shared_ptr<platform::Sprite> sprite) const {
    image.SetCatchesTouches(false);
    image.SetSprite(std::move(sprite));
    if (m_maxSize > 0.0f) {
        ImageExtensions::SetMaxSize(image, m_maxSize);
    }
}

void PtdSelection::VisitReference(platform::FieldVisitor& v) {
    platform::Field(v, "m_reference", m_reference);
}

void PtdSelection::MakeItems(const std::vector<std::shared_ptr<platform::Sprite>>& sprites) {
    if (m_reference == nullptr) {
        return;
    }
    for (std::size_t i = 0; i < sprites.size(); ++i) {
        // The template shows sprite 0 and is copied for the rest: a template named Cell and three
        // sprites give Cell, Cell1 and Cell2.
        platform::Image* image = m_reference;
        if (i > 0) {
            platform::Node& made =
                GetRuntime()->Instantiate(m_reference->GetNode(), &GetSelectionArea().GetNode());
            made.SetName(m_reference->GetNode().GetName() + std::to_string(i));
            image = made.GetComponent<platform::Image>();
        }
        ShowSprite(*image, sprites[i]);
        // A repeated name still gets its image but no second entry: for sprites a, b, a the strip
        // shows three images and OnTap knows two.
        if (!HasItem(sprites[i]->name)) {
            AddItem(sprites[i]->name, image->GetRectTransform());
        }
    }
}

void PtdSelectionWithContainer::VisitReference(platform::FieldVisitor& v) {
    platform::Field(v, "m_reference", m_reference);
}

void PtdSelectionWithContainer::MakeItems(const std::vector<std::shared_ptr<platform::Sprite>>& sprites) {
    if (m_reference == nullptr) {
        return;
    }
    for (std::size_t i = 0; i < sprites.size(); ++i) {
        platform::Node& container =
            i == 0 ? *m_reference : GetRuntime()->Instantiate(*m_reference, &GetSelectionArea().GetNode());
        container.SetName(sprites[i]->name);
        if (container.GetChildCount() > 0) {
            if (auto* image = container.GetChild(0).GetComponent<platform::Image>()) {
                ShowSprite(*image, sprites[i]);
            }
        }
        // Listed even when no child image was found, and without the duplicate check of
        // PtdSelection, so two sprites of one name give two entries with the same id.
        AddItem(container.GetName(), container.GetRectTransform());
    }
}

} // namespace Vantor::Pretend
