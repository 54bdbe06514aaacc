#pragma once

// Field visitors that read and write JSON. Internal to the host layer: game code goes through
// json_record.hpp, which keeps the JSON library out of its includes.

#include "platform/core/fields.hpp"
#include "platform/core/result.hpp"

#include <nlohmann/json.hpp>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

// The member path of the field being visited ("m_levels[3].m_name") and the errors met on the way.
class JsonFieldTrail {
public:
    // The path of member `name` of the current object; an empty name is the current list element itself.
    std::string PathOf(std::string_view name) const;
    void Fail(std::string_view name, std::string_view what);
    // Enters a member (or, with an empty name, the current element); Leave restores the outer path.
    std::size_t Enter(std::string_view name);
    std::size_t EnterElement(std::string_view listName, std::size_t index);
    void Leave(std::size_t mark) { m_path.resize(mark); }

    const std::vector<std::string>& GetErrors() const { return m_errors; }
    // Ok, or one Error listing every problem.
    Result<void> GetResult() const;

private:
    std::string m_path;
    std::vector<std::string> m_errors;
};

// Writes a record's fields as members of a JSON object, in declaration order. References, templates and
// resources are not allowed in a plain record: they write null and an error; a scene writer overrides them.
class JsonFieldWriter : public FieldVisitor {
public:
    // Fields become members of `object`, which is made an object.
    explicit JsonFieldWriter(nlohmann::ordered_json& object);

    void Visit(std::string_view name, bool& value) override;
    void Visit(std::string_view name, int& value) override;
    void Visit(std::string_view name, float& value) override;
    void Visit(std::string_view name, std::string& value) override;
    void Visit(std::string_view name, Vector2& value) override;
    void Visit(std::string_view name, Vector3& value) override;
    void Visit(std::string_view name, Color& value) override;
    void Visit(std::string_view name, Node*& value) override;
    void Visit(std::string_view name, ComponentRef& value) override;
    void Visit(std::string_view name, Template& value) override;
    void Visit(std::string_view name, std::shared_ptr<Sprite>& value) override;
    void Visit(std::string_view name, std::shared_ptr<Texture>& value) override;
    void Visit(std::string_view name, std::shared_ptr<AudioClip>& value) override;
    void VisitEnum(std::string_view name, int& value, std::span<const std::string_view> names) override;
    void VisitRecord(std::string_view name, RecordRef& record) override;
    void VisitList(std::string_view name, ListRef& list) override;

    const JsonFieldTrail& GetTrail() const { return m_trail; }

protected:
    // Sets member `name` of the current object, or appends to the current list when name is empty.
    nlohmann::ordered_json& Put(std::string_view name, nlohmann::ordered_json value);
    // A float as the shortest decimal that reads back to the same float; whole numbers without a fraction.
    static nlohmann::ordered_json FloatJson(float value);
    void NotInRecord(std::string_view name);
    // Reports a value JSON cannot hold, which FloatJson would write as null.
    void CheckFinite(std::string_view name, std::span<const float> values);
    JsonFieldTrail& Trail() { return m_trail; }

private:
    nlohmann::ordered_json* m_current;
    JsonFieldTrail m_trail;
};

// Reads a record's fields back from a JSON object: members no field declares are ignored (or, with
// rejectUnknown, reported), absent members keep the field's current value, wrong shapes are reported with
// their member path. A list is an array, the whole list: its elements start from their defaults.
// References, templates and resources are not allowed in a plain record; a scene reader overrides those Visit
// overloads.
class JsonFieldReader : public FieldVisitor {
public:
    explicit JsonFieldReader(const nlohmann::ordered_json& object, bool rejectUnknown = false);

    // Reads the top-level object into a record or component. `reserved` names members the caller handles
    // itself (such as a component's "type"), never reported as unknown.
    template <class T> void ReadFields(T& target, std::span<const std::string_view> reserved = {}) {
        detail::TypedRecordRef<T> ref(target);
        ReadTop(ref, reserved);
    }
    void ReadTop(RecordRef& record, std::span<const std::string_view> reserved = {});

    void Visit(std::string_view name, bool& value) override;
    void Visit(std::string_view name, int& value) override;
    void Visit(std::string_view name, float& value) override;
    void Visit(std::string_view name, std::string& value) override;
    void Visit(std::string_view name, Vector2& value) override;
    void Visit(std::string_view name, Vector3& value) override;
    void Visit(std::string_view name, Color& value) override;
    void Visit(std::string_view name, Node*& value) override;
    void Visit(std::string_view name, ComponentRef& value) override;
    void Visit(std::string_view name, Template& value) override;
    void Visit(std::string_view name, std::shared_ptr<Sprite>& value) override;
    void Visit(std::string_view name, std::shared_ptr<Texture>& value) override;
    void Visit(std::string_view name, std::shared_ptr<AudioClip>& value) override;
    void VisitEnum(std::string_view name, int& value, std::span<const std::string_view> names) override;
    void VisitRecord(std::string_view name, RecordRef& record) override;
    void VisitList(std::string_view name, ListRef& list) override;

    const JsonFieldTrail& GetTrail() const { return m_trail; }

protected:
    // Member `name` of the current object (or, for an empty name, the current list element); null when
    // absent. Marks the member as read.
    const nlohmann::ordered_json* Find(std::string_view name);
    void NotInRecord(std::string_view name);
    JsonFieldTrail& Trail() { return m_trail; }
    // Reads `json`, the value of list `name`, as the whole list: an array, each element read from scratch.
    void ReadList(std::string_view name, const nlohmann::ordered_json& json, ListRef& list);
    // Reads `element` into the list's element `index` as a member of a record is read: what it leaves out
    // stays as the element holds it.
    void ReadElement(std::string_view name, const nlohmann::ordered_json& element, ListRef& list,
                     std::size_t index);

private:
    struct Scope {
        const nlohmann::ordered_json* object;
        std::vector<std::string> read;
    };
    void ReadObject(const nlohmann::ordered_json& object, RecordRef& record,
                    std::span<const std::string_view> reserved);
    // Reads member `name` as an array of exactly out.size() numbers; false (and an error) when it is not one.
    bool ReadNumbers(std::string_view name, std::span<float> out, std::string_view shape);

    const nlohmann::ordered_json* m_root;
    const nlohmann::ordered_json* m_element = nullptr;
    std::vector<Scope> m_scopes;
    bool m_rejectUnknown;
    JsonFieldTrail m_trail;
};

} // namespace platform
