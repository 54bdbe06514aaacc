#include "platform/scene/object_names.hpp"

#include "platform/core/component.hpp"
#include "platform/core/fields.hpp"
#include "platform/core/node.hpp"
#include "platform/io/json_fields.hpp"

#include <algorithm>

namespace platform {
namespace {

constexpr std::string_view kThisObject = ".";

// The node of the object a component on `node` belongs to, or null when none is at or above it.
const Node* ObjectOf(const Node& node) {
    for (const Node* n = &node; n != nullptr; n = n->GetParent()) {
        const auto components = n->GetComponents();
        if (std::any_of(components.begin(), components.end(),
                        [](const std::unique_ptr<Component>& c) { return c->IsObjectRoot(); })) {
            return n;
        }
    }
    return nullptr;
}

// Walks every field of a component, records and list elements too, and names the object in its
// object-name fields; every other field is passed over.
class ObjectNamer final : public PassingFieldVisitor {
public:
    explicit ObjectNamer(const Node* object) : m_object(object) {}

    // The keys of the fields holding a "." that names nothing.
    const std::vector<std::string>& Unnamed() const { return m_unnamed; }

    void VisitObjectName(std::string_view name, std::string& value) override {
        if (value != kThisObject) {
            return;
        }
        if (m_object == nullptr) {
            m_unnamed.push_back(m_trail.PathOf(name));
            return;
        }
        value = m_object->GetName();
    }
    void VisitRecord(std::string_view name, RecordRef& record) override {
        const std::size_t mark = m_trail.Enter(name);
        record.VisitFields(*this);
        m_trail.Leave(mark);
    }
    void VisitList(std::string_view name, ListRef& list) override {
        for (std::size_t i = 0; i < list.Size(); ++i) {
            const std::size_t mark = m_trail.EnterElement(name, i);
            list.VisitElement(*this, i);
            m_trail.Leave(mark);
        }
    }

private:
    const Node* m_object;
    JsonFieldTrail m_trail;
    std::vector<std::string> m_unnamed;
};

} // namespace

std::vector<ObjectNameProblem> NameObjects(Node& subtree) {
    std::vector<ObjectNameProblem> problems;
    subtree.ForEachDepthFirst([&problems](Node& node) {
        const Node* object = ObjectOf(node);
        for (const auto& component : node.GetComponents()) {
            ObjectNamer namer(object);
            component->VisitFields(namer);
            for (const std::string& key : namer.Unnamed()) {
                problems.push_back({component.get(), key,
                                    "\".\" names the component's object, but no node at or above it is one"});
            }
        }
    });
    return problems;
}

} // namespace platform
