/*
 * Finds components whose required references are not met and marks them inert before they are
 * created. SettleRequiredRefs gathers the new components of a subtree, lets them resolve default
 * references, then visits their fields with a RequirementReader again and again until no further
 * component becomes inert. RequiredFieldKeys uses the same reader just to list the required names.
 * The reader depends on Require being called right before the visit of the field it announces.
 */
#include "platform/scene/required_refs.hpp"

#include "platform/core/fields.hpp"
#include "platform/core/log.hpp"
#include "platform/core/node.hpp"

#include <string>
#include <utility>
#include <vector>

namespace platform {
namespace {

// Reads what a component's required fields hold and, when asked, clears its optional references to inert
// components; every other field is passed over. Fields of nested records are named with their place, as scene
// files name them: "m_pages[1].m_slots".
class RequirementReader final : public FieldVisitor {
public:
    explicit RequirementReader(bool clearInert) : m_clearInert(clearInert) {}

    const std::vector<std::string>& Required() const { return m_required; }
    const std::vector<std::string>& Missing() const { return m_missing; }
    bool RequiresInert() const { return m_requiresInert; }

    // Sets the flag that the next visited field consumes, and records the full name, nested place
    // included, in m_required and, if missing, in m_missing too.
    void Require(std::string_view name, RefState state) override {
        m_nextIsRequired = true;
        m_required.push_back(m_prefix + std::string(name));
        if (state == RefState::Missing) {
            m_missing.push_back(m_required.back());
        } else if (state == RefState::Inert) {
            m_requiresInert = true;
        }
    }
    void Visit(std::string_view, ComponentRef& ref) override {
        const Component* target = ref.Get();
        // TakeRequired comes first so that the flag is consumed whatever the other conditions say.
        // A required reference is never cleared here; its inert target makes the owner inert
        // instead.
        if (!TakeRequired() && m_clearInert && target != nullptr && target->IsInert()) {
            ref.Set(nullptr);
        }
    }
    void VisitList(std::string_view name, ListRef& list) override {
        // A required list is judged as a whole by the state given to Require, so its elements are
        // not visited.
        if (TakeRequired()) {
            return;
        }
        const std::string outer = m_prefix;
        for (std::size_t i = 0; i < list.Size(); ++i) {
            // Built anew from `outer` for each element: with an empty `outer`, the second element
            // of "m_pages" gets "m_pages[1]".
            m_prefix = outer + std::string(name) + "[" + std::to_string(i) + "]";
            list.VisitElement(*this, i);
        }
        m_prefix = outer;
    }
    void VisitRecord(std::string_view name, RecordRef& record) override {
        // Consumed before going inside, or the record's first field would be taken for the
        // required one.
        TakeRequired();
        const std::string outer = m_prefix;
        m_prefix += std::string(name) + ".";
        record.VisitFields(*this);
        m_prefix = outer;
    }
    // These kinds hold nothing to clear, but they still have to consume the flag so that it does
    // not carry over to a later reference.
    void Visit(std::string_view, bool&) override { TakeRequired(); }
    void Visit(std::string_view, int&) override { TakeRequired(); }
    void Visit(std::string_view, float&) override { TakeRequired(); }
    void Visit(std::string_view, std::string&) override { TakeRequired(); }
    void Visit(std::string_view, Vector2&) override { TakeRequired(); }
    void Visit(std::string_view, Vector3&) override { TakeRequired(); }
    void Visit(std::string_view, Color&) override { TakeRequired(); }
    void Visit(std::string_view, Node*&) override { TakeRequired(); }
    void Visit(std::string_view, Template&) override { TakeRequired(); }
    void Visit(std::string_view, std::shared_ptr<Sprite>&) override { TakeRequired(); }
    void Visit(std::string_view, std::shared_ptr<Texture>&) override { TakeRequired(); }
    void Visit(std::string_view, std::shared_ptr<AudioClip>&) override { TakeRequired(); }
    void VisitEnum(std::string_view, int&, std::span<const std::string_view>) override { TakeRequired(); }

private:
    // Whether the field being listed is the required one just announced.
    bool TakeRequired() { return std::exchange(m_nextIsRequired, false); }

    bool m_clearInert;
    std::string m_prefix; // where a nested field sits: "m_pages[1]."
    std::vector<std::string> m_required;
    std::vector<std::string> m_missing;
    bool m_requiresInert = false;
    bool m_nextIsRequired = false;
};

// Two missing fields give a line such as "Image on 'Hud': missing 'm_icon', 'm_label'".
std::string MissingLine(const Component& component, const std::vector<std::string>& missing) {
    std::string line =
        std::string(component.TypeName()) + " on '" + component.GetNode().GetPath() + "': missing ";
    for (std::size_t i = 0; i < missing.size(); ++i) {
        line += (i > 0 ? ", '" : "'") + missing[i] + "'";
    }
    return line;
}

} // namespace

void SettleRequiredRefs(Node& subtree, Log& log) {
    std::vector<Component*> fresh;
    subtree.ForEachDepthFirst([&fresh](Node& node) {
        for (const auto& component : node.GetComponents()) {
            if (!component->m_created && !component->m_inert) {
                fresh.push_back(component.get());
            }
        }
    });
    // Defaults are resolved for all components before the first check, so that a reference filled
    // in by default does not count as missing.
    for (Component* component : fresh) {
        component->ResolveDefaultRefs();
    }
    // Inertness spreads along required references until it stops; the last round, which changes nothing,
    // has cleared every optional reference to an inert component.
    bool changed = true;
    // If the first component requires the second and the second requires the third, which lacks a
    // field, round one marks the third, round two the second, round three the first, and round
    // four changes nothing. No mark is taken back here, so the rounds come to an end.
    while (changed) {
        changed = false;
        for (Component* component : fresh) {
            // Also keeps a component with missing fields from being logged again in later rounds.
            if (component->m_inert) {
                continue;
            }
            // The reader gathers names as it goes, so each visit needs a new one.
            RequirementReader reader(true);
            component->VisitFields(reader);
            if (!reader.Missing().empty()) {
                log.Error(MissingLine(*component, reader.Missing()));
            }
            if (!reader.Missing().empty() || reader.RequiresInert()) {
                component->m_inert = true;
                changed = true;
            }
        }
    }
}

std::vector<std::string> RequiredFieldKeys(Component& component) {
    // With false the reader leaves inert references in place, so asking for the names clears
    // nothing.
    RequirementReader reader(false);
    component.VisitFields(reader);
    return reader.Required();
}

} // namespace platform
