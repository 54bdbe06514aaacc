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
            dispatcher->RemoveListener(entry.id);
        }
    }
}

void EventTrigger::OnCreate() {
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
    const auto same = std::find_if(m_entries.begin(), m_entries.end(), [&](const Entry& entry) {
        return entry.eventType == eventType && entry.callback == callback;
    });
    if (same != m_entries.end()) {
        dispatcher->RemoveListener(same->id);
        m_entries.erase(same);
    }
    const platform::ListenerId id = dispatcher->AddListener(
        eventType, [callback](const platform::PointerEventData& data) { callback(data); });
    m_entries.push_back({eventType, callback, id});
}

void EventTrigger::RemoveTarget(const void* target) {
    platform::PointerEvents* dispatcher = GetDispatcher();
    std::erase_if(m_entries, [&](const Entry& entry) {
        if (entry.callback.GetTarget() != target) {
            return false;
        }
        if (dispatcher != nullptr) {
            dispatcher->RemoveListener(entry.id);
        }
        return true;
    });
}

} // namespace UI

namespace EventTriggerExt {

void AddEventTriggerListener(UI::EventTrigger& trigger, platform::PointerEventType eventType,
                             const PointerDelegate& callback) {
    trigger.Subscribe(eventType, callback);
}

} // namespace EventTriggerExt

} // namespace Vantor
