/*
 * Turns JSON text into node trees in two passes. The first creates nodes, rects and empty
 * components and queues each component's JSON; the second fills the component fields, so a
 * reference may name a node that stands later in the file. The queue points into the parsed
 * document, which therefore has to stay alive until the second pass ends. Both passes add to one
 * error list, and the second runs only if the first left it empty. ReadBuildList stands apart and
 * parses a plain list of names.
 */
#include "platform/scene/scene_reader.hpp"

#include "platform/core/quoted.hpp"
#include "platform/io/json_fields.hpp"
#include "platform/scene/component_registry.hpp"
#include "platform/scene/rect_layout.hpp"
#include "platform/scene/resources.hpp"

#include <array>

namespace platform {
namespace {

using Json = nlohmann::ordered_json;

// Far deeper than any scene is drawn; a file nesting more is refused before building it could exhaust the
// stack (every walk over a tree recurses through its levels).
constexpr std::size_t kMaxNodeDepth = 64;

// Reads component fields, resolving references against the file's top node, templates through the
// context and resources through the runtime's resources.
class SceneFieldReader final : public JsonFieldReader {
public:
    // A reference never resolves to `transient`, a holder that is gone once reading ends.
    SceneFieldReader(const Json& object, Node& top, const Node* transient, const SceneReadContext& context)
        : JsonFieldReader(object, true), m_top(top), m_transient(transient), m_context(context) {}

    // A missing key leaves the field as it was, while an explicit null clears it. A reference that
    // cannot be resolved is recorded and also leaves the old value.
    void Visit(std::string_view name, Node*& value) override {
        const Json* j = Find(name);
        if (j == nullptr) {
            return;
        }
        if (j->is_null()) {
            value = nullptr;
        } else if (Node* node = ResolveNode(name, *j)) {
            value = node;
        }
    }

    // Finds the component on the referenced node, by type name if the JSON gives one. Without a
    // name, the first component the field accepts wins: on a node holding A then B, a field that
    // takes only B refuses A and keeps B.
    void Visit(std::string_view name, ComponentRef& value) override {
        const Json* j = Find(name);
        if (j == nullptr) {
            return;
        }
        if (j->is_null()) {
            value.Set(nullptr);
            return;
        }
        Node* node = ResolveNode(name, *j);
        if (node == nullptr) {
            return;
        }
        // Null here means that no type was asked for, which the loop and the last message both
        // test.
        const Json* type = j->contains("component") ? &(*j)["component"] : nullptr;
        if (type != nullptr && !type->is_string()) {
            Trail().Fail(name, "\"component\" must be a type name");
            return;
        }
        for (const auto& component : node->GetComponents()) {
            if (type != nullptr && component->TypeName() != type->get<std::string>()) {
                continue;
            }
            // Set doubles as the test of kind: it returns false when the field cannot hold this
            // component.
            if (value.Set(component.get())) {
                return;
            }
            // A refusal is an error only when the type was named; otherwise the loop goes on to
            // the next component.
            if (type != nullptr) {
                Trail().Fail(name, "component " + Quoted(type->get<std::string>()) + " of " +
                                       Quoted(node->GetPath()) + " is not the kind this field holds");
                return;
            }
        }
        Trail().Fail(name, "node " + Quoted(node->GetPath()) + " has no " +
                               (type != nullptr ? "component " + Quoted(type->get<std::string>())
                                                : std::string("component of the kind this field holds")));
    }

    // Loads the template during the second pass, so a load that fails is reported against the
    // field that asked for it.
    void Visit(std::string_view name, Template& value) override {
        const Json* j = Find(name);
        if (j == nullptr) {
            return;
        }
        if (j->is_null()) {
            value = {};
            return;
        }
        if (!j->is_object() || !j->contains("template") || !(*j)["template"].is_string()) {
            Trail().Fail(name, "expected {\"template\": name} or null");
            return;
        }
        Result<Template> loaded = m_context.loadTemplate((*j)["template"].get<std::string>());
        if (!loaded) {
            Trail().Fail(name, loaded.ErrorMessage());
            return;
        }
        value = std::move(loaded).Value();
    }

