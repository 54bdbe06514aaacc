/*
 * Copies a node tree in two passes. BuildStructure first makes the nodes and components and notes
 * in a CopyMap which copy belongs to which original. CopyTree then goes through the mapped
 * components, has a FieldRecorder read the original's fields into a flat list of values and a
 * FieldPlayer write that list into the copy. The two visitors share nothing but the list, so they
 * have to walk the fields in the same order and with the same types.
 */
#include "platform/scene/node_copy.hpp"

#include "platform/core/fields.hpp"
#include "platform/core/rect_transform.hpp"
#include "platform/scene/component_registry.hpp"

#include <cstddef>
#include <unordered_map>
#include <variant>

namespace platform {
namespace {

using FieldValue =
    std::variant<bool, int, float, std::string, Vector2, Vector3, Color, Node*, Component*, Template,
                 std::shared_ptr<Sprite>, std::shared_ptr<Texture>, std::shared_ptr<AudioClip>, std::size_t>;

// Records a component's field values in visiting order; list sizes are recorded before their elements.
class FieldRecorder final : public FieldVisitor {
public:
    explicit FieldRecorder(std::vector<FieldValue>& values) : m_values(values) {}

    void Visit(std::string_view, bool& v) override { m_values.emplace_back(v); }
    void Visit(std::string_view, int& v) override { m_values.emplace_back(v); }
    void Visit(std::string_view, float& v) override { m_values.emplace_back(v); }
    void Visit(std::string_view, std::string& v) override { m_values.emplace_back(v); }
    void Visit(std::string_view, Vector2& v) override { m_values.emplace_back(v); }
    void Visit(std::string_view, Vector3& v) override { m_values.emplace_back(v); }
    void Visit(std::string_view, Color& v) override { m_values.emplace_back(v); }
    void Visit(std::string_view, Node*& v) override { m_values.emplace_back(v); }
    // Stored as a plain pointer, which is what FieldPlayer looks up in the map.
    void Visit(std::string_view, ComponentRef& v) override { m_values.emplace_back(v.Get()); }
    void Visit(std::string_view, Template& v) override { m_values.emplace_back(v); }
    void Visit(std::string_view, std::shared_ptr<Sprite>& v) override { m_values.emplace_back(v); }
    void Visit(std::string_view, std::shared_ptr<Texture>& v) override { m_values.emplace_back(v); }
    void Visit(std::string_view, std::shared_ptr<AudioClip>& v) override { m_values.emplace_back(v); }
    void VisitEnum(std::string_view, int& v, std::span<const std::string_view>) override {
        m_values.emplace_back(v);
    }
    // A record leaves no mark of its own in the list; its fields simply follow one another.
    void VisitRecord(std::string_view, RecordRef& record) override { record.VisitFields(*this); }
    void VisitList(std::string_view, ListRef& list) override {
        // The size tells the player how many elements to read back. A bool true followed by the
        // list 7, 9 is recorded as true, 2, 7, 9; an empty list is recorded as just 0.
        m_values.emplace_back(list.Size());
        for (std::size_t i = 0; i < list.Size(); ++i) {
            list.VisitElement(*this, i);
        }
    }

private:
    std::vector<FieldValue>& m_values;
};

// Pairs originals with their copies; filled by BuildStructure and only read afterwards.
struct CopyMap {
    std::unordered_map<const Node*, Node*> nodes;
    std::unordered_map<const Component*, Component*> components;

    // Gives the copy of `original`, or `original` itself when it is not in the map. That keeps
    // references to things outside the tree, and a null stays null.
    template <class T> T* Remap(const std::unordered_map<const T*, T*>& map, T* original) const {
        auto it = map.find(original);
        return it != map.end() ? it->second : original;
    }
};

// Writes recorded values into a component of the same type, remapping references into the copied tree.
class FieldPlayer final : public FieldVisitor {
public:
    FieldPlayer(const std::vector<FieldValue>& values, const CopyMap& map) : m_values(values), m_map(map) {}

