#pragma once

#include "platform/core/math.hpp"
#include "platform/core/random.hpp"

#include <cstddef>
#include <span>
#include <string>
#include <vector>

namespace Vantor::MathExtensions {

// A new generator on every call, seeded independently of every other call (even within the same instant).
platform::Random GetRandom();

// lower below lower, val up to upper, else upper; with lower > upper both ends win over val.
template <class T> T Clamp(T val, T lower, T upper) {
    if (val < lower) {
        return lower;
    }
    return val <= upper ? val : upper;
}

// Nearest whole number, an exact half going to the even neighbour.
float RoundHalfEven(float value);
// Two decimals: (f * 100 rounded half to even) / 100.
float Round(float f);

// "m:ss" of the minutes and seconds within the hour.
std::string SecToString(int sec);

// The element closest to candidate; the first wins ties. Throws std::out_of_range on an empty list.
float GetNearestPointf(float candidate, std::span<const float> list);
int GetNearestPointi(int candidate, std::span<const int> list);

// Degrees in [0, 360) of the direction (x, y), turned by angleOffset.
float AngleBetween(float x, float y, float angleOffset = 0.0f);
float ClampAngle(float angle, float min, float max);

template <class T> T Flip(T i) {
    return -i;
}
template <class T> bool IsWithin(T val, T lower, T upper) {
    return lower <= val && val <= upper;
}

// count values, each uniform in [min, max), from one generator.
std::vector<int> GetRandomValue(int min, int max, int count);
// Distinct values in [min, max), none of them in exception, in the order drawn. count is clamped into
// [0, max]; when fewer allowed values exist than asked for, all of them are returned.
std::vector<int> GetUniqueRandomValue(int min, int max, int count, std::span<const int> exception = {});
// The same values as an array of the clamped count.
std::vector<int> GetUniqueRandomValueArr(int min, int max, int count, std::span<const int> exception = {});

} // namespace Vantor::MathExtensions