    // The prefix states the kind of resource, so a "texture:" string in a sprite field is refused
    // before anything is loaded. The texture and audio overloads work the same way.
    void Visit(std::string_view name, std::shared_ptr<Sprite>& value) override {
        ReadResource(name, "sprite:", value,
                     [this](std::string_view p) { return m_context.resources.LoadSprite(p); });
    }
    void Visit(std::string_view name, std::shared_ptr<Texture>& value) override {
        ReadResource(name, "texture:", value,
                     [this](std::string_view p) { return m_context.resources.LoadTexture(p); });
    }
    void Visit(std::string_view name, std::shared_ptr<AudioClip>& value) override {
        ReadResource(name, "audio:", value,
                     [this](std::string_view p) { return m_context.resources.LoadAudioClip(p); });
    }
    using JsonFieldReader::Visit;

private:
    // Records the failure itself before returning null, so callers just return and must not report
    // it again.
    Node* ResolveNode(std::string_view name, const Json& j) {
        if (!j.is_object() || !j.contains("node") || !j["node"].is_string()) {
            Trail().Fail(name, "expected {\"node\": path} or null");
            return nullptr;
        }
        const std::string path = j["node"].get<std::string>();
        Node* node = m_top.Find(path);
        // The holder counts as not found: it is destroyed when ReadTemplateFile returns, and a
        // field pointing to it would dangle.
        if (node == nullptr || node == m_transient) {
            Trail().Fail(name, "no node at " + Quoted(path));
            return nullptr;
        }
        return node;
    }

    // Checks the prefix, cuts it off and hands the rest to load. With the prefix "sprite:", 7
    // characters long, "sprite:ui/frame" loads "ui/frame". The field changes only on null or after
    // a successful load.
    template <class T, class Load>
    void ReadResource(std::string_view name, std::string_view prefix, std::shared_ptr<T>& value, Load load) {
        const Json* j = Find(name);
        if (j == nullptr) {
            return;
        }
        if (j->is_null()) {
            value = nullptr;
            return;
        }
        if (!j->is_string() || !j->get<std::string>().starts_with(prefix)) {
            Trail().Fail(name, "expected \"" + std::string(prefix) + "path\" or null");
            return;
        }
        const std::string path = j->get<std::string>().substr(prefix.size());
        auto loaded = load(path);
        if (!loaded) {
            Trail().Fail(name, loaded.ErrorMessage());
            return;
        }
        value = std::move(loaded).Value();
    }

    Node& m_top;
    // Null while a scene is read; the comparison in ResolveNode then rules nothing out, as a null
    // node has been caught before it.
    const Node* m_transient;
    const SceneReadContext& m_context;
};

// Holds the state of reading one file. Errors and pending fields pile up and are not cleared, so
// each file needs a new builder. BuildNode has to finish for the whole file before ReadFields
// runs, and both the document and the tree must outlive that call.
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

    // Makes the node, its layout, its empty components and its children under parent; depth 1 is the top.
    void BuildNode(const Json& j, Node& parent, const std::string& parentPath, std::size_t index,
                   std::size_t depth) {
        // A node without a usable name is reported by its position instead: the entry at index 2
        // under "Canvas" becomes "Canvas/#2", and at the top level just "#2".
        const std::string fallback =
            (parentPath.empty() ? "" : parentPath + "/") + "#" + std::to_string(index);
        if (!j.is_object()) {
            Fail(fallback, "", "a node must be an object");
            return;
        }
        if (!j.contains("name") || !j["name"].is_string()) {
            Fail(fallback, "name", "every node needs a name (a string)");
            return;
        }
        // From here on the node exists even if one of its keys fails. An entry refused above adds
        // no node and its children are not visited, but its siblings are still checked.
        Node& node = parent.CreateChild(j["name"].get<std::string>());
        // Built from the names in the file rather than asked of the node, which keeps the scene
        // root or template holder above the top level out of the messages.
        const std::string path = (parentPath.empty() ? "" : parentPath + "/") + node.GetName();
        // ordered_json keeps the keys in file order, so components are attached and children
        // created in the order they are written.
        for (const auto& [key, value] : j.items()) {
            if (key == "name") {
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
                ForEachElement(value, path, key,
                               [&](const Json& c, std::size_t i) { BuildComponent(c, node, path, i); });
            } else if (key == "children" && depth >= kMaxNodeDepth && !value.empty()) {
                // A node at depth 64 may still carry an empty list; a child of it would sit at
                // depth 65 and is refused without being built.
                Fail(path, key, "nodes nest deeper than " + std::to_string(kMaxNodeDepth) + " levels");
            } else if (key == "children") {
                ForEachElement(value, path, key,
                               [&](const Json& c, std::size_t i) { BuildNode(c, node, path, i, depth + 1); });
            } else {
                // Unknown keys are errors, so a misspelled "children" cannot silently drop a whole
                // subtree.
                Fail(path, key, "unknown key");
            }
        }
    }

