#pragma once

#include "platform/io/json_fields.hpp"

#include <string_view>

namespace platform {

class Node;
struct SceneReadContext;

// Reads a component's fields from a scene or template file, resolving node and component references,
// templates through the context and resources through the runtime's resources. A reference path is
// absolute, names from the file's top node, or relative to the node holding the component when it starts
// with `.` (the node itself) or `..` (its parent): `./Head`, `../Row/Lamp`. A list written as an object
// changes only the elements it names by index (`{"1": {"m_id": "b"}}`) of the list the field holds, as an
// instance changes its template's.
class SceneFieldReader final : public JsonFieldReader {
public:
    // A reference never resolves to `transient`, a holder that is gone once reading ends.
    SceneFieldReader(const nlohmann::ordered_json& object, Node& top, Node& holder, const Node* transient,
                     const SceneReadContext& context)
        : JsonFieldReader(object, true), m_top(top), m_holder(holder), m_transient(transient),
          m_context(context) {}

    void Visit(std::string_view name, Node*& value) override;
    void Visit(std::string_view name, ComponentRef& value) override;
    void Visit(std::string_view name, Template& value) override;
    void Visit(std::string_view name, std::shared_ptr<Sprite>& value) override;
    void Visit(std::string_view name, std::shared_ptr<Texture>& value) override;
    void Visit(std::string_view name, std::shared_ptr<AudioClip>& value) override;
    void VisitList(std::string_view name, ListRef& list) override;
    using JsonFieldReader::Visit;

private:
    Node* ResolveNode(std::string_view name, const nlohmann::ordered_json& j);
    template <class T, class Load>
    void ReadResource(std::string_view name, std::string_view prefix, std::shared_ptr<T>& value, Load load);

    Node& m_top;
    Node& m_holder;
    const Node* m_transient;
    const SceneReadContext& m_context;
};

// The node a reference path names, seen from `holder` for a relative path and from `top` otherwise; null
// when there is none.
Node* FindReferenced(std::string_view path, Node& top, Node& holder);

} // namespace platform
