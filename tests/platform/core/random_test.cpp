/*
 * Checks the seeded random source and the identifiers made by Guid. The Random tests cover
 * repeatable draws, the bounds of Range and the spread of NextDouble. The Guid tests cover
 * uniqueness, the printed form, the hash, and that the same seed brings back the same identifier.
 */
#include "platform/core/guid.hpp"
#include "platform/core/random.hpp"
#include "testing/test_runtime.hpp"

#include <climits>
#include <gtest/gtest.h>
#include <set>

namespace platform {
namespace {

TEST(Random, SameSeedSameDrawsOtherSeedOtherDraws) {
    Random a(42);
    Random b(42);
    Random c(43);
    int differences = 0;
    for (int i = 0; i < 100; ++i) {
        const int x = a.Range(0, 1000000);
        EXPECT_EQ(x, b.Range(0, 1000000));
        differences += x != c.Range(0, 1000000) ? 1 : 0;
    }
    // Two unrelated draws from a million values hardly ever agree, so the limit of 90 leaves ample
    // room for chance.
    EXPECT_GT(differences, 90);
}

struct RangeCase {
    int low;
    int high;
};

class RandomRange : public ::testing::TestWithParam<RangeCase> {};

TEST_P(RandomRange, StaysInsideLowInclusiveHighExclusive) {
    const auto [low, high] = GetParam();
    Random random(9);
    std::set<int> seen;
    for (int i = 0; i < 2000; ++i) {
        const int x = random.Range(low, high);
        ASSERT_GE(x, low);
        ASSERT_LT(x, high);
        seen.insert(x);
    }
    // The width is taken in long long because INT_MAX - INT_MIN overflows int. Only ranges of up
    // to ten values are expected to turn up whole within 2000 draws.
    if (static_cast<long long>(high) - low <= 10) {
        EXPECT_EQ(seen.size(), static_cast<std::size_t>(high - low)) << "every value turns up";
    }
}

INSTANTIATE_TEST_SUITE_P(Ranges, RandomRange,
                         ::testing::Values(RangeCase{0, 1}, RangeCase{1, 5}, RangeCase{-3, 3},
                                           RangeCase{70, 400}, RangeCase{INT_MIN, INT_MAX},
                                           RangeCase{INT_MAX - 2, INT_MAX}));

TEST(Random, EmptyRangeGivesLow) {
    Random random(1);
    EXPECT_EQ(random.Range(5, 5), 5);
    // A high below low counts as empty too and gives low.
    EXPECT_EQ(random.Range(5, 2), 5);
}

TEST(Random, DoublesFillTheUnitInterval) {
    Random random(3);
    double sum = 0.0;
    int low = 0;
    constexpr int kDraws = 10000;
    for (int i = 0; i < kDraws; ++i) {
        const double d = random.NextDouble();
        ASSERT_GE(d, 0.0);
        ASSERT_LT(d, 1.0);
        sum += d;
        low += d < 0.1 ? 1 : 0;
    }
    EXPECT_NEAR(sum / kDraws, 0.5, 0.02);
    // About 1000 of the 10000 draws should fall below 0.1; 200 either way is allowed.
    EXPECT_NEAR(low, kDraws / 10, kDraws / 50);
}

TEST(Guid, BackToBackIdentifiersDifferAndPrintInGroups) {
    std::set<std::string> texts;
    for (int i = 0; i < 1000; ++i) {
        texts.insert(Guid::NewGuid().ToString());
    }
    // The set drops duplicates, so a full count means that no identifier came twice.
    EXPECT_EQ(texts.size(), 1000u);
    // 8-4-4-4-12 lower-case hex groups, version 4, standard variant.
    const std::string& text = *texts.begin();
    ASSERT_EQ(text.size(), 36u);
    for (std::size_t i = 0; i < text.size(); ++i) {
        const bool dash = i == 8 || i == 13 || i == 18 || i == 23;
        EXPECT_EQ(text[i] == '-', dash) << text;
        EXPECT_TRUE(dash || std::string_view("0123456789abcdef").find(text[i]) != std::string_view::npos)
            << text;
    }
    // Position 14 opens the third group and holds the version; position 19 opens the fourth, where
    // the variant bits allow only 8, 9, a or b.
    EXPECT_EQ(text[14], '4') << text;
    EXPECT_NE(std::string_view("89ab").find(text[19]), std::string_view::npos) << text;
}

TEST(Guid, HashCodeXorsTheFourWords) {
    Guid guid;
    // Read as little-endian words these are 1, 2, 4 and 0x80000000, whose xor is 0x80000007. The
    // text, in contrast, prints the bytes in stored order.
    guid.bytes = {1, 0, 0, 0, 2, 0, 0, 0, 4, 0, 0, 0, 0, 0, 0, 0x80};
    EXPECT_EQ(guid.GetHashCode(), static_cast<int>(0x80000007u));
    EXPECT_EQ(guid.ToString(), "01000000-0200-0000-0400-000000000080");
    const Guid copy = guid;
    EXPECT_EQ(copy, guid);
    EXPECT_EQ(copy.GetHashCode(), guid.GetHashCode());
}

TEST(Guid, ARuntimeSeedsTheIdentifiersOfItsRun) {
    testsupport::TestRuntime runtime(testsupport::FixturePath("platform/assets")); // seed 1
    const Guid first = Guid::NewGuid();
    Guid::Seed(2);
    EXPECT_NE(Guid::NewGuid(), first);
    // Seeding again restarts the sequence. It matches first only because first was the first
    // identifier drawn after the runtime's own seeding.
    Guid::Seed(runtime->GetOptions().seed);
    EXPECT_EQ(Guid::NewGuid(), first);
}

} // namespace
} // namespace platform
