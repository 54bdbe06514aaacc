/*
 * Compares the easing curves with numbers worked out by hand, both through CEasings::GetEasing,
 * which picks a curve by enum value, and by calling curve functions directly. The table test
 * guards the mapping from value to curve, and the parameterised suite covers branch boundaries,
 * overshoot and end values. Curves that are not reached through the enum here, such as Elastic and
 * Sinusoidal, are checked only in that suite.
 */
#include "tween/easing.hpp"
#include "tween/easing_curves.hpp"

#include <cmath>
#include <gtest/gtest.h>

namespace Vantor::Tween {
namespace {

TEST(Easing, EveryCurveRunsFromZeroToOne) {
    // The range matches the 25 rows of the table further down. An easing added after the last one
    // needs this limit raised as well as a row of its own.
    for (int value = 0; value <= 24; ++value) {
        const auto easing = static_cast<Easing>(value);
        EXPECT_NEAR(CEasings::GetEasing(0.0f, easing), 0.0f, 1e-6f) << "easing " << value;
        EXPECT_NEAR(CEasings::GetEasing(1.0f, easing), 1.0f, 1e-6f) << "easing " << value;
    }
}

TEST(Easing, LinearAndUnknownValuesPassTheProgressThrough) {
    // Progress outside 0 to 1 is included because the fallback must hand it back unchanged. The
    // comparison is exact, since no arithmetic should take place.
    for (const float t : {-0.5f, 0.0f, 0.3f, 1.0f, 1.7f}) {
        EXPECT_EQ(CEasings::GetEasing(t, Easing::Linear), t);
        EXPECT_EQ(CEasings::GetEasing(t, static_cast<Easing>(99)), t);
        EXPECT_EQ(CEasings::GetEasing(t, static_cast<Easing>(-1)), t);
    }
}

// Each value's curve at three points, worked out from its formula. Two points alone would not tell
// InOutExpo from InOutQuint: both give 1/64 at a quarter.
TEST(Easing, EveryValueFollowsItsOwnCurve) {
    constexpr float kPoints[] = {0.25f, 0.4f, 0.75f};
    // Two points lie in the first half and one in the second, so both branches of the InOut curves
    // are used. InOutQuad gives 2 * 0.4 * 0.4 = 0.32 at 0.4 and 1 - 2 * 0.25 * 0.25 = 0.875 at
    // 0.75. The Back rows leave the range 0 to 1 on purpose.
    const struct {
        Easing easing;
        float expected[3];
    } cases[] = {
        {Easing::Linear, {0.25f, 0.4f, 0.75f}},
        {Easing::InQuad, {0.0625f, 0.16f, 0.5625f}},
        {Easing::OutQuad, {0.4375f, 0.64f, 0.9375f}},
        {Easing::InOutQuad, {0.125f, 0.32f, 0.875f}},
        {Easing::InCubic, {0.015625f, 0.064f, 0.421875f}},
        {Easing::OutCubic, {0.578125f, 0.784f, 0.984375f}},
        {Easing::InOutCubic, {0.0625f, 0.256f, 0.9375f}},
        {Easing::InQuart, {0.00390625f, 0.0256f, 0.3164062f}},
        {Easing::OutQuart, {0.6835938f, 0.8704f, 0.9960938f}},
        {Easing::InOutQuart, {0.03125f, 0.2048f, 0.96875f}},
        {Easing::InExpo, {0.005524272f, 0.015625f, 0.1767767f}},
        {Easing::OutExpo, {0.8232233f, 0.9375f, 0.9944757f}},
        {Easing::InOutExpo, {0.015625f, 0.125f, 0.984375f}},
        {Easing::InCirc, {0.03175416f, 0.08348486f, 0.3385622f}},
        {Easing::OutCirc, {0.6614378f, 0.8f, 0.9682458f}},
        {Easing::InOutCirc, {0.0669873f, 0.2f, 0.9330127f}},
        {Easing::InQuint, {0.0009765625f, 0.01024f, 0.2373047f}},
        {Easing::OutQuint, {0.7626953f, 0.92224f, 0.9990234f}},
        {Easing::InOutQuint, {0.015625f, 0.16384f, 0.984375f}},
        {Easing::InBounce, {0.02734375f, 0.2275f, 0.5273438f}},
        {Easing::OutBounce, {0.4726562f, 0.91f, 0.9726562f}},
        {Easing::InOutBounce, {0.1171875f, 0.34875f, 0.8828125f}},
        {Easing::InBack, {-0.06413656f, -0.09935168f, 0.1825903f}},
        {Easing::OutBack, {0.8174097f, 1.029028f, 1.064137f}},
        {Easing::InOutBack, {-0.09968184f, 0.08992579f, 1.099682f}},
    };
    for (const auto& c : cases) {
        for (std::size_t i = 0; i < std::size(kPoints); ++i) {
            // The failure text looks the name up by the enum's number, so the names must be in the
            // order of the values.
            EXPECT_NEAR(CEasings::GetEasing(kPoints[i], c.easing), c.expected[i], 1e-5f)
                << platform::EnumNames<Easing>::names[static_cast<std::size_t>(c.easing)] << " at "
                << kPoints[i];
        }
    }
}

// One row of the suite. The name becomes part of the test's name, so it must be unique and made of
// letters and digits. A tolerance of 0 demands the exact value, which suits results that floating
// point can represent or that both sides compute alike.
struct CurveCase {
    const char* name;
    float (*curve)(float);
    float k;
    float expected;
    float tolerance;
};

class CurveValues : public ::testing::TestWithParam<CurveCase> {};

TEST_P(CurveValues, MatchTheDefinedFormula) {
    const CurveCase& c = GetParam();
    EXPECT_NEAR(c.curve(c.k), c.expected, c.tolerance);
}

// This wrapper and the three after it fix the easing argument, so that GetEasing fits the
// one-argument function pointer in CurveCase and the choice of curve is tested along with the
// formula.
float InOutQuadViaDispatch(float k) {
    return CEasings::GetEasing(k, Easing::InOutQuad);
}
float InBounceViaDispatch(float k) {
    return CEasings::GetEasing(k, Easing::InBounce);
}
float InQuintViaDispatch(float k) {
    return CEasings::GetEasing(k, Easing::InQuint);
}
float InCircViaDispatch(float k) {
    return CEasings::GetEasing(k, Easing::InCirc);
}

// Some values can be checked by hand: InQuint at 0.5 is 0.5 to the fifth power, 0.03125. InCirc
// there is 1 - sqrt(0.75), about 0.13397. Exponential::In at 0.1 is 2 to the power of -9,
// 0.001953125. The last argument turns each row's name into the suffix of its test.
INSTANTIATE_TEST_SUITE_P(
    Curves, CurveValues,
    ::testing::Values(
        // k = 0.5 takes the second branch of InOut (strict k2 < 1).
        CurveCase{"InOutQuadAtHalf", InOutQuadViaDispatch, 0.5f, 0.5f, 0.0f},
        CurveCase{"QuinticFollowsTheCircularValues", InQuintViaDispatch, 0.5f, 0.03125f, 1e-7f},
        CurveCase{"CircularSitsAtThirteen", InCircViaDispatch, 0.5f, 0.13397461f, 1e-6f},
        CurveCase{"BackInDipsBelowZero", Back::In, 0.3f, -0.0802f, 1e-4f},
        CurveCase{"BackOutOvershoots", Back::Out, 0.7f, 1.0802f, 1e-4f},
        CurveCase{"BackInOutFirstHalf", Back::InOut, 0.25f, -0.0996818f, 1e-6f},
        // 1/2.75 already takes the second segment, which gives exactly 1 there.
        CurveCase{"BounceOutSegmentBoundary", Bounce::Out, 1.0f / 2.75f, 1.0f, 1e-6f},
        CurveCase{"BounceOutLastSegment", Bounce::Out, 0.95f, 0.98453125f, 1e-6f},
        CurveCase{"InBounceIsMirroredOut", InBounceViaDispatch, 0.2f, 1.0f - Bounce::Out(0.8f), 0.0f},
        CurveCase{"BounceInOutSecondHalf", Bounce::InOut, 0.75f, 0.5f * Bounce::Out(0.5f) + 0.5f, 0.0f},
        CurveCase{"ExponentialInIsExactlyZeroAtZero", Exponential::In, 0.0f, 0.0f, 0.0f},
        CurveCase{"ExponentialInNearStart", Exponential::In, 0.1f, 0.001953125f, 1e-8f},
        CurveCase{"ExponentialOutIsExactlyOneAtOne", Exponential::Out, 1.0f, 1.0f, 0.0f},
        CurveCase{"ExponentialInOutAtQuarter", Exponential::InOut, 0.25f, 0.015625f, 1e-7f},
        CurveCase{"SinusoidalInOutAtHalf", Sinusoidal::InOut, 0.5f, 0.5f, 1e-6f},
        CurveCase{"SinusoidalOutAtOne", Sinusoidal::Out, 1.0f, 1.0f, 1e-6f},
        CurveCase{"ElasticInEnds", Elastic::In, 1.0f, 1.0f, 0.0f},
        CurveCase{"ElasticOutStart", Elastic::Out, 0.0f, 0.0f, 0.0f},
        CurveCase{"ElasticOutOvershoots", Elastic::Out, 0.2f, 1.25f, 1e-5f},
        // InOut does not force its ends.
        CurveCase{"ElasticInOutAtZero", Elastic::InOut, 0.0f, -0.00048828125f, 1e-9f},
        CurveCase{"ElasticInOutAtOne", Elastic::InOut, 1.0f, 1.00048828125f, 1e-6f}),
    [](const auto& p) { return std::string(p.param.name); });

TEST(Easing, CurvesDoNotClampOutsideTheUnitRange) {
    // 1.5 squared is 2.25, so the result runs on past 1. The circular curve would need the root of
    // 1 - 2.25, which is not a number, so callers have to keep the progress within 0 to 1
    // themselves.
    EXPECT_GT(CEasings::GetEasing(1.5f, Easing::InQuad), 2.0f);
    EXPECT_TRUE(std::isnan(Circular::In(1.5f)));
}

} // namespace
} // namespace Vantor::Tween
