#pragma once

#include "platform/core/component.hpp"
#include "platform/ui/pointer_events.hpp"
#include "ui/delegate.hpp"

#include <memory>
#include <vector>

namespace Vantor {

using PointerDelegate = Delegate<const platform::PointerEventData&>;

namespace UI {

// The entries of a node's pointer-event dispatcher: which delegates listen to which event kind, so that a
// delegate is never subscribed twice. Each delegate is one listener of the host dispatcher, which keeps
// the dispatch safe against subscriptions changing while it runs.
class EventTrigger final : public platform::Component {
public:
    EventTrigger();
    ~EventTrigger() override;

    std::string_view TypeName() const override { return "EventTrigger"; }
    void OnCreate() override;

    // The node's entries, added (with a dispatcher, when the node has none) on first use.
    static EventTrigger& GetOrAdd(platform::Node& node);

    // Moves an equal delegate of that kind to the end, or appends it.
    void Subscribe(platform::PointerEventType eventType, const PointerDelegate& callback);
    // Every delegate that calls on target.
    void RemoveTarget(const void* target);

    platform::PointerEvents* GetDispatcher() const { return m_dispatcher.lock().get(); }
    // Expires when this component is destroyed.
    std::weak_ptr<EventTrigger> GetHandle() const { return m_handle; }

private:
    struct Entry {
        platform::PointerEventType eventType;
        platform::ListenerKey key;
    };

    std::shared_ptr<EventTrigger> m_handle;
    std::weak_ptr<platform::PointerEvents> m_dispatcher;
    // What this trigger subscribed, taken back when it goes before its dispatcher.
    std::vector<Entry> m_entries;
};

} // namespace UI

namespace EventTriggerExt {

// Subscribes callback to the dispatcher's events of that kind, once however often it is called.
void AddEventTriggerListener(UI::EventTrigger& trigger, platform::PointerEventType eventType,
                             const PointerDelegate& callback);

} // namespace EventTriggerExt

} // namespace Vantor
