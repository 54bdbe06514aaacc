#include "platform/scene/field_dump.hpp"

#include "platform/core/node.hpp"
#include "platform/io/json_fields.hpp"
#include "platform/media/audio.hpp"
#include "platform/media/sprite.hpp"
#include "platform/media/texture.hpp"
#include "platform/scene/component_registry.hpp"
#include "platform/scene/rect_layout.hpp"
#include "platform/scene/resources.hpp"

namespace platform {
namespace {

using Json = nlohmann::ordered_json;

// Writes a component's fields; a reference to its holder or below it is written relative to the holder.
class DumpWriter final : public JsonFieldWriter {
public:
    DumpWriter(Json& object, const Node* holder, const Resources* resources)
        : JsonFieldWriter(object), m_holder(holder), m_resources(resources) {}

    void Visit(std::string_view name, Node*& value) override {
        Put(name, value != nullptr ? Json{{"node", PathTo(*value)}} : Json(nullptr));
    }
    void Visit(std::string_view name, ComponentRef& value) override {
        const Component* c = value.Get();
        Put(name, c != nullptr ? Json{{"node", PathTo(c->GetNode())}, {"component", c->TypeName()}}
                               : Json(nullptr));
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
        if (m_holder == nullptr || !(&target == m_holder || target.IsDescendantOf(*m_holder))) {
            return target.GetPath();
        }
        std::string relative(1, '.');
        relative += target.GetPath().substr(m_holder->GetPath().size());
        return relative;
    }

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
    const Resources* m_resources;
};

// Leaves out the members of `dumped` that are the same in `defaults`.
void LeaveOutDefaults(Json& dumped, const Json& defaults) {
    for (const auto& [key, value] : defaults.items()) {
        if (auto it = dumped.find(key); it != dumped.end() && *it == value) {
            dumped.erase(it);
        }
    }
}

// A fresh component, on no node yet, has no holder.
Json DumpFields(Component& component, const Node* holder, const Resources* resources) {
    Json fields;
    DumpWriter writer(fields, holder, resources);
    component.VisitFields(writer);
    return fields;
}

Json DumpNode(const Node& node, const Resources* resources, const ComponentRegistry* defaults) {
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
        Json fields = DumpFields(*component, &node, resources);
        if (std::unique_ptr<Component> fresh =
                defaults != nullptr ? defaults->Create(component->TypeName()) : nullptr) {
            LeaveOutDefaults(fields, DumpFields(*fresh, nullptr, resources));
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
        children.push_back(DumpNode(node.GetChild(i), resources, defaults));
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
    return Readable(DumpNode(node, resources, defaults));
}

std::string DumpSceneFile(const Node& sceneRoot, const Resources* resources,
                          const ComponentRegistry& defaults) {
    Json nodes = Json::array();
    for (std::size_t i = 0; i < sceneRoot.GetChildCount(); ++i) {
        nodes.push_back(DumpNode(sceneRoot.GetChild(i), resources, &defaults));
    }
    return Readable(Json{{"nodes", std::move(nodes)}});
}

} // namespace platform
