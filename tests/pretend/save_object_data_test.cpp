/*
 * Fixes the rules of SaveObjectData, an ordered list of key and value texts in which a key may
 * occur more than once. Lookups ignore the letter case of keys, and calls that change or remove by
 * key act on the first match. Numbers are stored as decimal text and parsed when read, so the
 * parsing cases at the end decide what damaged save data turns into.
 */
#include "pretend/core/save/save_object_data.hpp"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace Vantor::Pretend {
namespace {

// Keeps the list order and the stored spelling of the keys, so a comparison with the result checks
// both.
std::vector<std::string> Keys(const SaveObjectData& data) {
    std::vector<std::string> keys;
    for (const KVData& pair : data.kv) {
        keys.push_back(pair.k + "=" + pair.v);
    }
    return keys;
}

TEST(KVDataTest, NumbersAreKeptAsDecimalText) {
    KVData pair("x", -42);
    EXPECT_EQ(pair.v, "-42");
    // Add replaces the value and does not sum: -42 followed by 7 gives "7", not "-35".
    pair.Add(7);
    EXPECT_EQ(pair.v, "7");
    pair.Add(std::string("seven"));
    EXPECT_EQ(pair.v, "seven");
    EXPECT_EQ(KVData("k").v, "");
}

TEST(SaveObjectDataTest, InsertPairChangesOnlyTheFirstPairOfARepeatedKey) {
    SaveObjectData data("cat");
    data.AddPair({"x", "1"});
    data.AddPair({"X", "2"});
    // "x" and "X" count as one key, so only the first pair becomes 9 and the second keeps 2. The
    // unknown "y" is appended at the end.
    data.InsertPair({"x", "9"});
    data.InsertPair({"y", "5"});
    EXPECT_EQ(Keys(data), (std::vector<std::string>{"x=9", "X=2", "y=5"}));
}

TEST(SaveObjectDataTest, KeysThatDifferOnlyInCaseAddressTheSamePair) {
    SaveObjectData data("cat");
    data.AddPair({"Parent", "box"});
    std::string text;
    EXPECT_TRUE(data.TryGetString("PARENT", text));
    EXPECT_EQ(text, "box");
    ASSERT_NE(data.TryGetPair("parent"), nullptr);
    data.RemovePair("pArEnt");
    EXPECT_EQ(data.Count(), 0);
    EXPECT_FALSE(data.TryGetString("parent", text));
    // A failed lookup clears the output, which still held "box", so a caller cannot preset a
    // default in it.
    EXPECT_EQ(text, "");
}

TEST(SaveObjectDataTest, RemovePairTakesOnlyTheFirstMatch) {
    SaveObjectData data("a");
    data.AddPair({"k", "1"});
    data.AddPair({"k", "2"});
    data.RemovePair("k");
    data.RemovePair("absent");
    EXPECT_EQ(Keys(data), (std::vector<std::string>{"k=2"}));
}

TEST(SaveObjectDataTest, PairsWithValuesAreAddedOnceAndRemovedOneAtATime) {
    SaveObjectData data("rec");
    data.AddPairWithValue("seen", "Red");
    // Values are compared without regard to case too, so "red" is taken as present and the first
    // spelling, "Red", stays.
    data.AddPairWithValue("seen", "red");
    data.AddPairWithValue("seen", "blue");
    EXPECT_EQ(data.GetStrings("SEEN"), (std::vector<std::string>{"Red", "blue"}));
    EXPECT_NE(data.TryGetPairWithValue("seen", "BLUE"), nullptr);
    EXPECT_EQ(data.TryGetPairWithValue("seen", "green"), nullptr);

    EXPECT_TRUE(data.RemovePairWithValue("seen", "RED"));
    EXPECT_FALSE(data.RemovePairWithValue("seen", "red"));
    EXPECT_EQ(data.GetStrings("seen"), (std::vector<std::string>{"blue"}));
}

struct IntCase {
    // Becomes part of the test's name, so it must be unique and made of letters, digits or
    // underscores.
    const char* name;
    const char* value; // null: no pair at all
    bool found;
    int number;
};

class TryGetIntTest : public ::testing::TestWithParam<IntCase> {};

TEST_P(TryGetIntTest, ParsesDecimalsAndReportsTheDocumentedDefaults) {
    SaveObjectData data("obj");
    if (GetParam().value != nullptr) {
        data.AddPair({"n", GetParam().value});
    }
    // No case expects 12345, so a match shows that the output is written on failure as well: -1
    // without a pair, 0 for text that is not a number.
    int number = 12345;
    EXPECT_EQ(data.TryGetInt("N", number), GetParam().found);
    EXPECT_EQ(number, GetParam().number);
}

// Blanks around the number and one leading sign are accepted, but the rest of the text must be
// digits. 99999999999 does not fit an int and is refused, not cut down.
INSTANTIATE_TEST_SUITE_P(
    Values, TryGetIntTest,
    ::testing::Values(IntCase{"Absent", nullptr, false, -1}, IntCase{"Plain", "42", true, 42},
                      IntCase{"Negative", "-7", true, -7}, IntCase{"PlusSign", "+3", true, 3},
                      IntCase{"Spaced", "  15 \t", true, 15}, IntCase{"Letters", "abc", false, 0},
                      IntCase{"Empty", "", false, 0}, IntCase{"Fraction", "1.5", false, 0},
                      IntCase{"TrailingText", "12px", false, 0}, IntCase{"TooLarge", "99999999999", false, 0},
                      IntCase{"TwoSigns", "+-5", false, 0}, IntCase{"SignAlone", "-", false, 0},
                      IntCase{"SpaceAfterSign", "+ 5", false, 0}),
    [](const auto& test) { return std::string(test.param.name); });

} // namespace
} // namespace Vantor::Pretend