    void Visit(std::string_view, bool& v) override { Take(v); }
    void Visit(std::string_view, int& v) override { Take(v); }
    void Visit(std::string_view, float& v) override { Take(v); }
    void Visit(std::string_view, std::string& v) override { Take(v); }
    void Visit(std::string_view, Vector2& v) override { Take(v); }
    void Visit(std::string_view, Vector3& v) override { Take(v); }
    void Visit(std::string_view, Color& v) override { Take(v); }
    void Visit(std::string_view, Node*& v) override {
        Take(v);
        v = m_map.Remap(m_map.nodes, v);
    }
    void Visit(std::string_view, ComponentRef& v) override {
        // Take picks the variant member by the type of its argument, so this has to be a
        // Component*, the type FieldRecorder stored.
        Component* original = nullptr;
        Take(original);
        v.Set(m_map.Remap(m_map.components, original));
    }
    void Visit(std::string_view, Template& v) override { Take(v); }
    void Visit(std::string_view, std::shared_ptr<Sprite>& v) override { Take(v); }
    void Visit(std::string_view, std::shared_ptr<Texture>& v) override { Take(v); }
    void Visit(std::string_view, std::shared_ptr<AudioClip>& v) override { Take(v); }
    void VisitEnum(std::string_view, int& v, std::span<const std::string_view>) override { Take(v); }
    void VisitRecord(std::string_view, RecordRef& record) override { record.VisitFields(*this); }
    void VisitList(std::string_view, ListRef& list) override {
        std::size_t size = 0;
        Take(size);
        // The list must have its final size before its elements are visited, since each element is
        // written in place.
        list.Resize(size);
        for (std::size_t i = 0; i < size; ++i) {
            list.VisitElement(*this, i);
        }
    }

private:
    // Reads the next value and moves on. std::get throws std::bad_variant_access when the stored
    // type differs, but the index is not checked, so the player must not visit more fields than
    // were recorded.
    template <class T> void Take(T& out) { out = std::get<T>(m_values[m_next++]); }

    const std::vector<FieldValue>& m_values;
    const CopyMap& m_map;
    std::size_t m_next = 0;
};

void CopyLayout(const RectTransform& from, RectTransform& to) {
    to.SetAnchorMin(from.GetAnchorMin());
    to.SetAnchorMax(from.GetAnchorMax());
    to.SetPivot(from.GetPivot());
    to.SetAnchoredPosition(from.GetAnchoredPosition());
    to.SetSizeDelta(from.GetSizeDelta());
    to.SetLocalScale(from.GetLocalScale());
    to.SetLocalEulerAngles(from.GetLocalEulerAngles());
}

// Makes the nodes and empty components of the copy, filling the map from originals to copies.
void BuildStructure(const Node& original, Node& copy, const ComponentRegistry& registry, CopyMap& map,
                    NodeCopy& result) {
    // Each node is entered before its children are built, and the whole map is complete before
    // fields are copied.
    map.nodes[&original] = &copy;
    copy.SetActive(original.IsActiveSelf());
    CopyLayout(original.GetRectTransform(), copy.GetRectTransform());
    // The copy already has its own RectTransform, so it is paired here instead of being made by
    // the registry. References to the original's RectTransform are thereby remapped too.
    map.components[&original.GetRectTransform()] = &copy.GetRectTransform();
    // Starts after the RectTransform, which was handled above.
    for (const auto& component : original.GetComponents().subspan(1)) {
        if (component->IsDestroyed()) {
            continue;
        }
        std::unique_ptr<Component> made = registry.Create(component->TypeName());
        if (made == nullptr) {
            // Without an entry in the map, references to this component from inside the tree keep
            // pointing at the original.
            result.skippedTypes.emplace_back(component->TypeName());
            continue;
        }
        made->SetEnabled(component->IsEnabled());
        map.components[component.get()] = &copy.AttachComponent(std::move(made), false);
    }
    for (std::size_t i = 0; i < original.GetChildCount(); ++i) {
        const Node& child = original.GetChild(i);
        BuildStructure(child, copy.CreateChild(child.GetName()), registry, map, result);
    }
}

} // namespace

NodeCopy CopyTree(const Node& original, const ComponentRegistry& registry) {
    NodeCopy result{std::make_unique<Node>(original.GetName()), {}};
    CopyMap map;
    BuildStructure(original, *result.root, registry, map, result);
    std::vector<FieldValue> values;
    // Runs only after the whole structure exists, because a field may refer to a node or component
    // anywhere in the tree. The map has no fixed order, which does no harm: each pair is copied
    // independently of the others.
    for (const auto& [from, to] : map.components) {
        // A new player starts at index 0, so values left from the previous component would be read
        // as this one's.
        values.clear();
        FieldRecorder recorder(values);
        // VisitFields is not const because visitors may write to the fields; FieldRecorder only
        // stores copies of what it is shown.
        const_cast<Component*>(from)->VisitFields(recorder);
        FieldPlayer player(values, map);
        to->VisitFields(player);
    }
    return result;
}

} // namespace platform
