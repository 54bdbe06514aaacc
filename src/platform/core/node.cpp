/*
 * Maintains a tree of nodes that own their children and components, and delivers the components'
 * life-cycle hooks as that tree changes. Creation goes through AttachComponent or DeliverCreate;
 * later changes of activity, enabling or parent end in RefreshLive, which compares the wanted
 * state of a created component with m_live and calls OnEnable or OnDisable on a difference.
 * Destruction starts with a mark, then DeliverDestroy runs the hooks, and only afterwards does
 * FreeDestroyed release memory. The created, live and destroyed flags are set before the matching
 * hook runs, so a nested call does not repeat it.
 */
#include "platform/core/node.hpp"

#include "platform/core/fields.hpp"
#include "platform/core/rect_transform.hpp"
#include "platform/scene/runtime.hpp"

#include <algorithm>
#include <cassert>

namespace platform {

void Component::VisitFields(FieldVisitor& visitor) {
    (void)visitor;
}

RectTransform& Component::GetRectTransform() const {
    return m_node->GetRectTransform();
}

Runtime* Component::GetRuntime() const {
    return m_node != nullptr ? m_node->GetRuntime() : nullptr;
}

bool Component::IsActiveAndEnabled() const {
    return m_enabled && !m_inert && m_node != nullptr && m_node->IsActiveInHierarchy();
}

void Component::SetEnabled(bool enabled) {
    if (m_enabled == enabled) {
        return;
    }
    m_enabled = enabled;
    if (m_node != nullptr) {
        m_node->RefreshLive();
    }
}

Node::Node(std::string name) : m_name(std::move(name)) {
    // The RectTransform must go in first, because GetRectTransform takes the front component. Its
    // OnCreate waits for DeliverCreate.
    AttachComponent(std::make_unique<RectTransform>(), false);
}

// Freeing a node delivers no hooks from here; OnDisable and OnDestroy must have run before.
Node::~Node() = default;

bool Node::IsActiveInHierarchy() const {
    for (const Node* n = this; n != nullptr; n = n->m_parent) {
        if (!n->m_activeSelf) {
            return false;
        }
    }
    return true;
}

void Node::SetActive(bool active) {
    if (m_activeSelf == active) {
        return;
    }
    m_activeSelf = active;
    RefreshLive();
}

// Brings OnEnable/OnDisable of this subtree in line with what is now active and enabled.
void Node::RefreshLive() {
    ForEachInSnapshot([](Node& node) {
        if (node.IsBeingDestroyed()) {
            return; // its OnDisable comes with its destruction
        }
        // The loop goes by index and reads the size anew because a hook may attach a component and
        // so reallocate the vector. The reference c survives that, since the component itself
        // lives on the heap.
        for (std::size_t i = 0; i < node.m_components.size(); ++i) {
            Component& c = *node.m_components[i];
            if (!c.m_created || c.m_destroyed) {
                continue;
            }
            const bool shouldLive = c.IsActiveAndEnabled();
            if (shouldLive && !c.m_live) {
                c.m_live = true;
                c.OnEnable();
            } else if (!shouldLive && c.m_live) {
                c.m_live = false;
                c.OnDisable();
            }
        }
    });
}

// A top-level node hangs under the scene root, which is reported as no parent.
Node* Node::GetParent() const {
    return m_parent != nullptr && !m_parent->m_sceneRoot ? m_parent : nullptr;
}

Node& Node::GetRoot() {
    Node* n = this;
    while (Node* p = n->GetParent()) {
        n = p;
    }
    return *n;
}

Node* Node::GetSceneRoot() {
    Node* n = this;
    while (n->m_parent != nullptr) {
        n = n->m_parent;
    }
    return n->m_sceneRoot ? n : nullptr;
}

Node& Node::CreateChild(std::string name) {
    return AdoptChild(std::make_unique<Node>(std::move(name)));
}

Node& Node::AdoptChild(std::unique_ptr<Node> child) {
    assert(child->m_parent == nullptr);
    Node& ref = *child;
    child->m_parent = this;
    // The runtime is set before RefreshLive so that an OnEnable run there already finds it.
    child->SetRuntime(m_runtime);
    m_children.push_back(std::move(child));
    ref.RefreshLive();
    return ref;
}

std::unique_ptr<Node> Node::TakeChild(Node& child) {
    auto it =
        std::find_if(m_children.begin(), m_children.end(), [&](const auto& c) { return c.get() == &child; });
    assert(it != m_children.end());
    std::unique_ptr<Node> owned = std::move(*it);
    m_children.erase(it);
    owned->m_parent = nullptr;
    return owned;
}

std::unique_ptr<Node> Node::Detach() {
    assert(m_parent != nullptr);
    std::unique_ptr<Node> owned = m_parent->TakeChild(*this);
    // With the parent gone, only the flags inside this subtree count: a node that was idle under
    // an inactive parent can go live here. Marked nodes are passed over, so freeing them through
    // Detach wakes nothing.
    RefreshLive();
    return owned;
}

void Node::SetParent(Node* parent, bool keepWorld) {
    Node* target = parent != nullptr ? parent : GetSceneRoot();
    // Moving a node below itself would cut the subtree off as a cycle that owns itself.
    assert(target != nullptr && target != this && !target->IsDescendantOf(*this));
    RectTransform& rt = GetRectTransform();
    // The world values are read before the move because they depend on the old parent.
    const Vector2 worldPosition = rt.GetPosition();
    const float worldRotation = rt.GetWorldRotation();
    const Vector2 worldScale = rt.GetLossyScale();

    // The node must already have a parent; a free-standing one enters a tree through AdoptChild.
    // The local owner keeps this node alive between the two child lists.
    std::unique_ptr<Node> owned = m_parent->TakeChild(*this);
    owned->m_parent = target;
    SetRuntime(target->m_runtime);
    target->m_children.push_back(std::move(owned));

    if (keepWorld) {
        const RectTransform* newParent = rt.GetParentTransform();
        const Vector2 parentScale = newParent != nullptr ? newParent->GetLossyScale() : Vector2{1.0f, 1.0f};
        const Vector3 scale = rt.GetLocalScale();
        // The local scale is the world scale divided by the new parent's: 2 under a parent of 4
        // becomes 0.5. An axis where the parent's scale is 0 keeps its local value, as nothing
        // could restore it.
        rt.SetLocalScale({parentScale.x != 0.0f ? worldScale.x / parentScale.x : scale.x,
                          parentScale.y != 0.0f ? worldScale.y / parentScale.y : scale.y, scale.z});
        rt.SetWorldRotation(worldRotation);
        rt.SetPosition(worldPosition);
    }
    // Hooks run last, when the node has its new parent and final layout.
    RefreshLive();
}

std::size_t Node::GetSiblingIndex() const {
    if (m_parent == nullptr) {
        return 0;
    }
    const auto& siblings = m_parent->m_children;
    return static_cast<std::size_t>(
        std::find_if(siblings.begin(), siblings.end(), [&](const auto& c) { return c.get() == this; }) -
        siblings.begin());
}

void Node::SetSiblingIndex(std::size_t index) {
    if (m_parent == nullptr) {
        return;
    }
    auto& siblings = m_parent->m_children;
    const std::size_t from = GetSiblingIndex();
    // The index is the final position, counted after the node was taken out. Of A, B, C, moving A
    // to 5 clamps to 2, erasing leaves B, C, and inserting at 2 gives B, C, A.
    const std::size_t to = std::min(index, siblings.size() - 1);
    std::unique_ptr<Node> owned = std::move(siblings[from]);
    siblings.erase(siblings.begin() + static_cast<std::ptrdiff_t>(from));
    siblings.insert(siblings.begin() + static_cast<std::ptrdiff_t>(to), std::move(owned));
}

void Node::SetAsLastSibling() {
    if (m_parent != nullptr) {
        SetSiblingIndex(m_parent->m_children.size() - 1);
    }
}

Node* Node::Find(std::string_view path) {
    // An empty path yields this node. Among children of the same name the first is taken, with no
    // return to a later one if the rest of the path fails there.
    Node* current = this;
    while (!path.empty() && current != nullptr) {
        const std::size_t slash = path.find('/');
        const std::string_view name = path.substr(0, slash);
        Node* next = nullptr;
        for (const auto& child : current->m_children) {
            if (child->m_name == name) {
                next = child.get();
                break;
            }
        }
        current = next;
        path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
    }
    return current;
}

std::string Node::GetPath() const {
    const Node* parent = GetParent();
    return parent != nullptr ? parent->GetPath() + "/" + m_name : m_name;
}

bool Node::IsDescendantOf(const Node& ancestor) const {
    for (const Node* n = m_parent; n != nullptr; n = n->m_parent) {
        if (n == &ancestor) {
            return true;
        }
    }
    return false;
}

RectTransform& Node::GetRectTransform() const {
    return static_cast<RectTransform&>(*m_components.front());
}

Component& Node::AttachComponent(std::unique_ptr<Component> component, bool notify) {
    Component& ref = *component;
    ref.m_node = this;
    m_components.push_back(std::move(component));
    // Without notify the component stays uncreated, and RefreshLive ignores it until DeliverCreate
    // comes.
    if (notify) {
        ref.m_created = true;
        ref.OnCreate();
        RefreshLive();
    }
    return ref;
}

void Node::DeliverCreate() {
    ForEachInSnapshot([](Node& node) {
        if (node.IsBeingDestroyed()) {
            return; // destroyed before it was made: no hooks at all
        }
        for (std::size_t i = 0; i < node.m_components.size(); ++i) {
            Component& c = *node.m_components[i];
            if (c.m_created) {
                continue;
            }
            c.m_created = true;
            // An inert component counts as created but gets no hook, here or at destruction.
            if (c.m_inert) {
                continue;
            }
            c.OnCreate();
            // OnCreate may have destroyed this component, disabled it, or already brought it live
            // through a nested RefreshLive, so its state is checked again.
            if (!c.m_destroyed && !c.m_live && c.IsActiveAndEnabled()) {
                c.m_live = true;
                c.OnEnable();
            }
        }
    });
}

void Node::DeliverDestroy() {
    ForEachInSnapshot([](Node& node) {
        for (std::size_t i = 0; i < node.m_components.size(); ++i) {
            Component& c = *node.m_components[i];
            if (c.m_live) {
                c.m_live = false;
                c.OnDisable();
            }
            // A component that was never created gets no OnDestroy. One already destroyed is
            // skipped, which lets FlushDestroyed deliver to the same node in several rounds.
            if (c.m_created && !c.m_destroyed) {
                c.m_destroyed = true;
                if (!c.m_inert) {
                    c.OnDestroy();
                }
            }
        }
    });
}

void Node::Destroy() {
    if (m_markedForDestroy) {
        return;
    }
    m_markedForDestroy = true;
    // Without a runtime the mark just waits, for FlushDestroyed or for SetRuntime when the tree
    // joins one.
    if (m_runtime != nullptr) {
        m_runtime->ScheduleDestroy(*this);
    }
}

bool Node::IsBeingDestroyed() const {
    for (const Node* n = this; n != nullptr; n = n->m_parent) {
        if (n->m_markedForDestroy) {
            return true;
        }
    }
    return false;
}

void Node::DestroyComponent(Component& component) {
    // The front component is the RectTransform, which the node needs for as long as it exists.
    assert(&component != m_components.front().get());
    if (component.m_live) {
        component.m_live = false;
        component.OnDisable();
    }
    if (!component.m_destroyed) {
        component.m_destroyed = true;
        if (!component.m_inert) {
            component.OnDestroy();
        }
    }
    // Removal is only scheduled, so a component that destroys itself from its own method is still
    // allocated when that method goes on.
    if (m_runtime != nullptr) {
        m_runtime->ScheduleComponentCleanup(*this);
    }
}

void Node::RemoveDestroyedComponents() {
    // DeliverDestroy marks the RectTransform destroyed too, but it stays until the node is freed
    // so that GetRectTransform keeps working.
    std::erase_if(m_components,
                  [](const auto& c) { return c->m_destroyed && c->TypeName() != "RectTransform"; });
}

void Node::FlushDestroyed() {
    std::vector<Node*> marked;
    // The hooks may mark more nodes; hooks run once per component, so rounds repeat until none is new.
    std::size_t hooked = 0;
    // If two nodes are marked and their hooks mark a third, the rounds find 2, 3 and 3 nodes, and
    // the equal count ends the loop.
    do {
        hooked = marked.size();
        marked.clear();
        ForEachDepthFirst([&marked](Node& n) {
            if (n.m_markedForDestroy) {
                marked.push_back(&n);
            }
        });
        for (Node* n : marked) {
            n->DeliverDestroy();
        }
    } while (marked.size() != hooked);
    // A node cannot free itself here; its hooks have run, and its owner does the rest.
    std::erase(marked, this);
    std::vector<Node*> withDestroyedComponents;
    ForEachDepthFirst([&withDestroyedComponents](Node& n) {
        if (std::any_of(n.m_components.begin(), n.m_components.end(),
                        [](const auto& c) { return c->m_destroyed; })) {
            withDestroyedComponents.push_back(&n);
        }
    });
    FreeDestroyed(marked, withDestroyedComponents);
}

void Node::FreeDestroyed(std::vector<Node*>& marked, std::vector<Node*>& withDestroyedComponents) {
    // Components go first, while every listed node still exists: some of these nodes may lie
    // inside the subtrees freed below.
    for (Node* node : withDestroyedComponents) {
        node->RemoveDestroyedComponents();
    }
    withDestroyedComponents.clear();
    // A node below another marked node goes with it.
    std::erase_if(marked, [](const Node* node) {
        // Keeping such a node would leave a dangling pointer in the list once its ancestor is
        // freed. The filter runs before any node goes, since it walks the parent links.
        return node->m_parent != nullptr && node->m_parent->IsBeingDestroyed();
    });
    for (Node* node : marked) {
        node->Detach().reset();
    }
    marked.clear();
}

void Node::MarkSceneRoot(Runtime* runtime) {
    m_sceneRoot = true;
    SetRuntime(runtime);
}

void Node::SetRuntime(Runtime* runtime) {
    ForEachDepthFirst([runtime](Node& n) {
        // Only a change of runtime schedules the node, so moving a marked node within one runtime
        // does not schedule it twice.
        const bool joins = runtime != nullptr && n.m_runtime != runtime;
        n.m_runtime = runtime;
        if (joins && n.m_markedForDestroy) {
            runtime->ScheduleDestroy(n); // marked outside, freed with this runtime's next frame
        }
    });
}

} // namespace platform
