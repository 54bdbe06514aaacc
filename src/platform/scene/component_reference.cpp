/*
 * Builds a Markdown reference of the registered component types by creating one of each and
 * sending a visitor through its fields. The visitor gathers a flat list of rows, placing nested
 * fields under a path prefix, and notes the records that carry an event id.
 * WriteComponentReference then prints the events, the save keys and the field table of each type.
 * The values shown are read from the fresh component itself, so there is no second list of
 * defaults to keep in step.
 */
#include "platform/scene/component_reference.hpp"

#include "platform/core/save_key.hpp"
#include "platform/io/json_fields.hpp"
#include "platform/scene/component_registry.hpp"

#include <cstdlib>
#include <cxxabi.h>
#include <memory>
#include <vector>

namespace platform {
namespace {

// Text set as code. Appended piece by piece: GCC 12 warns falsely about a literal added before a string.
std::string AsCode(std::string_view text) {
    std::string code(1, '`');
    code += text;
    code += '`';
    return code;
}

// A compiler's type name as written in the code, without namespaces.
std::string Readable(std::string_view mangled) {
    int status = 0;
    // The demangler allocates its result with malloc, so it is released with free. On failure the
    // status is not 0 and the mangled name is used, without touching the null result.
    std::unique_ptr<char, decltype(&std::free)> demangled(
        abi::__cxa_demangle(std::string(mangled).c_str(), nullptr, nullptr, &status), &std::free);
    std::string name = status == 0 ? demangled.get() : std::string(mangled);
    // Keeps what follows the last "::", so `a::b::C` becomes `C`.
    const std::size_t colons = name.rfind("::");
    return colons == std::string::npos ? name : name.substr(colons + 2);
}

// One line of the field table. The value is finished Markdown, already set as code where that is
// wanted, while the path is still bare.
struct Row {
    std::string path;
    std::string type;
    std::string value;
};

// A sender is a record with an event id; a filter of heard events also says how that id is compared.
enum class EventRole { None, Sends, Hears };

struct EventField {
    EventRole role;
    std::string path;
};

// Lists a component's fields as rows, walking into records and into one element of every list.
class FieldCatalogue final : public FieldVisitor {
public:
    void Visit(std::string_view name, bool& v) override { Leaf(name, "bool", v); }
    void Visit(std::string_view name, int& v) override { Leaf(name, "int", v); }
    void Visit(std::string_view name, float& v) override { Leaf(name, "float", v); }
    void Visit(std::string_view name, std::string& v) override { Leaf(name, "string", v); }
    void VisitObjectName(std::string_view name, std::string& v) override { Leaf(name, "object name", v); }
    void Visit(std::string_view name, Vector2& v) override { Leaf(name, "Vector2", v); }
    void Visit(std::string_view name, Vector3& v) override { Leaf(name, "Vector3", v); }
    void Visit(std::string_view name, Color& v) override { Leaf(name, "Color", v); }
    // Only whether it is set is shown: an address would differ from run to run.
    void Visit(std::string_view name, Node*& v) override { Add(name, "node", v != nullptr ? "set" : "null"); }
    void Visit(std::string_view name, ComponentRef& v) override {
        Add(name, "component " + Readable(v.TypeLabel()), v.Get() != nullptr ? "set" : "null");
    }
    void Visit(std::string_view name, Template& v) override { Add(name, "template", v ? "set" : "null"); }
    void Visit(std::string_view name, std::shared_ptr<Sprite>& v) override { Resource(name, "sprite", v); }
    void Visit(std::string_view name, std::shared_ptr<Texture>& v) override { Resource(name, "texture", v); }
    void Visit(std::string_view name, std::shared_ptr<AudioClip>& v) override {
        Resource(name, "audio clip", v);
    }
    void VisitEnum(std::string_view name, int& v, std::span<const std::string_view> names) override {
        std::string type = names.empty() ? "enumeration (a number)" : "one of";
        for (std::size_t i = 0; i < names.size(); ++i) {
            type += i == 0 ? " " : ", ";
            type += AsCode(names[i]);
        }
        // The value is used as an index into the names. With names Off and On, 1 is shown as `On`,
        // while 5, a negative number or an enumeration without names is shown as the number.
        const bool named = v >= 0 && static_cast<std::size_t>(v) < names.size();
        Add(name, type, AsCode(named ? std::string(names[static_cast<std::size_t>(v)]) : std::to_string(v)));
    }
    void VisitRecord(std::string_view name, RecordRef& record) override {
        const std::size_t row = Add(name, Readable(record.TypeLabel()), "");
        // A copy, not a reference: the fields visited next add rows, which can move the whole
        // vector.
        const std::string path = m_rows[row].path;
        const std::size_t firstField = m_rows.size();
        Enter(path, [&] { record.VisitFields(*this); });
        bool hasEventId = false;
        bool comparesEventId = false;
        // The rows added since firstField are this record's fields, nested ones included.
        // Comparing whole paths keeps an inner record's id from counting for the outer one: for
        // record `a`, `a.m_eventId` matches but `a.b.m_eventId` does not.
        for (std::size_t i = firstField; i < m_rows.size(); ++i) {
            hasEventId = hasEventId || m_rows[i].path == path + ".m_eventId";
            comparesEventId = comparesEventId || m_rows[i].path == path + ".m_compareEvType";
        }
        if (hasEventId) {
            m_events.push_back({comparesEventId ? EventRole::Hears : EventRole::Sends, path});
        }
    }
    void VisitList(std::string_view name, ListRef& list) override {
        // Taken before an element is added below, so the row reports the real length.
        const std::size_t size = list.Size();
        const std::size_t row = Add(name, "list", size == 0 ? "`[]`" : std::to_string(size) + " elements");
        // An empty list has nothing to show its element type by, so it is lent one element, which
        // is taken away again at the end.
        if (size == 0) {
            list.Resize(1);
        }
        // The element's own row names its type, then its fields follow as path[].field.
        const std::string path = m_rows[row].path;
        Enter(path + "[]", [&] { list.VisitElement(*this, 0); });
        // An element visited without a name gets the bare path `list[]`. Its type moves into the
        // list's row and its own row goes: `m` as "list" followed by `m[]` as "int" becomes `m` as
        // "list of int". Rows for the fields of a record element stay, as `m[].field`.
        if (row + 1 < m_rows.size() && m_rows[row + 1].path == path + "[]") {
            m_rows[row].type = "list of " + m_rows[row + 1].type;
            // Erasing shifts only later rows, so the row numbers held by enclosing visits remain
            // right.
            m_rows.erase(m_rows.begin() + static_cast<std::ptrdiff_t>(row) + 1);
        }
        if (size == 0) {
            list.Resize(0);
        }
    }