    // Reads every component's fields, once the whole file's nodes exist. References resolve below top; with
    // topIsHolder, top itself is only scaffolding for the reading and never a target.
    void ReadFields(Node& top, bool topIsHolder) {
        // "type" was used up in the first pass but lies in the same object as the component's
        // fields, so the reader is told of it as a reserved key.
        static constexpr std::array<std::string_view, 1> reserved{"type"};
        for (const PendingFields& pending : m_pending) {
            // A new reader for each component keeps its error trail separate, so the errors below
            // can be tied to the right node and type.
            SceneFieldReader reader(*pending.object, top, topIsHolder ? &top : nullptr, m_context);
            reader.ReadFields(*pending.component, reserved);
            const std::string type(pending.component->TypeName());
            for (const std::string& error : reader.GetTrail().GetErrors()) {
                // Puts the type before the field's own error: for a component of type "Button",
                // the text after "key " starts with "Button.".
                m_errors.push_back(Prefix(pending.nodePath).append(type).append(".").append(error));
            }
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

    // Reads the rect in the first pass with a plain JsonFieldReader, as it does not have to wait
    // for other nodes. The layout is applied even after field errors, because a recorded error
    // makes the whole read fail anyway.
    void ReadRect(const Json& j, Node& node, const std::string& path) {
        if (!j.is_object()) {
            Fail(path, "rect", "expected an object");
            return;
        }
        RectLayout layout;
        JsonFieldReader reader(j, true);
        reader.ReadFields(layout);
        for (const std::string& error : reader.GetTrail().GetErrors()) {
            m_errors.push_back(Prefix(path) + "rect." + error);
        }
        layout.ApplyTo(node.GetRectTransform());
    }

    // Creates the component without its fields and queues them for ReadFields. Errors name the
    // entry by its position counted from 0, as in "components[0]".
    void BuildComponent(const Json& j, Node& node, const std::string& path, std::size_t index) {
        const std::string key = "components[" + std::to_string(index) + "]";
        if (!j.is_object() || !j.contains("type") || !j["type"].is_string()) {
            Fail(path, key, "a component must be an object with a \"type\" name");
            return;
        }
        const std::string type = j["type"].get<std::string>();
        std::unique_ptr<Component> component = m_context.registry.Create(type);
        if (component == nullptr) {
            Fail(path, key + ".type", "unknown component type " + Quoted(type));
            return;
        }
        // The component is moved into the node, and the queue keeps only the address of the
        // reference that comes back.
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
    // A reference, not a copy: the queued pointers lead into parsed, which lives until this
    // function returns.
    const Json& root = parsed.Value();
    if (!root.is_object() || !root.contains("nodes")) {
        return Error{std::string(file) + ": a scene is {\"nodes\": [...]}"};
    }
    // Stray top-level keys are recorded without stopping, so they are reported together with the
    // errors in the nodes.
    for (const auto& [key, value] : root.items()) {
        if (key != "nodes") {
            builder.Fail("", key, "unknown key");
        }
    }
    builder.ForEachElement(root["nodes"], "", "nodes",
                           [&](const Json& n, std::size_t i) { builder.BuildNode(n, top, "", i, 1); });
    // After a failed first pass some nodes may be absent, and references to them would only add
    // misleading follow-up errors.
    if (!builder.Failed()) {
        builder.ReadFields(top, false);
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
