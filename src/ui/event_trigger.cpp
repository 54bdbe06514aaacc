/*
 * Keeps a record of the delegates it has placed on a node's pointer dispatcher, so that it can
 * take them back. Subscribe writes to the dispatcher and the record together, and RemoveTarget
 * clears one target from both. The dispatcher is held weakly and looked up for each use, because
 * either component may be destroyed first.
 */
#include "ui/event_trigger.hpp"

#include "platform/core/node.hpp"

#include <algorithm>

namespace Vantor {

namespace UI {

// The handle owns nothing: it only expires with the component.
EventTrigger::EventTrigger() : m_handle(this, [](EventTrigger*) {}) {}

EventTrigger::~EventTrigger() {
    if (platform::PointerEvents* dispatcher = GetDispatcher()) {
        for (const Entry& entry : m_entries) {
            dispatcher->RemoveListener(entry.eventType, entry.key);
        }
    }
}

void EventTrigger::OnCreate() {
    // A dispatcher already on the node is shared, so listeners added to it by others stay in
    // place.
    platform::PointerEvents* dispatcher = GetNode().GetComponent<platform::PointerEvents>();
    if (dispatcher == nullptr) {
        dispatcher = &GetNode().AddComponent<platform::PointerEvents>();
    }
    m_dispatcher = dispatcher->GetHandle();
}

EventTrigger& EventTrigger::GetOrAdd(platform::Node& node) {
    if (EventTrigger* existing = node.GetComponent<EventTrigger>()) {
        return *existing;
    }
    return node.AddComponent<EventTrigger>();
}

void EventTrigger::Subscribe(platform::PointerEventType eventType, const PointerDelegate& callback) {
    platform::PointerEvents* dispatcher = GetDispatcher();
    if (dispatcher == nullptr) {
        return;
    }
    // Called even for a known delegate, since an equal one moves to the end of the order; only the
    // record below skips duplicates.
    dispatcher->AddListener(eventType, callback.GetCall(), callback.GetKey());
    const Entry entry{eventType, callback.GetKey()};
    if (std::none_of(m_entries.begin(), m_entries.end(),
                     [&](const Entry& e) { return e.eventType == entry.eventType && e.key == entry.key; })) {
        m_entries.push_back(entry);
    }
}

void EventTrigger::RemoveTarget(const void* target) {
    if (platform::PointerEvents* dispatcher = GetDispatcher()) {
        for (const Entry& entry : m_entries) {
            if (entry.key.target == target) {
                dispatcher->RemoveListener(entry.eventType, entry.key);
            }
        }
    }
    // Erased in a separate pass, so the loop above walks an unchanged list; the entries go even
    // when the dispatcher is already gone.
    std::erase_if(m_entries, [target](const Entry& entry) { return entry.key.target == target; });
}

} // namespace UI

namespace EventTriggerExt {

void AddEventTriggerListener(UI::EventTrigger& trigger, platform::PointerEventType eventType,
                             const PointerDelegate& callback) {
    trigger.Subscribe(eventType, callback);
}

} // namespace EventTriggerExt

} // namespace Vantor
