/*
 * Checks how a JsonFieldReader fills a record from parsed JSON: ReadFields runs the record's
 * VisitFields, and each Field call there names one member to read. A problem does not stop the
 * read; it goes into the reader's trail with the path where it arose, and the tests compare that
 * list afterwards. The last test derives a reader that handles Node pointers itself.
 */
#include "platform/io/json_fields.hpp"

#include <gtest/gtest.h>

namespace platform {
namespace {

struct Inner {
    int m_a = 0;
    int m_b = 0;
    void VisitFields(FieldVisitor& v) {
        Field(v, "m_a", m_a);
        Field(v, "m_b", m_b);
    }
};

struct Outer {
    int m_a = 0;
    Inner m_inner;
    std::vector<Inner> m_list;
    void VisitFields(FieldVisitor& v) {
        Field(v, "m_a", m_a);
        Field(v, "m_inner", m_inner);
        Field(v, "m_list", m_list);
    }
};

// Scene files reject members no field declares, except those the loader reads itself.
TEST(JsonFieldReader, StrictReadingNamesEveryUnknownMemberButReservedOnes) {
    const auto json = nlohmann::ordered_json::parse(
        R"({"type":"Thing","m_a":1,"m_b":2,"m_inner":{"m_a":3,"m_c":4},"m_list":[{"m_a":5},{"m_d":6}]})");
    Outer outer;
    JsonFieldReader reader(json, true);
    constexpr std::string_view reserved[] = {"type"};
    reader.ReadFields(outer, reserved);
    // A nested record reports its unknown members while its field is being read, the outer record
    // once its own fields are done. So m_b comes last, although it stands before m_inner in the
    // text.
    EXPECT_EQ(reader.GetTrail().GetErrors(),
              (std::vector<std::string>{"m_inner.m_c: unknown member", "m_list[1].m_d: unknown member",
                                        "m_b: unknown member"}));
    EXPECT_EQ(outer.m_inner.m_a, 3);
    EXPECT_EQ(outer.m_list.size(), 2u);
}

// A list read over one that holds elements already is replaced whole: its elements start from their defaults.
TEST(JsonFieldReader, AListIsReadWhole) {
    const auto json = nlohmann::ordered_json::parse(R"({"m_list": [{"m_b": 7}]})");
    Outer outer;
    // Both elements hold values other than the defaults, so an element reused for the new list
    // would still show m_a as 1.
    outer.m_list = {{1, 2}, {3, 4}};
    JsonFieldReader reader(json, true);
    reader.ReadFields(outer);
    EXPECT_TRUE(reader.GetTrail().GetErrors().empty());
    ASSERT_EQ(outer.m_list.size(), 1u);
    EXPECT_EQ(outer.m_list[0].m_a, 0) << "nothing kept of the first element";
    EXPECT_EQ(outer.m_list[0].m_b, 7);
}

// A scene reader gives meaning to references by overriding the Visit overloads plain records refuse.
class NodeNameReader : public JsonFieldReader {
public:
    using JsonFieldReader::JsonFieldReader;
    using JsonFieldReader::Visit;
    std::string seen;
    // An absent member leaves the value as it was. In a list this runs for an element, whose path
    // then carries its index, and seen keeps the last reference read.
    void Visit(std::string_view name, Node*& value) override {
        if (const nlohmann::ordered_json* json = Find(name)) {
            seen = PathHere(name) + "=" + json->get<std::string>();
            value = nullptr;
        }
    }
    std::string PathHere(std::string_view name) { return Trail().PathOf(name); }
};

struct Holder {
    std::vector<Node*> m_targets;
    void VisitFields(FieldVisitor& v) { Field(v, "m_targets", m_targets); }
};

TEST(JsonFieldReader, DerivedReaderTakesOverReferences) {
    const auto json = nlohmann::ordered_json::parse(R"({"m_targets":["Canvas/Frame"]})");
    Holder holder;
    NodeNameReader reader(json, true);
    reader.ReadFields(holder);
    EXPECT_TRUE(reader.GetTrail().GetErrors().empty());
    EXPECT_EQ(reader.seen, "m_targets[0]=Canvas/Frame");
    EXPECT_EQ(holder.m_targets.size(), 1u);
}

} // namespace
} // namespace platform
