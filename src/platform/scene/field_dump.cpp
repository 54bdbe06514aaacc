#include "platform/scene/field_dump.hpp"

#include "platform/core/node.hpp"
#include "platform/io/json_fields.hpp"
#include "platform/media/audio.hpp"
#include "platform/media/sprite.hpp"
#include "platform/media/texture.hpp"
#include "platform/scene/component_registry.hpp"
#include "platform/scene/rect_layout.hpp"
#include "platform/scene/resources.hpp"

#include <map>
#include <utility>

namespace platform {
namespace {

using Json = nlohmann::ordered_json;

// Writes a component's fields. A reference to its holder or below it is written relative to the holder
// ("./Face"), one to its parent, a sibling or below one relative to the parent ("..", "../Row/Lamp") unless
// the parent lies outside the file (`top` is the file's top node); any other from the top.
class DumpWriter final : public JsonFieldWriter {
public:
    DumpWriter(Json& object, const Node* holder, const Node* top, const Resources* resources)
        : JsonFieldWriter(object), m_holder(holder), m_top(top), m_resources(resources) {}

    void Visit(std::string_view name, Node*& value) override {
        Put(name, value != nullptr ? Json{{"node", PathTo(*value)}} : Json(nullptr));
    }
    // The type is left out when the component is the first on its node that fits the field, which is the
    // one a reference without a type names.
    void Visit(std::string_view name, ComponentRef& value) override {
        Component* c = value.Get();
        if (c == nullptr) {
            Put(name, nullptr);
            return;
        }
        Json ref = {{"node", PathTo(c->GetNode())}};
        if (FirstThatFits(value, c->GetNode()) != c) {
            ref["component"] = c->TypeName();
        }
        Put(name, std::move(ref));
    }
    void Visit(std::string_view name, Template& value) override {
        Put(name, value ? Json{{"template", value.name}} : Json(nullptr));
    }
    void Visit(std::string_view name, std::shared_ptr<Sprite>& value) override {
        PutResource(name, "sprite:", value.get(), value != nullptr ? value->name : "");
    }
    void Visit(std::string_view name, std::shared_ptr<Texture>& value) override {
        PutResource(name, "texture:", value.get(), value != nullptr ? value->GetName() : "");
    }
    void Visit(std::string_view name, std::shared_ptr<AudioClip>& value) override {
        PutResource(name, "audio:", value.get(), value != nullptr ? value->GetName() : "");
    }
    using JsonFieldWriter::Visit;

private:
    std::string PathTo(const Node& target) const {
        if (m_holder == nullptr) {
            return target.GetPath();
        }
        if (&target == m_holder || target.IsDescendantOf(*m_holder)) {
            return std::string(".").append(target.GetPath(), m_holder->GetPath().size());
        }
        const Node* parent = m_holder->GetParent();
        if (m_holder != m_top && parent != nullptr && (&target == parent || target.IsDescendantOf(*parent))) {
            return std::string("..").append(target.GetPath(), parent->GetPath().size());
        }
        return target.GetPath();
    }

    static const Component* FirstThatFits(ComponentRef& ref, const Node& node) {
        Component* held = ref.Get();
        const Component* first = nullptr;
        for (const auto& candidate : node.GetComponents()) {
            if (ref.Set(candidate.get())) {
                first = candidate.get();
                break;
            }
        }
        ref.Set(held);
        return first;
    }

    // Prefers the path `resources` knows and falls back to the resource's own name. With the
    // prefix "sprite:", the path "ui/a.png" gives "sprite:ui/a.png"; with no path and the name "a"
    // it gives "sprite:a".
    void PutResource(std::string_view name, std::string_view prefix, const void* resource,
                     const std::string& own) {
        if (resource == nullptr) {
            Put(name, nullptr);
            return;
        }
        const std::string path = m_resources != nullptr ? m_resources->PathOf(resource) : std::string();
        Put(name, std::string(prefix) + (path.empty() ? own : path));
    }

