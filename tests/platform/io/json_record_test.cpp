/*
 * Checks that ToJson and FromJson carry a record to text and back through one VisitFields, which
 * both directions share. Progress holds a field of each kind under test, and Filled gives it
 * values that the read, write and error tests start from. Failures come back as a result with a
 * message, not as an exception, and a failed read must leave the record as it was. The
 * value-parameterized suites run one test body over tables of bad texts and unwritable values.
 */
#include "platform/io/json_record.hpp"

#include <cmath>
#include <gtest/gtest.h>
#include <limits>
#include <string>
#include <vector>

namespace {

enum class Mood { Calm, Happy, Cross };

} // namespace

// Names stand in enumerator order, so a name's index is its enumerator's value: Happy is 1, and
// the number 3 has no name. A specialization must be declared in a namespace that encloses its
// template, so it cannot stand inside the unnamed namespaces here.
template <> struct platform::EnumNames<Mood> {
    static constexpr std::array<std::string_view, 3> names{"Calm", "Happy", "Cross"};
};

namespace platform {
namespace {

struct Level {
    std::string m_name;
    int m_stars = 0;
    void VisitFields(FieldVisitor& v) {
        Field(v, "m_name", m_name);
        Field(v, "m_stars", m_stars);
    }
    friend bool operator==(const Level&, const Level&) = default;
};

// The order of the Field calls is the order of the members in the written text. A new member needs
// a Field call as well, or it is neither written nor read.
struct Progress {
    int m_version = 3;
    float m_volume = 0.5f;
    bool m_muted = false;
    std::string m_title = "untitled";
    Vector2 m_offset;
    Vector3 m_scale{1.0f, 1.0f, 1.0f};
    Color m_tint = Color::White();
    Mood m_mood = Mood::Calm;
    Level m_current;
    std::vector<Level> m_levels;
    std::vector<int> m_counts;
    std::vector<bool> m_flags;
    std::vector<std::vector<float>> m_grid;
    void VisitFields(FieldVisitor& v) {
        Field(v, "m_version", m_version);
        Field(v, "m_volume", m_volume);
        Field(v, "m_muted", m_muted);
        Field(v, "m_title", m_title);
        Field(v, "m_offset", m_offset);
        Field(v, "m_scale", m_scale);
        Field(v, "m_tint", m_tint);
        Field(v, "m_mood", m_mood);
        Field(v, "m_current", m_current);
        Field(v, "m_levels", m_levels);
        Field(v, "m_counts", m_counts);
        Field(v, "m_flags", m_flags);
        Field(v, "m_grid", m_grid);
    }
    // Floats are compared exactly, so a round trip that loses a single bit fails. A NaN would make
    // a record unequal to itself.
    friend bool operator==(const Progress&, const Progress&) = default;
};

// The values differ from the defaults in Progress, so a field that a round trip drops shows up.
// They include edge cases: a two-byte UTF-8 letter, quotes that need escaping, the largest int, a
// float written with an exponent, and an empty inner list.
Progress Filled() {
    Progress p;
    p.m_version = -7;
    p.m_volume = 0.1f;
    p.m_muted = true;
    p.m_title = "Blumen \xC3\xA4 \"quoted\"";
    p.m_offset = {1.5f, -2.0f};
    p.m_scale = {0.25f, 3.0f, 1e-7f};
    p.m_tint = {1.0f, 0.5f, 0.2f, 0.0f};
    p.m_mood = Mood::Cross;
    p.m_current = {"now", 2};
    p.m_levels = {{"a", 1}, {"b", 3}};
    p.m_counts = {4, 0, 2147483647};
    p.m_flags = {true, false};
    p.m_grid = {{0.5f}, {}, {1.0f, 2.0f}};
    return p;
}

TEST(JsonRecord, WritesCompactJsonInDeclarationOrder) {
    Progress p = Filled();
    // Floats are expected in the shortest form that reads back as the same float: 0.1f gives 0.1,
    // not the 0.10000000149011612 it becomes as a double.
    EXPECT_EQ(ToJson(p).Value(),
              R"({"m_version":-7,"m_volume":0.1,"m_muted":true,"m_title":"Blumen ä \"quoted\"",)"
              R"("m_offset":[1.5,-2],"m_scale":[0.25,3,1e-07],"m_tint":[1,0.5,0.2,0],"m_mood":"Cross",)"
              R"("m_current":{"m_name":"now","m_stars":2},)"
              R"("m_levels":[{"m_name":"a","m_stars":1},{"m_name":"b","m_stars":3}],)"
              R"("m_counts":[4,0,2147483647],"m_flags":[true,false],"m_grid":[[0.5],[],[1,2]]})");
}

TEST(JsonRecord, RoundTripGivesTheSameRecord) {
    Progress original = Filled();
    Progress read;
    ASSERT_TRUE(FromJson(ToJson(original).Value(), read).Ok());
    EXPECT_EQ(read, original);
}

TEST(JsonRecord, UnknownMembersAreIgnoredAndAbsentOnesKeepDefaults) {
    Progress read;
    // An enum may also be given as its number: 1 reads as Happy. Unknown members are passed over
    // at both depths, and the list element without a name keeps the empty default beside its 5
    // stars.
    const auto result = FromJson(
        R"({"m_extra":{"deep":[1,2]},"m_mood":1,"m_levels":[{"m_stars":5,"m_old":true}],"zzz":null})", read);
    ASSERT_TRUE(result.Ok()) << result.ErrorMessage();
    Progress expected;
    expected.m_mood = Mood::Happy;
    expected.m_levels = {{"", 5}};
    EXPECT_EQ(read, expected);
}

struct BadCase {
    const char* text;
    const char* message; // a fragment the error must contain
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of BadCase.
// Without it a failing case would be printed as raw bytes.
void PrintTo(const BadCase& c, std::ostream* os) {
    *os << c.text;
}

class JsonRecordErrors : public ::testing::TestWithParam<BadCase> {};

TEST_P(JsonRecordErrors, SayWhatAndWhereAndLeaveTheRecordAlone) {
    // Starting from a filled record makes a partial write visible: a field read before the error
    // would no longer match Filled() at the end.
    Progress read = Filled();
    const auto result = FromJson(GetParam().text, read);
    ASSERT_FALSE(result.Ok());
    EXPECT_NE(result.ErrorMessage().find(GetParam().message), std::string::npos) << result.ErrorMessage();
    EXPECT_EQ(read, Filled());
}

// Positions count from 1: the cut-off text has 13 characters, so its error is at column 14. The
// whole numbers out of range are those that narrowing would hide: 4294967296 is 2^32 and would
// wrap to 0, and -2147483649 is one below the smallest int. 3.4028236e38 lies just above the
// largest float. The case with two wrong fields expects both in one message, joined by a
// semicolon, so reading goes on after the first error.
INSTANTIATE_TEST_SUITE_P(
    Cases, JsonRecordErrors,
    ::testing::Values(BadCase{"", "malformed JSON"}, BadCase{R"({"m_version":)", "line 1, column 14"},
                      BadCase{"{\n  \"m_version\": 1,\n  oops\n}", "line 3, column 3"},
                      BadCase{"{} trailing", "malformed JSON"}, BadCase{"[1,2]", "expected an object"},
                      BadCase{R"({"m_version":"3"})", "m_version: expected a number"},
                      BadCase{R"({"m_version":1.5})", "m_version: expected a whole number"},
                      BadCase{R"({"m_version":4294967296})", "m_version: expected a whole number"},
                      BadCase{R"({"m_version":-2147483649})", "m_version: expected a whole number in range"},
                      BadCase{R"({"m_muted":0})", "m_muted: expected true or false"},
                      BadCase{R"({"m_title":null})", "m_title: expected a string"},
                      BadCase{R"({"m_offset":[1]})", "m_offset: expected [x, y]"},
                      BadCase{R"({"m_offset":[1,2,3]})", "m_offset: expected [x, y]"},
                      BadCase{R"({"m_scale":[1,2,"3"]})", "m_scale: expected [x, y, z]"},
                      BadCase{R"({"m_tint":{"r":1}})", "m_tint: expected [r, g, b, a]"},
                      BadCase{R"({"m_mood":"Sleepy"})", "m_mood: unknown value \"Sleepy\""},
                      BadCase{R"({"m_mood":3})", "m_mood: unknown value 3"},
                      BadCase{R"({"m_current":3})", "m_current: expected an object"},
                      BadCase{R"({"m_levels":{}})", "m_levels: expected a list"},
                      BadCase{R"({"m_levels":[{},{},{},{"m_name":5}]})",
                              "m_levels[3].m_name: expected a string"},
                      BadCase{R"({"m_grid":[[1],[true]]})", "m_grid[1][0]: expected a number"},
                      BadCase{R"({"m_version":"x","m_muted":"y"})", "m_version: expected a number; m_muted"},
                      BadCase{R"({"m_volume":1e39})", "m_volume: number out of range"},
                      BadCase{R"({"m_volume":-3.5e38})", "m_volume: number out of range"},
                      BadCase{R"({"m_volume":3.4028236e38})", "m_volume: number out of range"},
                      BadCase{R"({"m_offset":[0,1e300]})", "m_offset: number out of range"},
                      BadCase{R"({"m_grid":[[1e39]]})", "m_grid[0][0]: number out of range"}));

// Parsing takes many times the text in memory, the most for deep nesting: past the limits nothing is parsed.
TEST(JsonRecord, TextPastTheSizeOrNestingLimitIsAnError) {
    // The first text breaks both limits and must report its size, so the size is checked first. In
    // the second, 4 MiB of x plus 14 bytes around them just pass the limit. In the last, 64
    // brackets lie inside the object, which makes 65 levels.
    const struct {
        std::string text;
        const char* message;
    } cases[] = {
        {std::string(5 << 20, '['), "larger than 4 MiB"},
        {R"({"m_title":")" + std::string(4 << 20, 'x') + R"("})", "larger than 4 MiB"},
        {std::string(65, '[') + std::string(65, ']'), "nested deeper than 64 levels"},
        {R"({"m_grid":)" + std::string(64, '[') + std::string(64, ']') + "}", "nested deeper than 64 levels"},
    };
    for (const auto& c : cases) {
        Progress read = Filled();
        const auto result = FromJson(c.text, read);
        ASSERT_FALSE(result.Ok());
        EXPECT_NE(result.ErrorMessage().find(c.message), std::string::npos) << result.ErrorMessage();
        EXPECT_EQ(read, Filled());
    }
    Progress read;
    // The escaped quote does not end the string, so the bracket after it is text too: 66 brackets,
    // a quote and one more bracket give the 68 characters expected.
    const std::string brackets = R"({"m_title":")" + std::string(66, '[') + R"(\"["})";
    ASSERT_TRUE(FromJson(brackets, read).Ok()) << "brackets in a string do not nest";
    EXPECT_EQ(read.m_title.size(), 68u);
}

