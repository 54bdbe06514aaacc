/*
 * Pins down how two strings are compared under each comparison type, and the plain equality check.
 * Case is ignored by Match, NotEqual and IsEqual, but it counts for StartsWith, EndsWith and
 * Contain.
 */
#include "util/string_ext.hpp"

#include <gtest/gtest.h>

namespace Vantor {
namespace {

struct MatchCase {
    const char* lhs;
    const char* rhs;
    ComparisonType type;
    bool expected;
};

TEST(StringExtTest, MatchesPerComparisonType) {
    // The left string is the one searched, the right one is the pattern. A trailing space is not
    // trimmed, and a mere prefix is no Match. The last row uses a value outside the types tested
    // above and expects false even for equal strings.
    const MatchCase cases[] = {
        {"Tw_Touch", "tw_touch", ComparisonType::Match, true},
        {"tw_touch", "tw_touch ", ComparisonType::Match, false},
        {"tw_touch", "tw_tou", ComparisonType::Match, false},
        {"Tw_Touch", "tw_touch", ComparisonType::NotEqual, false},
        {"tw_touch", "tw_other", ComparisonType::NotEqual, true},
        {"Tw_Touch", "tw_", ComparisonType::StartsWith, false},
        {"tw_Touch", "tw_", ComparisonType::StartsWith, true},
        {"sticker_cat", "_cat", ComparisonType::EndsWith, true},
        {"sticker_cat", "_Cat", ComparisonType::EndsWith, false},
        {"sticker_cat", "ker_c", ComparisonType::Contain, true},
        {"sticker_cat", "KER", ComparisonType::Contain, false},
        {"a", "a", static_cast<ComparisonType>(7), false},
    };
    for (const MatchCase& c : cases) {
        EXPECT_EQ(StringExt::Matches(c.lhs, c.rhs, c.type), c.expected)
            << c.lhs << " / " << c.rhs << " type " << static_cast<int>(c.type);
    }
}

TEST(StringExtTest, IsEqualIgnoresCaseOnly) {
    EXPECT_TRUE(StringExt::IsEqual("SaveKey", "savekey"));
    EXPECT_TRUE(StringExt::IsEqual("", ""));
    EXPECT_FALSE(StringExt::IsEqual("SaveKey", "SaveKeys"));
    // The strings have equal length and differ only in punctuation, which is not ignored.
    EXPECT_FALSE(StringExt::IsEqual("Save_Key", "Save-Key"));
}

} // namespace
} // namespace Vantor