    const Node* m_holder;
    const Node* m_top;
    const Resources* m_resources;
};

// The JSON of a fresh element of each list of a component, by member path ("m_evs[]", "m_evs[].m_steps[]"):
// a list a file writes whole is made of such elements, so their defaults may be left out too. It leaves the
// lists of the component it walks empty.
class ElementDefaults final : public PassingFieldVisitor {
public:
    ElementDefaults(Component& fresh, const Resources* resources) : m_fresh(fresh), m_resources(resources) {
        fresh.VisitFields(*this);
    }

    const Json* Find(const std::string& path) const {
        const auto it = m_elements.find(path);
        return it != m_elements.end() ? &it->second : nullptr;
    }

    void VisitRecord(std::string_view name, RecordRef& record) override {
        const std::string outer = std::exchange(m_path, MemberPath(name));
        record.VisitFields(*this);
        m_path = outer;
    }
    void VisitList(std::string_view name, ListRef& list) override {
        const std::string path = MemberPath(name) + "[]";
        list.Resize(0);
        list.Resize(1);
        // The whole component is written again with this list (and every list around it) holding one fresh
        // element, which is then picked out along the path.
        Json all;
        DumpWriter writer(all, nullptr, nullptr, m_resources);
        m_fresh.VisitFields(writer);
        if (const Json* element = At(all, path); element != nullptr && element->is_object()) {
            m_elements.emplace(path, *element);
        }
        const std::string outer = std::exchange(m_path, path);
        list.VisitElement(*this, 0);
        m_path = outer;
        list.Resize(0);
    }

private:
    // An element's own name is empty: its path is the list's.
    std::string MemberPath(std::string_view name) const {
        if (name.empty()) {
            return m_path;
        }
        return m_path.empty() ? std::string(name) : m_path + "." + std::string(name);
    }
    static const Json* At(const Json& all, const std::string& path) {
        const Json* at = &all;
        std::size_t start = 0;
        while (at != nullptr && start <= path.size()) {
            const std::size_t dot = std::min(path.find('.', start), path.size());
            std::string step = path.substr(start, dot - start);
            const bool element = step.ends_with("[]");
            if (element) {
                step.resize(step.size() - 2);
            }
            const auto it = at->find(step);
            at = it == at->end() ? nullptr : &*it;
            if (at != nullptr && element) {
                at = at->is_array() && !at->empty() ? &(*at)[0] : nullptr;
            }
            start = dot + 1;
        }
        return at;
    }

