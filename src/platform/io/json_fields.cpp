/*
 * Turns records into JSON and back by visiting: a record's VisitFields names its fields, and the
 * writer or reader stores or fetches each one. Both keep a trail of the current place, so errors
 * are collected with their paths and the walk goes on past a bad field. The writer points
 * m_current at the object or array being filled. The reader keeps a stack of open objects and
 * passes a list element through m_element, which the next Find takes. Each step into a record or
 * element saves a mark and gives it to Leave afterwards, so the steps have to nest.
 */
#include "platform/io/json_fields.hpp"

#include "platform/core/quoted.hpp"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <limits>
#include <optional>
#include <utility>

namespace platform {

using nlohmann::ordered_json;

// With the path "items[2]" and the name "size" this gives "items[2].size". An empty name stands
// for the current place itself; at the top that is an empty path, which Fail leaves out of its
// message.
std::string JsonFieldTrail::PathOf(std::string_view name) const {
    if (name.empty()) {
        return m_path;
    }
    if (m_path.empty()) {
        return std::string(name);
    }
    return m_path + "." + std::string(name);
}

void JsonFieldTrail::Fail(std::string_view name, std::string_view what) {
    const std::string path = PathOf(name);
    m_errors.push_back(path.empty() ? std::string(what) : path + ": " + std::string(what));
}

std::size_t JsonFieldTrail::Enter(std::string_view name) {
    // The old length is enough to undo the step, because PathOf keeps the present path as the
    // start of the new one.
    const std::size_t mark = m_path.size();
    m_path = PathOf(name);
    return mark;
}

std::size_t JsonFieldTrail::EnterElement(std::string_view listName, std::size_t index) {
    const std::size_t mark = m_path.size();
    m_path = PathOf(listName) + "[" + std::to_string(index) + "]";
    return mark;
}

Result<void> JsonFieldTrail::GetResult() const {
    if (m_errors.empty()) {
        return {};
    }
    // All errors are told at once, joined as "a: first; b: second", in the order they were met.
    std::string joined = m_errors.front();
    for (std::size_t i = 1; i < m_errors.size(); ++i) {
        joined += "; " + m_errors[i];
    }
    return Error{std::move(joined)};
}

// ---- writing

JsonFieldWriter::JsonFieldWriter(ordered_json& object) : m_current(&object) {
    // An object that is already there keeps its members, and fields are set among them; anything
    // else is replaced by an empty object.
    if (!object.is_object()) {
        object = ordered_json::object();
    }
}

ordered_json& JsonFieldWriter::Put(std::string_view name, ordered_json value) {
    // In an array the name plays no part and the value goes to the end. The returned reference
    // holds only until the same container grows, since an ordered object stores its members in a
    // vector as well.
    if (m_current->is_array()) {
        m_current->push_back(std::move(value));
        return m_current->back();
    }
    ordered_json& slot = (*m_current)[std::string(name)];
    slot = std::move(value);
    return slot;
}

ordered_json JsonFieldWriter::FloatJson(float value) {
    // JSON has no infinity or NaN, so null takes the place; the error itself is recorded by
    // CheckFinite.
    if (!std::isfinite(value)) {
        return nullptr;
    }
    constexpr float kExactIntegers = 16777216.0f; // 2^24: every whole float below it is exact
    // Whole values become JSON integers, so 3.0f is written as 3 rather than 3.0.
    if (std::fabs(value) < kExactIntegers && std::trunc(value) == value) {
        return static_cast<std::int64_t>(value);
    }
    // Widening the float directly would print its binary expansion (0.1f as 0.10000000149011612): the
    // fewest digits that read back as the same float are kept instead.
    constexpr int kFloatRoundTripDigits = 9;
    char text[32];
    int digits = 0;
    // 0.1f stops at one digit, as "0.1" reads back as the same float; a third needs eight,
    // 0.33333334. Nine digits are enough for every finite float, so the loop needs no further
    // check at its limit.
    do {
        ++digits;
        std::snprintf(text, sizeof text, "%.*g", digits, static_cast<double>(value));
    } while (digits < kFloatRoundTripDigits && std::strtof(text, nullptr) != value);
    // Parsed as a double, so that the JSON text shows the short digits and not those of the
    // widened float.
    return std::strtod(text, nullptr);
}

void JsonFieldWriter::NotInRecord(std::string_view name) {
    // The null still fills the slot, so in a list the elements after it keep their positions.
    Put(name, nullptr);
    m_trail.Fail(name, "not allowed in a record");
}

void JsonFieldWriter::Visit(std::string_view name, bool& value) {
    Put(name, value);
}
void JsonFieldWriter::Visit(std::string_view name, int& value) {
    Put(name, value);
}

void JsonFieldWriter::Visit(std::string_view name, float& value) {
    CheckFinite(name, {&value, 1});
    Put(name, FloatJson(value));
}

void JsonFieldWriter::Visit(std::string_view name, std::string& value) {
    Put(name, value);
}

// Only records the error, once per field however many parts are bad. The caller still writes the
// value, with null for each bad part.
void JsonFieldWriter::CheckFinite(std::string_view name, std::span<const float> values) {
    if (!std::all_of(values.begin(), values.end(), [](float v) { return std::isfinite(v); })) {
        m_trail.Fail(name, "not a finite number");
    }
}

void JsonFieldWriter::Visit(std::string_view name, Vector2& value) {
    CheckFinite(name, std::array{value.x, value.y});
    Put(name, ordered_json::array({FloatJson(value.x), FloatJson(value.y)}));
}

void JsonFieldWriter::Visit(std::string_view name, Vector3& value) {
    CheckFinite(name, std::array{value.x, value.y, value.z});
    Put(name, ordered_json::array({FloatJson(value.x), FloatJson(value.y), FloatJson(value.z)}));
}

void JsonFieldWriter::Visit(std::string_view name, Color& value) {
    CheckFinite(name, std::array{value.r, value.g, value.b, value.a});
    Put(name, ordered_json::array(
                  {FloatJson(value.r), FloatJson(value.g), FloatJson(value.b), FloatJson(value.a)}));
}

// This overload and the five after it never look at the value: each puts null and records an
// error.
void JsonFieldWriter::Visit(std::string_view name, Node*&) {
    NotInRecord(name);
}
void JsonFieldWriter::Visit(std::string_view name, ComponentRef&) {
    NotInRecord(name);
}
void JsonFieldWriter::Visit(std::string_view name, Template&) {
    NotInRecord(name);
}
void JsonFieldWriter::Visit(std::string_view name, std::shared_ptr<Sprite>&) {
    NotInRecord(name);
}
void JsonFieldWriter::Visit(std::string_view name, std::shared_ptr<Texture>&) {
    NotInRecord(name);
}
void JsonFieldWriter::Visit(std::string_view name, std::shared_ptr<AudioClip>&) {
    NotInRecord(name);
}

void JsonFieldWriter::VisitEnum(std::string_view name, int& value, std::span<const std::string_view> names) {
    // With the names "low" and "high", 1 is written as "high". A value outside the names goes out
    // as its number, as does every value when there are no names.
    if (value >= 0 && static_cast<std::size_t>(value) < names.size()) {
        Put(name, std::string(names[static_cast<std::size_t>(value)]));
    } else {
        Put(name, value);
    }
}

void JsonFieldWriter::VisitRecord(std::string_view name, RecordRef& record) {
    ordered_json* outer = m_current;
    // The fields now go into the new object. The pointer to it stays good because nothing is added
    // to the outer container until m_current is set back.
    m_current = &Put(name, ordered_json::object());
    const std::size_t mark = m_trail.Enter(name);
    record.VisitFields(*this);
    m_trail.Leave(mark);
    m_current = outer;
}

void JsonFieldWriter::VisitList(std::string_view name, ListRef& list) {
    ordered_json* outer = m_current;
    // While m_current is this array, Put appends, so elements land in the order they are visited.
    // A nested record or list is finished before the next element is appended, so its slot does
    // not move while it is filled.
    ordered_json* array = &Put(name, ordered_json::array());
    for (std::size_t i = 0; i < list.Size(); ++i) {
        m_current = array;
        const std::size_t mark = m_trail.EnterElement(name, i);
        list.VisitElement(*this, i);
        m_trail.Leave(mark);
    }
    m_current = outer;
}

// ---- reading

namespace {

// Numbers from here on round to infinity as floats: half a step (2^104 at the top) above the largest one.
constexpr double kFloatOverflow = static_cast<double>(std::numeric_limits<float>::max()) + 0x1p103;

// A JSON number as a float when it fits one: beyond the float range it would read as infinity, which no
// writer can put back.
std::optional<float> FloatOf(const ordered_json& json) {
    const double number = json.get<double>();
    // Written as a negated comparison so that NaN is refused as well. 1e39 is refused too, while
    // 3.4028235e38 still rounds to the largest float.
    if (!(std::fabs(number) < kFloatOverflow)) {
        return std::nullopt;
    }
    return static_cast<float>(number);
}

} // namespace

JsonFieldReader::JsonFieldReader(const ordered_json& object, bool rejectUnknown)
    : m_root(&object), m_rejectUnknown(rejectUnknown) {}

void JsonFieldReader::ReadTop(RecordRef& record, std::span<const std::string_view> reserved) {
    if (!m_root->is_object()) {
        m_trail.Fail("", "expected an object");
        return;
    }
    ReadObject(*m_root, record, reserved);
}

void JsonFieldReader::ReadObject(const ordered_json& object, RecordRef& record,
                                 std::span<const std::string_view> reserved) {
    // Names are looked up in the topmost scope, so a nested record sees its own members and not
    // those around it.
    m_scopes.push_back({&object, {}});
    record.VisitFields(*this);
    if (m_rejectUnknown) {
        // Taken after the visit, when the list of names is complete and nested records have popped
        // their scopes, so the top one is this object's again.
        const std::vector<std::string>& read = m_scopes.back().read;
        for (const auto& [key, value] : object.items()) {
            // Reserved names are members that the record does not read but that may stand beside
            // its fields. Only ReadTop passes them on; nested records get none.
            const bool known = std::find(read.begin(), read.end(), key) != read.end() ||
                               std::find(reserved.begin(), reserved.end(), key) != reserved.end();
            if (!known) {
                m_trail.Fail(key, "unknown member");
            }
        }
    }
    m_scopes.pop_back();
}

const ordered_json* JsonFieldReader::Find(std::string_view name) {
    // A waiting list element is the answer whatever the name. It is handed out once, so that when
    // it is a record, its fields are looked up by name again.
    if (m_element != nullptr) {
        return std::exchange(m_element, nullptr);
    }
    Scope& scope = m_scopes.back();
    const auto found = scope.object->find(std::string(name));
    if (found == scope.object->end()) {
        // A missing member is no error: the visiting functions then leave the value as it was,
        // which lets a record keep its defaults.
        return nullptr;
    }
    // Noted before the caller checks the type, so a member of the wrong type gives one error and
    // is not called unknown as well.
    scope.read.emplace_back(name);
    return &*found;
}

void JsonFieldReader::NotInRecord(std::string_view name) {
    // An absent member passes silently. A present one counts as read through Find, so it is not
    // reported a second time as unknown.
    if (Find(name) != nullptr) {
        m_trail.Fail(name, "not allowed in a record");
    }
}

// True only when every number was read. On false `out` may be partly filled, so callers read into
// a local array and copy it only on success, which keeps the old value whole. The length must
// match exactly: [1, 2, 3] is refused for two numbers.
bool JsonFieldReader::ReadNumbers(std::string_view name, std::span<float> out, std::string_view shape) {
    const ordered_json* json = Find(name);
    if (json == nullptr) {
        return false;
    }
    const bool fits =
        json->is_array() && json->size() == out.size() &&
        std::all_of(json->begin(), json->end(), [](const ordered_json& e) { return e.is_number(); });
    if (!fits) {
        m_trail.Fail(name, std::string("expected ") + std::string(shape));
        return false;
    }
    for (std::size_t i = 0; i < out.size(); ++i) {
        const std::optional<float> number = FloatOf((*json)[i]);
        if (!number) {
            m_trail.Fail(name, "number out of range");
            return false;
        }
        out[i] = *number;
    }
    return true;
}

void JsonFieldReader::Visit(std::string_view name, bool& value) {
    if (const ordered_json* json = Find(name)) {
        if (json->is_boolean()) {
            value = json->get<bool>();
        } else {
            m_trail.Fail(name, "expected true or false");
        }
    }
}

namespace {

// A JSON number as an int when it is a whole number that fits.
std::optional<int> WholeInt(const ordered_json& json) {
    double number = 0.0;
    // Tested first because is_number_integer is true for unsigned numbers too, and one above the
    // int64 range would turn negative there.
    if (json.is_number_unsigned()) {
        const auto u = json.get<std::uint64_t>();
        if (u > static_cast<std::uint64_t>(std::numeric_limits<int>::max())) {
            return std::nullopt;
        }
        return static_cast<int>(u);
    }
    if (json.is_number_integer()) {
        const auto i = json.get<std::int64_t>();
        if (i < std::numeric_limits<int>::min() || i > std::numeric_limits<int>::max()) {
            return std::nullopt;
        }
        return static_cast<int>(i);
    }
    if (json.is_number_float()) {
        number = json.get<double>();
        // 3.0 is taken as 3 and 3.5 is refused. The range is checked before the cast, which is
        // undefined for a double outside int; a double holds both int limits exactly.
        if (std::trunc(number) == number && number >= std::numeric_limits<int>::min() &&
            number <= std::numeric_limits<int>::max()) {
            return static_cast<int>(number);
        }
    }
    return std::nullopt;
}

} // namespace

void JsonFieldReader::Visit(std::string_view name, int& value) {
    if (const ordered_json* json = Find(name)) {
        if (const std::optional<int> whole = WholeInt(*json)) {
            value = *whole;
        } else {
            // Tells a number that is fractional or too large, such as 2.5, from a value that is no
            // number at all.
            m_trail.Fail(name, json->is_number() ? "expected a whole number in range" : "expected a number");
        }
    }
}

void JsonFieldReader::Visit(std::string_view name, float& value) {
    if (const ordered_json* json = Find(name)) {
        if (!json->is_number()) {
            m_trail.Fail(name, "expected a number");
        } else if (const std::optional<float> number = FloatOf(*json)) {
            value = *number;
        } else {
            m_trail.Fail(name, "number out of range");
        }
    }
}

void JsonFieldReader::Visit(std::string_view name, std::string& value) {
    if (const ordered_json* json = Find(name)) {
        if (json->is_string()) {
            value = json->get<std::string>();
        } else {
            m_trail.Fail(name, "expected a string");
        }
    }
}

void JsonFieldReader::Visit(std::string_view name, Vector2& value) {
    float v[2];
    if (ReadNumbers(name, v, "[x, y]")) {
        value = {v[0], v[1]};
    }
}

void JsonFieldReader::Visit(std::string_view name, Vector3& value) {
    float v[3];
    if (ReadNumbers(name, v, "[x, y, z]")) {
        value = {v[0], v[1], v[2]};
    }
}

void JsonFieldReader::Visit(std::string_view name, Color& value) {
    float v[4];
    if (ReadNumbers(name, v, "[r, g, b, a]")) {
        value = {v[0], v[1], v[2], v[3]};
    }
}

void JsonFieldReader::Visit(std::string_view name, Node*&) {
    NotInRecord(name);
}
void JsonFieldReader::Visit(std::string_view name, ComponentRef&) {
    NotInRecord(name);
}
void JsonFieldReader::Visit(std::string_view name, Template&) {
    NotInRecord(name);
}
void JsonFieldReader::Visit(std::string_view name, std::shared_ptr<Sprite>&) {
    NotInRecord(name);
}
void JsonFieldReader::Visit(std::string_view name, std::shared_ptr<Texture>&) {
    NotInRecord(name);
}
void JsonFieldReader::Visit(std::string_view name, std::shared_ptr<AudioClip>&) {
    NotInRecord(name);
}

void JsonFieldReader::VisitEnum(std::string_view name, int& value, std::span<const std::string_view> names) {
    const ordered_json* json = Find(name);
    if (json == nullptr) {
        return;
    }
    if (json->is_string()) {
        const auto& text = json->get_ref<const std::string&>();
        const auto found = std::find(names.begin(), names.end(), text);
        if (found != names.end()) {
            // The value is the name's position in the list, so reordering the names changes what
            // stored numbers mean but not what stored names mean.
            value = static_cast<int>(found - names.begin());
        } else {
            m_trail.Fail(name, "unknown value " + Quoted(text));
        }
        return;
    }
    // A number is taken as well as a name. With three names only 0 to 2 pass; with no names, any
    // whole number that fits an int does.
    const std::optional<int> whole = WholeInt(*json);
    if (!whole) {
        m_trail.Fail(name, "expected a name or a number");
    } else if (!names.empty() && (*whole < 0 || static_cast<std::size_t>(*whole) >= names.size())) {
        m_trail.Fail(name, "unknown value " + std::to_string(*whole));
    } else {
        value = *whole;
    }
}

void JsonFieldReader::VisitRecord(std::string_view name, RecordRef& record) {
    const ordered_json* json = Find(name);
    if (json == nullptr) {
        return;
    }
    if (!json->is_object()) {
        m_trail.Fail(name, "expected an object");
        return;
    }
    const std::size_t mark = m_trail.Enter(name);
    ReadObject(*json, record, {});
    m_trail.Leave(mark);
}

void JsonFieldReader::VisitList(std::string_view name, ListRef& list) {
    if (const ordered_json* json = Find(name)) {
        ReadList(name, *json, list);
    }
}

void JsonFieldReader::ReadList(std::string_view name, const ordered_json& json, ListRef& list) {
    if (!json.is_array()) {
        m_trail.Fail(name, "expected a list");
        return;
    }
    // The array is the whole list: no element keeps what the list held before (a template's, say).
    list.Resize(0);
    list.Resize(json.size());
    // An element that fails is reported and the ones after it are still read, each at its own
    // index.
    for (std::size_t i = 0; i < json.size(); ++i) {
        ReadElement(name, json[i], list, i);
    }
}

void JsonFieldReader::ReadElement(std::string_view name, const ordered_json& element, ListRef& list,
                                  std::size_t index) {
    const std::size_t mark = m_trail.EnterElement(name, index);
    // The visit below picks this up in its first Find instead of looking for a member by name.
    m_element = &element;
    list.VisitElement(*this, index);
    // Cleared in case the visit never called Find; otherwise the next named lookup would be given
    // this element.
    m_element = nullptr;
    m_trail.Leave(mark);
}

} // namespace platform
