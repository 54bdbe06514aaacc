/*
 * Piles up images from a pool: an event that names a sprite adds one, and a tap removes the
 * oldest. Both paths end in Restack, which builds a new stacker over the shown items, and
 * UpdateComponent then moves them towards their slots frame by frame. InitActive must come first,
 * as it fills the pool and hooks up the tap.
 */
#include "pretend/behaviours/cloning/ptd_stack_cloner.hpp"

#include "platform/core/fields.hpp"
#include "platform/core/node.hpp"
#include "platform/scene/runtime.hpp"
#include "pretend/behaviours/cloning/clone_sizing.hpp"
#include "util/rect_transform_extensions.hpp"

namespace Vantor::Pretend {

void PtdStackCloner::VisitFields(platform::FieldVisitor& v) {
    PtdComponentActive::VisitFields(v);
    platform::Field(v, "m_creamRef", m_creamRef);
    platform::Field(v, "m_maxItem", m_maxItem);
    platform::Field(v, "m_spriteFolder", m_spriteFolder);
    platform::Field(v, "m_cloneEvs", m_cloneEvs);
    platform::Field(v, "m_creamContainer", m_creamContainer);
    platform::Field(v, "m_spacing", m_spacing);
}

void PtdStackCloner::InitActive(Core::ISceneStarter&, IGameController&) {
    m_pool.LoadSprites(GetRuntime()->GetResources(), std::span<const std::string>(&m_spriteFolder, 1));
    m_pool.Prepare(*GetRuntime(), m_creamRef,
                   m_creamContainer != nullptr ? &m_creamContainer->GetNode() : nullptr, m_maxItem);
    m_gestureHandler = std::make_unique<UI::CGestureHandler>(GetNode());
    m_gestureHandler->SetTappable();
    m_gestureHandler->GetOnTapListeners().Add(UI::OnTap::Bind<&PtdStackCloner::OnTapped>(*this));
}

bool PtdStackCloner::OnActiveEvent(const BaseSenderEv& ev, EventScope scope) {
    for (const BaseReceiverEv& filter : m_cloneEvs) {
        // An id that names no sprite of the pool is turned away here, before AddItem would take a
        // copy for it.
        if (filter.Matches(ev, scope) && m_pool.FindSprite(ev.m_eventId) != nullptr) {
            AddItem(ev.m_eventId);
        }
    }
    return false;
}

void PtdStackCloner::AddItem(const std::string& spriteName) {
    platform::Image* item = m_pool.TakeFree();
    if (item == nullptr) {
        return;
    }
    // The sprite comes first because FitNativeSize works from its size, and Restack comes last
    // because the slots depend on the items' sizes.
    item->SetSprite(m_pool.FindSprite(spriteName));
    FitNativeSize(*item, kMaxItemSide);
    item->GetNode().SetAsLastSibling();
    item->GetNode().SetActive(true);
    Restack();
}

void PtdStackCloner::OnTapped(platform::Vector2 pos) {
    (void)pos;
    if (!GetIsActive() || m_pool.GetShown().empty()) {
        return;
    }
    // The front is the copy shown longest, nearest the start slot; the others close the gap when
    // restacked.
    m_pool.GiveBack(*m_pool.GetShown().front());
    Restack();
}

void PtdStackCloner::Restack() {
    std::vector<platform::RectTransform*> items;
    for (platform::Image* image : m_pool.GetShown()) {
        items.push_back(&image->GetRectTransform());
    }
    const platform::Vector2 start =
        m_creamContainer != nullptr ? RectTransformExtensions::Pos(*m_creamContainer) : platform::Vector2{};
    // Axis 1 with direction 1 moves each slot on along y by the item's height plus the spacing.
    // Replacing the stacker mid-glide makes every item set out again from where it is now, with
    // the full travel time.
    m_stacker.emplace(items, start, 1, 1, m_spacing, kTravelTime);
}

void PtdStackCloner::UpdateComponent(float dt) {
    // Empty until the first item is added or removed.
    if (m_stacker) {
        m_stacker->Arrange(dt);
    }
}

} // namespace Vantor::Pretend