    Component& m_fresh;
    const Resources* m_resources;
    std::string m_path;
    std::map<std::string, Json> m_elements;
};

// Leaves out the members of `dumped` that are the same in `defaults`. The same goes for the members of a
// nested record, and of each element of a list whose fresh element `elements` knows (path names the record).
void LeaveOutDefaults(Json& dumped, const Json& defaults, const ElementDefaults* elements = nullptr,
                      const std::string& path = "") {
    for (auto it = dumped.begin(); it != dumped.end();) {
        const std::string member = path.empty() ? it.key() : path + "." + it.key();
        const auto fresh = defaults.find(it.key());
        if (fresh != defaults.end() && *it == *fresh) {
            it = dumped.erase(it);
            continue;
        }
        // A reference is an object too, but one to leave whole.
        const bool record = it->is_object() && !it->contains("node") && !it->contains("template");
        if (record && fresh != defaults.end() && fresh->is_object()) {
            LeaveOutDefaults(*it, *fresh, elements, member);
        } else if (const Json* element =
                       elements != nullptr && it->is_array() ? elements->Find(member + "[]") : nullptr) {
            for (Json& e : *it) {
                if (e.is_object()) {
                    LeaveOutDefaults(e, *element, elements, member + "[]");
                }
            }
        }
        ++it;
    }
}

// A fresh component, on no node yet, has no holder.
Json DumpFields(Component& component, const Node* holder, const Node* top, const Resources* resources) {
    Json fields;
    DumpWriter writer(fields, holder, top, resources);
    component.VisitFields(writer);
    return fields;
}

Json DumpNode(const Node& node, const Node& top, const Resources* resources,
              const ComponentRegistry* defaults) {
    Json j = {{"name", node.GetName()}};
    if (defaults == nullptr || !node.IsActiveSelf()) {
        j["active"] = node.IsActiveSelf();
    }
    Json rect;
    JsonFieldWriter rectWriter(rect);
    RectLayout::From(node.GetRectTransform()).VisitFields(rectWriter);
    if (defaults != nullptr) {
        Json fresh;
        JsonFieldWriter freshWriter(fresh);
        RectLayout{}.VisitFields(freshWriter);
        LeaveOutDefaults(rect, fresh);
    }
    if (defaults == nullptr || !rect.empty()) {
        j["rect"] = std::move(rect);
    }
    Json components = Json::array();
    for (const auto& component : node.GetComponents().subspan(1)) {
        if (component->IsDestroyed()) {
            continue;
        }
        Json fields = DumpFields(*component, &node, &top, resources);
        if (std::unique_ptr<Component> fresh =
                defaults != nullptr ? defaults->Create(component->TypeName()) : nullptr) {
            const Json freshFields = DumpFields(*fresh, nullptr, nullptr, resources);
            const ElementDefaults elements(*fresh, resources);
            LeaveOutDefaults(fields, freshFields, &elements);
        }
        Json c = {{"type", component->TypeName()}};
        c.update(fields);
        components.push_back(std::move(c));
    }
    if (defaults == nullptr || !components.empty()) {
        j["components"] = std::move(components);
    }
    Json children = Json::array();
    for (std::size_t i = 0; i < node.GetChildCount(); ++i) {
        children.push_back(DumpNode(node.GetChild(i), top, resources, defaults));
    }
    if (defaults == nullptr || !children.empty()) {
        j["children"] = std::move(children);
    }
    return j;
}

// A value on one line, with a space after each comma and colon, as a person writes it.
std::string OneLine(const Json& j) {
    if (!j.is_structured()) {
        return j.dump();
    }
    std::string out = j.is_object() ? "{" : "[";
    for (auto it = j.begin(); it != j.end(); ++it) {
        out += it == j.begin() ? "" : ", ";
        if (j.is_object()) {
            out += Json(it.key()).dump() + ": ";
        }
        out += OneLine(*it);
    }
    return out + (j.is_object() ? "}" : "]");
}

// Scene-file layout for people: a value that fits in the line's remaining width stays on one line (a
// vector, a short component), anything longer opens one line per member or element.
void WriteReadable(const Json& j, std::size_t indent, std::string& out) {
    constexpr std::size_t kWidth = 110;
    std::string flat = OneLine(j);
    if (flat.size() + indent <= kWidth || !j.is_structured() || j.empty()) {
        out += flat;
        return;
    }
    const std::string pad(indent + 2, ' ');
    out += j.is_object() ? "{\n" : "[\n";
    for (auto it = j.begin(); it != j.end(); ++it) {
        out += it == j.begin() ? "" : ",\n";
        out += pad;
        if (j.is_object()) {
            out += Json(it.key()).dump() + ": ";
        }
        WriteReadable(*it, indent + 2, out);
    }
    out += '\n';
    out.append(indent, ' ');
    out += j.is_object() ? '}' : ']';
}

std::string Readable(const Json& j) {
    std::string out;
    WriteReadable(j, 0, out);
    return out;
}

} // namespace

std::string DumpTree(const Node& node, const Resources* resources, const ComponentRegistry* defaults) {
    return Readable(DumpNode(node, node, resources, defaults));
}

std::string DumpSceneFile(const Node& sceneRoot, const Resources* resources,
                          const ComponentRegistry& defaults) {
    Json nodes = Json::array();
    for (std::size_t i = 0; i < sceneRoot.GetChildCount(); ++i) {
        nodes.push_back(DumpNode(sceneRoot.GetChild(i), sceneRoot.GetChild(i), resources, &defaults));
    }
    return Readable(Json{{"nodes", std::move(nodes)}});
}

} // namespace platform