    const std::vector<Row>& GetRows() const { return m_rows; }
    const std::vector<EventField>& GetEvents() const { return m_events; }

private:
    // The value goes through the JSON writer under a throwaway key, so it appears in JSON form,
    // with strings in quotes.
    template <class T> void Leaf(std::string_view name, std::string_view type, T& value) {
        nlohmann::ordered_json holder;
        JsonFieldWriter writer(holder);
        writer.Visit("v", value);
        Add(name, std::string(type), AsCode(holder["v"].dump()));
    }
    template <class R>
    void Resource(std::string_view name, std::string_view type, const std::shared_ptr<R>& v) {
        Add(name, std::string(type), v != nullptr ? "set" : "null");
    }
    // Joins prefix and name with a dot: `a[]` and `b` give `a[].b`. An empty name stands for the
    // prefix itself, and at the top level there is no dot. The result is an index because a
    // reference would not survive later additions.
    std::size_t Add(std::string_view name, std::string type, std::string value) {
        const std::string path =
            name.empty() ? m_prefix : (m_prefix.empty() ? "" : m_prefix + ".") + std::string(name);
        m_rows.push_back({path, std::move(type), std::move(value)});
        return m_rows.size() - 1;
    }
    // The outer prefix is kept on the stack, so nested records and lists each return to the right
    // level.
    template <class F> void Enter(const std::string& path, F&& visit) {
        std::string outer = std::exchange(m_prefix, path);
        visit();
        m_prefix = std::move(outer);
    }

    std::string m_prefix;
    std::vector<Row> m_rows;
    std::vector<EventField> m_events;
};

// Gives nothing when no event has the role, so a label is not printed on its own.
std::string EventLine(std::string_view label, const std::vector<EventField>& events, EventRole role) {
    std::string line;
    for (const EventField& e : events) {
        if (e.role == role) {
            line += line.empty() ? "" : ", ";
            line += AsCode(e.path);
        }
    }
    return line.empty() ? "" : std::string(label) + line + "\n\n";
}

// The keys a component writes into saves, with what each holds.
std::string SaveKeyTable(const Component& component) {
    if (component.GetSaveKeys().empty()) {
        return "";
    }
    std::string table = "| save key | holds |\n|---|---|\n";
    for (const SaveKey* key : component.GetSaveKeys()) {
        std::string written(key->GetName());
        written += key->GetForm();
        table += "| " + AsCode(written) + " | ";
        table += key->GetMeaning();
        table += " |\n";
    }
    return table + "\n";
}

} // namespace

std::string WriteComponentReference(const ComponentRegistry& registry) {
    std::string out =
        "# Components\n\n"
        "Every component type a scene file may name (`{\"type\": ...}`), in the order the game registers "
        "them.\n"
        "This file is printed by `mirabeck-coloring --components`; a test fails when the two differ, so "
        "change\n"
        "the code and print it again rather than editing it. Each field is given by its member path (`a.b` "
        "for\n"
        "a field of a nested record, `a[].b` for a field of each element of a list), its type and the value "
        "a\n"
        "fresh component holds, which a scene file may leave out. A record with an event id is an event the\n"
        "component sends; one that also says how the id is compared is a filter of the events it hears (see\n"
        "the event sections of `docs/architecture.md`). An object name is a string, or `\".\"` for the\n"
        "component's own object (see `docs/scene-format.md`). The save keys are those it writes into its\n"
        "saves: a pretend component's keys go into its object's record and end with its id there (`<id>`,\n"
        "its index among the object's components); a persister's key is its file in the data folder.\n";
    for (std::string_view type : registry.GetTypeNames()) {
        std::unique_ptr<Component> fresh = registry.Create(type);
        // New for each type, because rows and events pile up in a catalogue and would run on into
        // the next section.
        FieldCatalogue catalogue;
        fresh->VisitFields(catalogue);
        out += "\n## `" + std::string(type) + "`\n\n";
        out += EventLine("Sends: ", catalogue.GetEvents(), EventRole::Sends);
        out += EventLine("Hears: ", catalogue.GetEvents(), EventRole::Hears);
        out += SaveKeyTable(*fresh);
        if (catalogue.GetRows().empty()) {
            out += "No fields.\n";
            continue;
        }
        out += "| field | type | default |\n|---|---|---|\n";
        for (const Row& row : catalogue.GetRows()) {
            // Only the path is set as code here; type and value bring their own marks.
            out += "| `" + row.path + "` | " + row.type + " | " + row.value + " |\n";
        }
    }
    return out;
}

} // namespace platform
