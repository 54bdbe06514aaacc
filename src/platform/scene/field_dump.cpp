/*
 * Turns a node tree into indented JSON text. DumpTree hands the root to DumpNode, which builds one
 * object per node and calls itself for the children. Field values reach the JSON through visitors:
 * the layout through RectLayout, the components through DumpWriter. Json keeps keys in insertion
 * order, so the order of the statements in DumpNode is the order in the output.
 */
#include "platform/scene/field_dump.hpp"

#include "platform/core/node.hpp"
#include "platform/io/json_fields.hpp"
#include "platform/media/audio.hpp"
#include "platform/media/sprite.hpp"
#include "platform/media/texture.hpp"
#include "platform/scene/rect_layout.hpp"
#include "platform/scene/resources.hpp"

namespace platform {
namespace {

using Json = nlohmann::ordered_json;

// Adds to the plain field writer the kinds that point at something else: they are written as a
// path or name, and as null when empty.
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

    const Resources* m_resources;
};

Json DumpNode(const Node& node, const Resources* resources) {
    Json j = {{"name", node.GetName()}, {"active", node.IsActiveSelf()}};
    RectLayout layout = RectLayout::From(node.GetRectTransform());
    // The layout is written before further keys are added to `j`, because adding a key to an
    // ordered object can move the values it already holds.
    JsonFieldWriter rectWriter(j["rect"]);
    layout.VisitFields(rectWriter);
    Json components = Json::array();
    // The first component is the RectTransform, already written as "rect".
    for (const auto& component : node.GetComponents().subspan(1)) {
        if (component->IsDestroyed()) {
            continue;
        }
        Json c = {{"type", component->TypeName()}};
        DumpWriter writer(c, resources);
        component->VisitFields(writer);
        components.push_back(std::move(c));
    }
    j["components"] = std::move(components);
    Json children = Json::array();
    for (std::size_t i = 0; i < node.GetChildCount(); ++i) {
        children.push_back(DumpNode(node.GetChild(i), resources));
    }
    j["children"] = std::move(children);
    return j;
}

} // namespace

std::string DumpTree(const Node& node, const Resources* resources) {
    return DumpNode(node, resources).dump(2);
}

} // namespace platform
