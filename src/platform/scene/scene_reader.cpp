#include "platform/scene/scene_reader.hpp"

#include "platform/core/quoted.hpp"
#include "platform/io/json_fields.hpp"
#include "platform/scene/component_registry.hpp"
#include "platform/scene/node_copy.hpp"
#include "platform/scene/object_names.hpp"
#include "platform/scene/rect_layout.hpp"
#include "platform/scene/resources.hpp"
#include "platform/scene/scene_field_reader.hpp"
#include "platform/scene/template.hpp"

#include <algorithm>
#include <array>

namespace platform {
namespace {

using Json = nlohmann::ordered_json;

// Far deeper than any scene is drawn; a file nesting more is refused before building it could exhaust the
// stack (every walk over a tree recurses through its levels).
constexpr std::size_t kMaxNodeDepth = 64;

class SceneBuilder {
public:
    SceneBuilder(std::string_view file, const SceneReadContext& context) : m_file(file), m_context(context) {}

    // Turns the JSON library's exception into an Error that names the file. This error is returned
    // directly and does not enter the list that Outcome reports.
    Result<Json> Parse(std::string_view text) {
        try {
            return Json::parse(text);
        } catch (const Json::exception& e) {
            return Error{m_file + ": not valid JSON: " + e.what()};
        }
    }

    // Makes the node (or, for {"instance": name}, a copy of that template), its layout, its empty components
    // and its children under parent; depth 1 is the top.
    void BuildNode(const Json& j, Node& parent, const std::string& parentPath, std::size_t index,
                   std::size_t depth) {
        const std::string fallback =
            (parentPath.empty() ? "" : parentPath + "/") + "#" + std::to_string(index);
        if (!j.is_object()) {
            Fail(fallback, "", "a node must be an object");
            return;
        }
        const bool instance = j.contains("instance");
        if (!instance && (!j.contains("name") || !j["name"].is_string())) {
            Fail(fallback, "name", "every node needs a name (a string)");
            return;
        }
        if (j.contains("name") && !j["name"].is_string()) {
            Fail(fallback, "name", "a node's name is a string");
            return;
        }
        Node* node = instance ? Instantiate(j["instance"], parent, fallback)
                              : &parent.CreateChild(j["name"].get<std::string>());
        if (node == nullptr) {
            return;
        }
        if (j.contains("name")) {
            node->SetName(j["name"].get<std::string>());
        }
        ApplyKeys(j, *node, (parentPath.empty() ? "" : parentPath + "/") + node->GetName(), depth, instance);
    }

    // Reads every component's fields, once    // Reads every component's fields, once the whole file's nodes
    // exist. References resolve below top; with topIsHolder, top itself is only scaffolding for the reading
    // and never a target.
    void ReadFields(Node& top, bool topIsHolder) {
        static constexpr std::array<std::string_view, 1> reserved{"type"};
        for (const PendingFields& pending : m_pending) {
            SceneFieldReader reader(*pending.object, top, pending.component->GetNode(),
                                    topIsHolder ? &top : nullptr, m_context);
            reader.ReadFields(*pending.component, reserved);
            const std::string type(pending.component->TypeName());
            for (const std::string& error : reader.GetTrail().GetErrors()) {
                m_errors.push_back(Prefix(pending.nodePath).append(type).append(".").append(error));
            }
        }
    }

    // Names the objects the file's "." stand for, once every node has its final name and its fields.
    void NameObjects(Node& top) {
        for (const ObjectNameProblem& problem : platform::NameObjects(top)) {
            Fail(problem.component->GetNode().GetPath(),
                 std::string(problem.component->TypeName()) + "." + problem.key, problem.what);
        }
    }