// A value JSON cannot hold would be written as null, which the next read refuses: the write fails instead.
struct UnwritableCase {
    const char* name;
    // A plain function pointer is enough because the lambdas below capture nothing; kInfinity is a
    // constant at namespace scope and needs no capture.
    void (*spoil)(Progress&);
    const char* message;
};

class JsonRecordUnwritable : public ::testing::TestWithParam<UnwritableCase> {};

TEST_P(JsonRecordUnwritable, IsAnErrorNamingTheField) {
    Progress p = Filled();
    GetParam().spoil(p);
    const auto written = ToJson(p);
    ASSERT_FALSE(written.Ok());
    EXPECT_EQ(written.ErrorMessage(), GetParam().message);
}

constexpr float kInfinity = std::numeric_limits<float>::infinity();

// A vector or colour is named as a whole, without the component at fault, while a list adds its
// indices. The index [2][1] relies on the third row of m_grid in Filled() having two elements.
INSTANTIATE_TEST_SUITE_P(
    Cases, JsonRecordUnwritable,
    ::testing::Values(
        UnwritableCase{"Float", [](Progress& p) { p.m_volume = kInfinity; }, "m_volume: not a finite number"},
        UnwritableCase{"Vector2", [](Progress& p) { p.m_offset.y = std::nanf(""); },
                       "m_offset: not a finite number"},
        UnwritableCase{"Vector3", [](Progress& p) { p.m_scale.z = -kInfinity; },
                       "m_scale: not a finite number"},
        UnwritableCase{"Color", [](Progress& p) { p.m_tint.a = kInfinity; }, "m_tint: not a finite number"},
        UnwritableCase{"InAList", [](Progress& p) { p.m_grid[2][1] = std::nanf(""); },
                       "m_grid[2][1]: not a finite number"}),
    [](const ::testing::TestParamInfo<UnwritableCase>& c) { return std::string(c.param.name); });

