/*
 * Turns the JSON values of a component's fields into live pointers and handles: nodes, components,
 * templates, resources and list elements. Each visit looks its key up first and leaves the field
 * untouched when the key is absent, so a value the field already holds survives; an explicit null
 * clears a reference or resource. Node and component fields share ResolveNode, which relies on
 * FindReferenced, so the nodes must be built before fields are read. Problems go to the trail
 * under the field's name instead of stopping the read.
 */
#include "platform/scene/scene_field_reader.hpp"

#include "platform/core/node.hpp"
#include "platform/core/quoted.hpp"
#include "platform/scene/resources.hpp"
#include "platform/scene/scene_reader.hpp"

#include <algorithm>
#include <optional>

namespace platform {

using Json = nlohmann::ordered_json;

// A leading dot alone does not make a path relative: ".x" is looked up from top like any other
// name.
Node* FindReferenced(std::string_view path, Node& top, Node& holder) {
    const bool relative = path == "." || path == ".." || path.starts_with("./") || path.starts_with("../");
    if (!relative) {
        return top.Find(path);
    }
    Node* current = &holder;
    // Consumes one step per pass. For "../Row/Lamp" it goes to the holder's parent, then to Row
    // below that, then to Lamp; a missing parent or child makes current null, which ends the loop
    // and is the result.
    while (current != nullptr && !path.empty()) {
        const std::size_t slash = path.find('/');
        // Without a slash, find gives npos and substr takes the whole rest as the last step.
        const std::string_view step = path.substr(0, slash);
        path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
        if (step == "..") {
            current = current->GetParent();
        } else if (step != ".") {
            current = current->Find(step);
        }
    }
    return current;
}

void SceneFieldReader::Visit(std::string_view name, Node*& value) {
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

// With a "component" key, the first component of that type decides the outcome, and a refusal by
// Set is an error. Without one, the components are offered in order and the first that Set accepts
// is kept.
void SceneFieldReader::Visit(std::string_view name, ComponentRef& value) {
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
    const Json* type = j->contains("component") ? &(*j)["component"] : nullptr;
    if (type != nullptr && !type->is_string()) {
        Trail().Fail(name, "\"component\" must be a type name");
        return;
    }
    for (const auto& component : node->GetComponents()) {
        if (type != nullptr && component->TypeName() != type->get<std::string>()) {
            continue;
        }
        if (value.Set(component.get())) {
            return;
        }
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

void SceneFieldReader::Visit(std::string_view name, Template& value) {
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

void SceneFieldReader::Visit(std::string_view name, std::shared_ptr<Sprite>& value) {
    ReadResource(name, "sprite:", value,
                 [this](std::string_view p) { return m_context.resources.LoadSprite(p); });
}
void SceneFieldReader::Visit(std::string_view name, std::shared_ptr<Texture>& value) {
    ReadResource(name, "texture:", value,
                 [this](std::string_view p) { return m_context.resources.LoadTexture(p); });
}
void SceneFieldReader::Visit(std::string_view name, std::shared_ptr<AudioClip>& value) {
    ReadResource(name, "audio:", value,
                 [this](std::string_view p) { return m_context.resources.LoadAudioClip(p); });
}

namespace {

// A list element's index written as a member name: decimal digits, no sign, no leading zero.
std::optional<std::size_t> ElementIndex(const std::string& key) {
    // Nine digits reach at most 999999999, which fits even a 32-bit unsigned long, so std::stoul
    // below cannot throw for range.
    constexpr std::size_t kMaxDigits = 9;
    const bool digits = !key.empty() && key.size() <= kMaxDigits &&
                        std::all_of(key.begin(), key.end(), [](char c) { return c >= '0' && c <= '9'; });
    // "0" passes but "01" does not, so each index has a single spelling.
    if (!digits || (key.size() > 1 && key.front() == '0')) {
        return std::nullopt;
    }
    return static_cast<std::size_t>(std::stoul(key));
}

} // namespace

void SceneFieldReader::VisitList(std::string_view name, ListRef& list) {
    const Json* j = Find(name);
    if (j == nullptr) {
        return;
    }
    if (!j->is_object()) {
        ReadList(name, *j, list);
        return;
    }
    for (const auto& [key, element] : j->items()) {
        const std::optional<std::size_t> index = ElementIndex(key);
        if (!index) {
            // A bad key is reported and the loop goes on, so the other entries are still applied.
            Trail().Fail(name, Quoted(key) + " is not an element's index");
        } else if (*index >= list.Size()) {
            // Changing by index never grows the list: with two elements, "1" is read and "2" is
            // reported.
            Trail().Fail(name,
                         "no element " + key + " to change: the list has " + std::to_string(list.Size()));
        } else {
            ReadElement(name, element, list, *index);
        }
    }
}

Node* SceneFieldReader::ResolveNode(std::string_view name, const Json& j) {
    if (!j.is_object() || !j.contains("node") || !j["node"].is_string()) {
        Trail().Fail(name, "expected {\"node\": path} or null");
        return nullptr;
    }
    const std::string path = j["node"].get<std::string>();
    Node* node = FindReferenced(path, m_top, m_holder);
    // Only the transient node itself is refused. From a template's top node, ".." lands on that
    // temporary holder and is reported as not found.
    if (node == nullptr || node == m_transient) {
        Trail().Fail(name, "no node at " + Quoted(path));
        return nullptr;
    }
    return node;
}

// The prefix ties the string to the field's kind, so a "texture:" value in a sprite field is an
// error. The rest goes to load: "audio:a/b" asks for "a/b". When loading fails, the field keeps
// its earlier value.
template <class T, class Load>
void SceneFieldReader::ReadResource(std::string_view name, std::string_view prefix, std::shared_ptr<T>& value,
                                    Load load) {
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

} // namespace platform