    // Joins the errors with line breaks between them and none at the end, so two errors give
    // exactly two lines.
    Result<void> Outcome() const {
        if (m_errors.empty()) {
            return {};
        }
        std::string message;
        for (const std::string& e : m_errors) {
            message += (message.empty() ? "" : "\n") + e;
        }
        return Error{message};
    }
    bool Failed() const { return !m_errors.empty(); }
    void Fail(const std::string& nodePath, std::string_view key, std::string_view what) {
        m_errors.push_back(Prefix(nodePath) + std::string(key) + ": " + std::string(what));
    }
    // Hands f references to the elements inside the document, not copies. BuildComponent depends
    // on this, as it stores the address of the element it gets.
    template <class F>
    void ForEachElement(const Json& j, const std::string& path, std::string_view key, F&& f) {
        if (!j.is_array()) {
            Fail(path, key, "expected a list");
            return;
        }
        for (std::size_t i = 0; i < j.size(); ++i) {
            f(j[i], i);
        }
    }

private:
    // Both pointers are borrowed: object points into the parsed document and component into the
    // tree being built. The path is a copy kept for error messages.
    struct PendingFields {
        const Json* object;
        Component* component;
        std::string nodePath;
    };

    std::string Prefix(const std::string& nodePath) const {
        return m_file + ": node " + Quoted(nodePath) + ": key ";
    }

    // A copy of the named template under parent, or null (and an error) when it cannot be had.
    Node* Instantiate(const Json& name, Node& parent, const std::string& path) {
        if (!name.is_string()) {
            Fail(path, "instance", "expected a template name");
            return nullptr;
        }
        Result<Template> loaded = m_context.loadTemplate(name.get<std::string>());
        if (!loaded) {
            Fail(path, "instance", loaded.ErrorMessage());
            return nullptr;
        }
        NodeCopy copy = CopyTree(*loaded.Value().data->prototype, m_context.registry);
        for (const std::string& type : copy.skippedTypes) {
            Fail(path, "instance", "component type " + Quoted(type) + " is not registered");
        }
        return &parent.AdoptChild(std::move(copy.root));
    }

    // Applies a node's keys other than its name. On a node copied from a template (fromTemplate) they
    // change what the copy holds: the rectangle's members given, components matched by type and index
    // among those of their type, children matched by name; the rest are added.
    void ApplyKeys(const Json& j, Node& node, const std::string& path, std::size_t depth, bool fromTemplate) {
        for (const auto& [key, value] : j.items()) {
            if (key == "name" || (key == "instance" && fromTemplate)) {
                continue;
            }
            if (key == "active") {
                if (value.is_boolean()) {
                    node.SetActive(value.get<bool>());
                } else {
                    Fail(path, key, "expected true or false");
                }
            } else if (key == "rect") {
                ReadRect(value, node, path);
            } else if (key == "components") {
                std::vector<std::string> types;
                ForEachElement(value, path, key, [&](const Json& c, std::size_t i) {
                    BuildComponent(c, node, path, i, types);
                });
            } else if (key == "children" && depth >= kMaxNodeDepth && !value.empty()) {
                Fail(path, key, "nodes nest deeper than " + std::to_string(kMaxNodeDepth) + " levels");
            } else if (key == "children") {
                const std::size_t inherited = fromTemplate ? node.GetChildCount() : 0;
                ForEachElement(value, path, key, [&](const Json& c, std::size_t i) {
                    if (Node* child = InheritedChild(c, node, inherited)) {
                        ApplyKeys(c, *child, path + "/" + child->GetName(), depth + 1, true);
                    } else {
                        BuildNode(c, node, path, i, depth + 1);
                    }
                });
            } else {
                Fail(path, key, "unknown key");
            }
        }
    }

    // The first of a node's first `count` children (those it has from its template) named as the entry `c`,
    // unless the entry is an instance of its own.
    static Node* InheritedChild(const Json& c, Node& node, std::size_t count) {
        if (!c.is_object() || c.contains("instance") || !c.contains("name") || !c["name"].is_string()) {
            return nullptr;
        }
        for (std::size_t i = 0; i < count; ++i) {
            if (node.GetChild(i).GetName() == c["name"].get<std::string>()) {
                return &node.GetChild(i);
            }
        }
        return nullptr;
    }

    void ReadRect(const Json& j, Node& node, const std::string& path) {
        if (!j.is_object()) {
            Fail(path, "rect", "expected an object");
            return;
        }
        RectLayout layout = RectLayout::From(node.GetRectTransform());
        JsonFieldReader reader(j, true);
        reader.ReadFields(layout);
        for (const std::string& error : reader.GetTrail().GetErrors()) {
            m_errors.push_back(Prefix(path) + "rect." + error);
        }
        layout.ApplyTo(node.GetRectTransform());
    }