TEST(JsonRecord, TheLargestFloatsRoundTrip) {
    Progress original;
    original.m_volume = std::numeric_limits<float>::max();
    // Both ends of the float range: the range check must let the largest value through, and the
    // smallest denormal must not become zero.
    original.m_offset = {-std::numeric_limits<float>::max(), std::numeric_limits<float>::denorm_min()};
    Progress read;
    ASSERT_TRUE(FromJson(ToJson(original).Value(), read).Ok());
    EXPECT_EQ(read, original);
}

struct WithReference {
    int m_count = 0;
    Node* m_target = nullptr;
    void VisitFields(FieldVisitor& v) {
        Field(v, "m_count", m_count);
        Field(v, "m_target", m_target);
    }
};

TEST(JsonRecord, ReferencesAreNotAllowedInARecord) {
    WithReference record;
    // Writing fails even though the reference is null. Reading fails only when the text has the
    // member, so the text with m_count alone succeeds.
    const auto written = ToJson(record);
    ASSERT_FALSE(written.Ok());
    EXPECT_EQ(written.ErrorMessage(), "m_target: not allowed in a record");
    EXPECT_TRUE(FromJson(R"({"m_count":2})", record).Ok());
    const auto result = FromJson(R"({"m_target":"Canvas"})", record);
    ASSERT_FALSE(result.Ok());
    EXPECT_EQ(result.ErrorMessage(), "m_target: not allowed in a record");
}

TEST(JsonRecord, InvalidUtf8IsWrittenWithoutThrowing) {
    // The invalid byte is replaced by U+FFFD, which is EF BF BD in UTF-8. The space after each
    // escape matters: a b directly behind it would be taken as another hex digit.
    Level level{"bad \xFF byte", 1};
    EXPECT_EQ(ToJson(level).Value(), "{\"m_name\":\"bad \xEF\xBF\xBD byte\",\"m_stars\":1}");
}

} // namespace
} // namespace platform
