/*
 * Places stamps where the owner is tapped and keeps them across visits. Each stamp node sits
 * either in m_renderers (hidden, free) or in m_showings (shown, oldest first); TakeStamp removes
 * one from its list and ShowStamp adds it to the shown ones. Taps and flushes both rewrite the
 * saved positions from m_showings, and OnLoaded replays them through the same two methods.
 */
#include "pretend/behaviours/presentation/ptd_renderer.hpp"

#include "platform/core/node.hpp"
#include "platform/core/rect_transform.hpp"
#include "platform/scene/runtime.hpp"
#include "platform/ui/image.hpp"
#include "pretend/core/events/first_match.hpp"
#include "pretend/core/objects/ptd_object.hpp"
#include "pretend/core/save/saved_fields.hpp"
#include "ui/gesture_handler.hpp"
#include "util/rect_transform_extensions.hpp"

#include <algorithm>

namespace Vantor::Pretend {

void PtdRenderer::VisitFields(platform::FieldVisitor& v) {
    PtdComponentActive::VisitFields(v);
    platform::Field(v, "m_reference", m_reference);
    platform::Field(v, "m_parentArea", m_parentArea);
    platform::Field(v, "m_flushEvs", m_flushEvs);
    platform::Field(v, "m_hasRenderedEv", m_hasRenderedEv);
    platform::Field(v, "m_onRenderedEv", m_onRenderedEv);
    platform::Field(v, "m_maxStamps", m_maxStamps);
}

void PtdRenderer::InitActive(Core::ISceneStarter&, IGameController&) {
    PtdObject& owner = *GetOwner();
    owner.InitGestureHandler();
    owner.GetGestures()->SetTappable();
    owner.GetGestures()->GetOnTapListeners().Add(UI::OnTap::Bind<&PtdRenderer::OnTap>(*this));
    // The template is itself the first free stamp, so the first tap shows it and copies are made
    // only from the second stamp on.
    if (m_reference != nullptr) {
        m_reference->GetNode().SetActive(false);
        m_renderers.push_back(&m_reference->GetNode());
    }
}

bool PtdRenderer::OnActiveEvent(const BaseSenderEv& ev, EventScope scope) {
    if (FirstMatch(m_flushEvs, ev, scope) == nullptr) {
        return false;
    }
    Flush();
    return true;
}

// Looks for a free stamp first, then recycles the oldest shown one at the cap, and only then makes
// a copy. The returned node is in neither list, so the caller must pass it to ShowStamp or it is
// lost to later reuse. Null only when there is no free stamp and no template.
platform::Node* PtdRenderer::TakeStamp() {
    if (!m_renderers.empty()) {
        platform::Node* stamp = m_renderers.back();
        m_renderers.pop_back();
        return stamp;
    }
    if (m_reference == nullptr) {
        return nullptr;
    }
    // A cap below 1 counts as 1. With a cap of 3, the fourth tap takes the first stamp, which then
    // becomes the newest.
    if (!m_showings.empty() && static_cast<int>(m_showings.size()) >= std::max(m_maxStamps, 1)) {
        platform::Node* oldest = m_showings.front();
        m_showings.pop_front();
        return oldest;
    }
    platform::Node& original = m_reference->GetNode();
    platform::Node& made = GetRuntime()->Instantiate(original, original.GetParent());
    made.SetName("renderer");
    return &made;
}

void PtdRenderer::OnTap(platform::Vector2 pos) {
    if (!GetIsActive() || m_parentArea == nullptr) {
        return;
    }
    platform::Node* stamp = TakeStamp();
    if (stamp == nullptr) {
        return;
    }
    ShowStamp(*stamp, m_parentArea->ScreenPointToLocalPoint(pos));
    // Saved before the event goes out, so receivers find the new stamp already in the owner's
    // data.
    SaveShown();
    if (m_hasRenderedEv) {
        BroadcastEvent(m_onRenderedEv);
    }
}

void PtdRenderer::ShowStamp(platform::Node& stamp, platform::Vector2 local) {
    m_showings.push_back(&stamp);
    stamp.SetParent(&m_parentArea->GetNode(), true);
    platform::RectTransform& rect = stamp.GetRectTransform();
    rect.SetAnchoredPosition(local);
    RectTransformExtensions::SetScale(rect, {1.0f, 1.0f});
    stamp.SetActive(true);
}

void PtdRenderer::SaveShown() const {
    std::vector<std::string> values;
    for (const platform::Node* stamp : m_showings) {
        const platform::Vector2 at = stamp->GetRectTransform().GetAnchoredPosition();
        // The position is written relative to the parent area, the same space ShowStamp takes, so
        // OnLoaded can pass it straight back.
        values.push_back(SavedFields::Join({SavedFields::FromFloat(at.x), SavedFields::FromFloat(at.y)}));
    }
    GetOwner()->GetObjectData().SetStrings(KeyOf(m_saveKey), values);
}

void PtdRenderer::OnLoaded() {
    PtdComponentActive::OnLoaded();
    if (m_parentArea == nullptr) {
        return;
    }
    for (const std::string& value : GetOwner()->GetObjectData().GetStrings(KeyOf(m_saveKey))) {
        const std::vector<std::string> fields = SavedFields::Split(value);
        int x = 0;
        int y = 0;
        // An entry that is not exactly two whole numbers is skipped, and the rest are still shown.
        if (fields.size() != 2 || !SavedFields::ToInt(fields[0], x) || !SavedFields::ToInt(fields[1], y)) {
            continue;
        }
        if (platform::Node* stamp = TakeStamp()) {
            ShowStamp(*stamp, {static_cast<float>(x), static_cast<float>(y)});
        }
    }
}

// Taking from the newest end leaves the oldest stamp last in m_renderers, where TakeStamp looks
// first: shown A, B, C become free C, B, A, and A is reused first.
void PtdRenderer::Flush() {
    while (!m_showings.empty()) {
        platform::Node* stamp = m_showings.back();
        m_showings.pop_back();
        stamp->SetActive(false);
        m_renderers.push_back(stamp);
    }
    // Writes an empty list, so flushed stamps do not return on the next visit.
    SaveShown();
}

} // namespace Vantor::Pretend
