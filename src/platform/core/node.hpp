#pragma once

#include "platform/core/component.hpp"

#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

namespace platform {

class RectTransform;
class Runtime;

// A scene node: owns its children and its components. Every node is a UI node and carries a RectTransform,
// its first component. Top-level nodes of a scene hang under the scene's root node, which scripts and
// references never see: GetParent() of a top-level node is null.
class Node {
public:
    explicit Node(std::string name = "Node");
    Node(const Node&) = delete;
    Node& operator=(const Node&) = delete;
    ~Node();

    const std::string& GetName() const { return m_name; }
    void SetName(std::string name) { m_name = std::move(name); }

    bool IsActiveSelf() const { return m_activeSelf; }
    bool IsActiveInHierarchy() const;
    void SetActive(bool active);

    // The parent node, null for a top-level node.
    Node* GetParent() const;
    // The top-level ancestor (the node itself when it is top-level).
    Node& GetRoot();
    bool IsSceneRoot() const { return m_sceneRoot; }
    // The hidden root of the scene this node belongs to, or null for a free-standing tree.
    Node* GetSceneRoot();

    std::size_t GetChildCount() const { return m_children.size(); }
    Node& GetChild(std::size_t index) const { return *m_children[index]; }
    // Makes a node and appends it as the last child.
    Node& CreateChild(std::string name);
    // Takes ownership of a free node and appends it as the last child, keeping its local layout.
    Node& AdoptChild(std::unique_ptr<Node> child);
    // Moves this node under `parent` (its scene's root when null), as its last child. With keepWorld the
    // world position, rotation and scale stay; otherwise the local layout does.
    void SetParent(Node* parent, bool keepWorld = true);
    // Detaches this node from its parent and hands it over.
    std::unique_ptr<Node> Detach();
    std::size_t GetSiblingIndex() const;
    void SetSiblingIndex(std::size_t index);
    void SetAsFirstSibling() { SetSiblingIndex(0); }
    void SetAsLastSibling();
    // The descendant at a '/'-separated path of names below this node, or null.
    Node* Find(std::string_view path);
    // The names from the top-level ancestor down to this node, separated by '/'.
    std::string GetPath() const;
    bool IsDescendantOf(const Node& ancestor) const;

    RectTransform& GetRectTransform() const;

    template <class T, class... Args> T& AddComponent(Args&&... args) {
        auto component = std::make_unique<T>(std::forward<Args>(args)...);
        T& ref = *component;
        AttachComponent(std::move(component), true);
        return ref;
    }
    // Attaches a component; with notify, OnCreate (and OnEnable when active) run at once.
    Component& AttachComponent(std::unique_ptr<Component> component, bool notify);
    // Every component, the inert and destroyed ones too; the typed lookups below pass over those.
    std::span<const std::unique_ptr<Component>> GetComponents() const { return m_components; }

    template <class T> T* GetComponent() const {
        for (const auto& c : m_components) {
            if (auto* t = dynamic_cast<T*>(c.get()); t != nullptr && !c->m_destroyed && !c->m_inert) {
                return t;
            }
        }
        return nullptr;
    }
    template <class T> void GetComponents(std::vector<T*>& out) const {
        for (const auto& c : m_components) {
            if (auto* t = dynamic_cast<T*>(c.get()); t != nullptr && !c->m_destroyed && !c->m_inert) {
                out.push_back(t);
            }
        }
    }
    // Depth-first from this node itself; inactive nodes only when asked.
    template <class T> T* GetComponentInChildren(bool includeInactive = false) const {
        if (!includeInactive && !IsActiveInHierarchy()) {
            return nullptr;
        }
        if (T* own = GetComponent<T>()) {
            return own;
        }
        for (const auto& child : m_children) {
            if (T* found = child->GetComponentInChildren<T>(includeInactive)) {
                return found;
            }
        }
        return nullptr;
    }
    template <class T> std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const {
        std::vector<T*> out;
        CollectInChildren(out, includeInactive);
        return out;
    }
    // This node and its ancestors, nearest first.
    template <class T> T* GetComponentInParent() const {
        for (const Node* n = this; n != nullptr; n = n->GetParent()) {
            if (T* found = n->GetComponent<T>()) {
                return found;
            }
        }
        return nullptr;
    }

    // Marks the node, and so everything below it, for destruction. Nothing is freed at once, so a hook or
    // listener may destroy any node, its own included. From the mark on the subtree gets no OnEnable,
    // OnStart, OnUpdate or pointer event; its OnDisable and OnDestroy run and it is freed at the end of the
    // frame, or in FlushDestroyed() for a tree outside a runtime.
    void Destroy();
    bool IsMarkedForDestroy() const { return m_markedForDestroy; }
    // Marked itself or below a marked node.
    bool IsBeingDestroyed() const;
    // Runs the component's OnDisable and OnDestroy now and removes it with the marked nodes.
    void DestroyComponent(Component& component);
    // What a runtime does at the end of each frame, for a tree built outside one (tests): the destruction
    // hooks of every marked node below this one, then freeing them and the destroyed components. This node
    // itself stays even when marked: its owner frees it.
    void FlushDestroyed();
    // Frees the marked nodes and removes destroyed components once their hooks have run.
    static void FreeDestroyed(std::vector<Node*>& marked, std::vector<Node*>& withDestroyedComponents);

    Runtime* GetRuntime() const { return m_runtime; }

    // Calls f(node) for this node and every descendant, depth-first, parents first.
    template <class F> void ForEachDepthFirst(F&& f) {
        f(*this);
        for (std::size_t i = 0; i < m_children.size(); ++i) {
            m_children[i]->ForEachDepthFirst(f);
        }
    }

    // Internal to the runtime and loaders.
    void MarkSceneRoot(Runtime* runtime);
    void DeliverCreate();
    void DeliverDestroy();
    void RemoveDestroyedComponents();
    void RefreshLive();

private:
    // Hooks may move or add nodes while they run (a component keeping its node alive, say), so hook walks
    // visit the subtree as it was when the walk began; destruction frees nothing before the walk is over.
    template <class F> void ForEachInSnapshot(F&& f) {
        std::vector<Node*> nodes;
        ForEachDepthFirst([&nodes](Node& n) { nodes.push_back(&n); });
        for (Node* n : nodes) {
            f(*n);
        }
    }
    template <class T> void CollectInChildren(std::vector<T*>& out, bool includeInactive) const {
        if (!includeInactive && !IsActiveInHierarchy()) {
            return;
        }
        GetComponents(out);
        for (const auto& child : m_children) {
            child->CollectInChildren(out, includeInactive);
        }
    }
    void SetRuntime(Runtime* runtime);
    std::unique_ptr<Node> TakeChild(Node& child);

    std::string m_name;
    bool m_activeSelf = true;
    bool m_sceneRoot = false;
    bool m_markedForDestroy = false;
    Node* m_parent = nullptr;
    Runtime* m_runtime = nullptr;
    std::vector<std::unique_ptr<Node>> m_children;
    std::vector<std::unique_ptr<Component>> m_components;
};

} // namespace platform
