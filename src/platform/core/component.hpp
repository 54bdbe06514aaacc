#pragma once

#include <span>
#include <string_view>
#include <vector>

namespace platform {

class FieldVisitor;
class Log;
class Node;
class RectTransform;
class Runtime;
class SaveKey;

// Behaviour attached to a node. Hooks run in hierarchy order (depth-first, components in the order added):
// OnCreate when the node is made or instantiated, OnEnable/OnDisable as the component becomes active in
// the hierarchy or stops being so, OnStart once before its first OnUpdate, OnPause with the application's
// pause notification, OnDestroy when its node is destroyed at the end of a frame.
class Component {
public:
    Component() = default;
    Component(const Component&) = delete;
    Component& operator=(const Component&) = delete;
    virtual ~Component() = default;

    // The name scene files use for this type, as registered with the component registry.
    virtual std::string_view TypeName() const = 0;
    // Lists the authored fields once, in declaration order, for loading, copying and dumping.
    virtual void VisitFields(FieldVisitor& visitor);

    // Fills references the scene data may leave out because the component finds them itself (on its own
    // node, say); runs when its scene or copy is made, before its required references are checked.
    virtual void ResolveDefaultRefs() {}
    // True for a type whose component makes its node an object: the components on the node and on the plain
    // nodes below it, down to the next object, belong to it, and a "." in their ObjectName() fields is its
    // name.
    virtual bool IsObjectRoot() const { return false; }
    virtual void OnCreate() {}
    virtual void OnEnable() {}
    virtual void OnDisable() {}
    virtual void OnStart() {}
    virtual void OnUpdate(float dt) { (void)dt; }
    virtual void OnPause(bool paused) { (void)paused; }
    virtual void OnDestroy() {}

    Node& GetNode() const { return *m_node; }
    RectTransform& GetRectTransform() const;
    // The runtime the node lives in; null for a node built outside one (plain unit tests).
    Runtime* GetRuntime() const;

    bool IsEnabled() const { return m_enabled; }
    void SetEnabled(bool enabled);
    // Enabled, not inert and on a node that is active in the hierarchy.
    bool IsActiveAndEnabled() const;
    // A required reference was empty when the component was made: it gets no hook, for good.
    bool IsInert() const { return m_inert; }

    bool HasStarted() const { return m_started; }
    // OnDestroy has run; the component is removed at the end of the frame.
    bool IsDestroyed() const { return m_destroyed; }
    // The keys it writes into saves (its SaveKey members), in declaration order.
    std::span<const SaveKey* const> GetSaveKeys() const { return m_saveKeys; }

private:
    friend class Node;
    friend class Runtime;
    friend class SaveKey;
    friend void SettleRequiredRefs(Node& subtree, Log& log);

    Node* m_node = nullptr;
    bool m_enabled = true;
    bool m_created = false;
    bool m_live = false; // OnEnable delivered and not yet matched by OnDisable
    bool m_started = false;
    bool m_destroyed = false;
    bool m_inert = false;
    std::vector<const SaveKey*> m_saveKeys;
};

} // namespace platform
