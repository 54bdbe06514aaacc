/*
 * Checks the numeric helpers: clamping, rounding, time text, nearest points, angles and random
 * values. The deterministic helpers are compared with tables of worked cases, many of them at ties
 * and limits. The random ones are checked by properties such as range, distinctness and size, or
 * by seeding platform::Guid and comparing whole sequences.
 */
#include "platform/core/guid.hpp"
#include "util/math_extensions.hpp"

#include <algorithm>
#include <gtest/gtest.h>
#include <stdexcept>
#include <vector>

namespace Vantor {
namespace {

using namespace MathExtensions;

TEST(MathExtensionsTest, ClampTakesTheEndsInOrder) {
    struct Case {
        int val, lower, upper, expected;
    };
    const Case cases[] = {
        {5, 0, 3, 3},
        {-1, 0, 3, 0},
        {2, 0, 3, 2},
        {3, 0, 3, 3},
        {0, 0, 3, 0},
        // lower above upper: below lower gives lower, anything else gives upper
        {-5, 4, 1, 4},
        {9, 4, 1, 1},
        {2, 4, 1, 4},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Clamp(c.val, c.lower, c.upper), c.expected)
            << c.val << " in " << c.lower << ".." << c.upper;
    }
    EXPECT_FLOAT_EQ(Clamp(1.5f, 0.0f, 1.0f), 1.0f);
}

TEST(MathExtensionsTest, RoundingTiesGoToEven) {
    struct Case {
        float value, expected;
    };
    const Case cases[] = {{12.5f, 12.0f}, {13.5f, 14.0f}, {0.5f, 0.0f},   {1.5f, 2.0f},
                          {12.4f, 12.0f}, {12.6f, 13.0f}, {-2.5f, -2.0f}, {-2.6f, -3.0f}};
    for (const Case& c : cases) {
        EXPECT_EQ(RoundHalfEven(c.value), c.expected) << c.value;
    }
    EXPECT_FLOAT_EQ(Round(33.3333f), 33.33f);
    // 0.125 and 0.375 are exact in binary, so at two decimals they are true ties: 12.5 hundredths
    // go down to the even 12, and 37.5 go up to the even 38.
    EXPECT_FLOAT_EQ(Round(0.125f), 0.12f);
    EXPECT_FLOAT_EQ(Round(0.375f), 0.38f);
}

TEST(MathExtensionsTest, SecToStringDropsHoursAndPadsSeconds) {
    // Whole hours are dropped without a trace: 3725 is 1 h 2 min 5 s and gives "2:05", and 3600
    // gives "0:00". Minutes are not padded.
    const std::pair<int, const char*> cases[] = {
        {59, "0:59"},
        {3600, "0:00"},
        {3725, "2:05"},
        {600, "10:00"},
        // a negative time keeps its sign in front of the padded seconds
        {-5, "0:-05"},
        {-125, "-2:-05"},
        {-3661, "-1:-01"}};
    for (const auto& [sec, text] : cases) {
        EXPECT_EQ(SecToString(sec), text) << sec;
    }
}

TEST(MathExtensionsTest, NearestPointPrefersTheFirstOnTies) {
    const std::vector<float> floats{1.0f, 3.0f, 5.0f};
    // 2.0 is equally far from 1.0 and 3.0, and the earlier entry wins.
    EXPECT_FLOAT_EQ(GetNearestPointf(2.0f, floats), 1.0f);
    EXPECT_FLOAT_EQ(GetNearestPointf(4.6f, floats), 5.0f);
    const std::vector<int> ints{10, -2, 6};
    // Both -2 and 6 are 4 away from 2. The list is not sorted, so it is the position in the list
    // that decides, not the smaller value.
    EXPECT_EQ(GetNearestPointi(2, ints), -2);
    EXPECT_EQ(GetNearestPointi(9, ints), 10);
    EXPECT_THROW(GetNearestPointi(1, {}), std::out_of_range);
}

TEST(MathExtensionsTest, AnglesFoldIntoAFullTurn) {
    struct Case {
        float x, y, offset, expected;
    };
    // The offset is added in degrees before folding: (0, 1) lies at 90, and 90 + 300 = 390 folds
    // to 30.
    const Case cases[] = {{1, 0, 0, 0}, {0, 1, 0, 90}, {0, -1, 0, 270}, {-1, 0, 0, 180}, {0, 1, 300, 30}};
    for (const Case& c : cases) {
        EXPECT_NEAR(AngleBetween(c.x, c.y, c.offset), c.expected, 1e-3) << c.x << "," << c.y;
    }
    EXPECT_FLOAT_EQ(ClampAngle(-30.0f, 0.0f, 360.0f), 330.0f);
    // The angle is folded first and clamped afterwards: 400 becomes 40 and then 30. In the next
    // check 370 becomes 10, where clamping first would have given 30.
    EXPECT_FLOAT_EQ(ClampAngle(400.0f, 0.0f, 30.0f), 30.0f);
    EXPECT_FLOAT_EQ(ClampAngle(370.0f, 0.0f, 30.0f), 10.0f);
}

TEST(MathExtensionsTest, GeneratorsMadeTogetherDiffer) {
    platform::Random a = GetRandom();
    platform::Random b = GetRandom();
    std::vector<int> drawsA;
    std::vector<int> drawsB;
    // Eight draws from about a billion values each make an accidental match of the two sequences
    // negligible.
    for (int i = 0; i < 8; ++i) {
        drawsA.push_back(a.Range(0, 1 << 30));
        drawsB.push_back(b.Range(0, 1 << 30));
    }
    EXPECT_NE(drawsA, drawsB);
}

TEST(MathExtensionsTest, GeneratorsRepeatAfterTheSameSeed) {
    const auto draws = [](std::uint64_t seed) {
        platform::Guid::Seed(seed);
        std::vector<std::uint64_t> out;
        for (int i = 0; i < 3; ++i) {
            // A new generator is made for each number, so the test covers the seeds handed to
            // successive generators and not the stream of a single one.
            out.push_back(GetRandom().NextUInt64());
        }
        return out;
    };
    EXPECT_EQ(draws(5), draws(5));
    EXPECT_NE(draws(5), draws(6));
}

TEST(MathExtensionsTest, RandomValuesStayInTheHalfOpenRange) {
    const std::vector<int> values = GetRandomValue(3, 6, 200);
    ASSERT_EQ(values.size(), 200u);
    EXPECT_TRUE(std::ranges::all_of(values, [](int v) { return v >= 3 && v < 6; }));
    // With three possible values and 200 draws, missing 5 by chance is out of the question, so
    // this shows that the largest allowed value can occur.
    EXPECT_NE(std::ranges::find(values, 5), values.end());
}

TEST(MathExtensionsTest, UniqueRandomValuesAreDistinctAndSkipExceptions) {
    const std::vector<int> exception{2, 4};
    // Ten values less the two exceptions leave eight, enough for the five asked for.
    const std::vector<int> values = GetUniqueRandomValue(0, 10, 5, exception);
    ASSERT_EQ(values.size(), 5u);
    std::vector<int> sorted = values;
    std::ranges::sort(sorted);
    // After sorting, equal values would be neighbours, so finding no equal pair proves that all
    // are distinct.
    EXPECT_EQ(std::ranges::adjacent_find(sorted), sorted.end());
    for (int v : values) {
        EXPECT_TRUE(v >= 0 && v < 10) << v;
        EXPECT_EQ(std::ranges::find(exception, v), exception.end()) << v;
    }
    EXPECT_EQ(GetUniqueRandomValueArr(0, 10, 5, exception).size(), 5u);
}

TEST(MathExtensionsTest, UniqueRandomValuesAskedForTooManyGiveAllThatExist) {
    struct Case {
        int min, max, count;
        std::vector<int> exception;
        std::vector<int> expectedSorted;
    };
    const Case cases[] = {
        {0, 4, 4, {1}, {0, 2, 3}}, // an exception leaves fewer than asked for
        {5, 8, 8, {}, {5, 6, 7}},  // count clamped to max, still more than the range holds
        {0, 3, -2, {}, {}},        // a negative count asks for none
        {4, 4, 3, {}, {}},         // an empty range
        {-6, -2, 3, {}, {}},       // count clamped to a negative max
    };
    for (const Case& c : cases) {
        std::vector<int> values = GetUniqueRandomValue(c.min, c.max, c.count, c.exception);
        // The values come in random order, so they are sorted before the comparison.
        std::ranges::sort(values);
        EXPECT_EQ(values, c.expectedSorted) << c.min << ".." << c.max << " count " << c.count;
    }
}

} // namespace
} // namespace Vantor
