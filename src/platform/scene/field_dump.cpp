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

class DumpWriter final : public JsonFieldWriter {
public:
    DumpWriter(Json& object, const Resources* resources) : JsonFieldWriter(object), m_resources(resources) {}

    void Visit(std::string_view name, Node*& value) override {
        Put(name, value != nullptr ? Json{{"node", value->GetPath()}} : Json(nullptr));
    }
    void Visit(std::string_view name, ComponentRef& value) override {
        const Component* c = value.Get();
        Put(name, c != nullptr ? Json{{"node", c->GetNode().GetPath()}, {"component", c->TypeName()}}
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
    void PutResource(std::string_view name, std::string_view prefix, const void* resource,
                     const std::string& own) {
        if (resource == nullptr) {
            Put(name, nullptr);
            return;
        }
        const std::string path = m_resources != nullptr ? m_resources->PathOf(resource) : std::string();
        Put(name, std::string(prefix) + (path.empty() ? own : path));
    }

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

Json DumpFields(Component& component, const Resources* resources) {
    Json fields;
    DumpWriter writer(fields, resources);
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
        Json fields = DumpFields(*component, resources);
        if (std::unique_ptr<Component> fresh =
                defaults != nullptr ? defaults->Create(component->TypeName()) : nullptr) {
            LeaveOutDefaults(fields, DumpFields(*fresh, resources));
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

} // namespace

std::string DumpTree(const Node& node, const Resources* resources, const ComponentRegistry* defaults) {
    return DumpNode(node, resources, defaults).dump(2);
}

std::string DumpSceneFile(const Node& sceneRoot, const Resources* resources,
                          const ComponentRegistry& defaults) {
    Json nodes = Json::array();
    for (std::size_t i = 0; i < sceneRoot.GetChildCount(); ++i) {
        nodes.push_back(DumpNode(sceneRoot.GetChild(i), resources, &defaults));
    }
    return Json{{"nodes", std::move(nodes)}}.dump(2);
}

} // namespace platform