    // The entry is the n-th of its type in the list (`types` holds the types of the entries before it); it
    // fills the node's n-th component of that type, made when the node has none.
    void BuildComponent(const Json& j, Node& node, const std::string& path, std::size_t index,
                        std::vector<std::string>& types) {
        const std::string key = "components[" + std::to_string(index) + "]";
        if (!j.is_object() || !j.contains("type") || !j["type"].is_string()) {
            Fail(path, key, "a component must be an object with a \"type\" name");
            return;
        }
        const std::string type = j["type"].get<std::string>();
        std::size_t nth = static_cast<std::size_t>(std::count(types.begin(), types.end(), type));
        types.push_back(type);
        for (const auto& existing : node.GetComponents().subspan(1)) {
            if (existing->TypeName() == type && nth-- == 0) {
                m_pending.push_back({&j, existing.get(), path});
                return;
            }
        }
        std::unique_ptr<Component> component = m_context.registry.Create(type);
        if (component == nullptr) {
            Fail(path, key + ".type", "unknown component type " + Quoted(type));
            return;
        }
        m_pending.push_back({&j, &node.AttachComponent(std::move(component), false), path});
    }

    std::string m_file;
    const SceneReadContext& m_context;
    std::vector<std::string> m_errors;
    std::vector<PendingFields> m_pending;
};

} // namespace

Result<void> ReadSceneFile(std::string_view text, std::string_view file, Node& top,
                           const SceneReadContext& context) {
    SceneBuilder builder(file, context);
    Result<Json> parsed = builder.Parse(text);
    if (!parsed) {
        return Error{parsed.ErrorMessage()};
    }
    const Json& root = parsed.Value();
    if (!root.is_object() || !root.contains("nodes")) {
        return Error{std::string(file) + ": a scene is {\"nodes\": [...]}"};
    }
    for (const auto& [key, value] : root.items()) {
        if (key != "nodes") {
            builder.Fail("", key, "unknown key");
        }
    }
    builder.ForEachElement(root["nodes"], "", "nodes",
                           [&](const Json& n, std::size_t i) { builder.BuildNode(n, top, "", i, 1); });
    if (!builder.Failed()) {
        builder.ReadFields(top, false);
    }
    if (!builder.Failed()) {
        builder.NameObjects(top);
    }
    return builder.Outcome();
}

Result<std::unique_ptr<Node>> ReadTemplateFile(std::string_view text, std::string_view file,
                                               const SceneReadContext& context) {
    SceneBuilder builder(file, context);
    Result<Json> parsed = builder.Parse(text);
    if (!parsed) {
        return Error{parsed.ErrorMessage()};
    }
    // BuildNode creates its node as a child of a parent, so the template's single node gets a
    // temporary one. Looking up paths from the holder also makes them start with that node's name.
    Node holder("TemplateHolder");
    builder.BuildNode(parsed.Value(), holder, "", 0, 1);
    if (!builder.Failed()) {
        builder.ReadFields(holder, true);
    }
    // Has to come before GetChild(0), because the holder has no child if the node was refused.
    if (Result<void> outcome = builder.Outcome(); !outcome) {
        return Error{outcome.ErrorMessage()};
    }
    // Detaching hands the tree to the caller; left in place, it would go down with the holder.
    return holder.GetChild(0).Detach();
}

Result<std::vector<std::string>> ReadBuildList(std::string_view text, std::string_view file) {
    // With exceptions switched off, malformed text yields a discarded value, so bad JSON and a
    // wrong shape end in the same message.
    const Json root = Json::parse(text, nullptr, false);
    if (root.is_discarded() || !root.is_object() || !root.contains("scenes") || !root["scenes"].is_array()) {
        return Error{std::string(file) + ": a build list is {\"scenes\": [names]}"};
    }
    std::vector<std::string> names;
    for (const Json& name : root["scenes"]) {
        if (!name.is_string()) {
            return Error{std::string(file) + ": scene names must be strings"};
        }
        // Order and duplicates are kept, since a name's position is its build index: in ["Menu",
        // "Game"], "Game" has index 1.
        names.push_back(name.get<std::string>());
    }
    return names;
}

} // namespace platform
