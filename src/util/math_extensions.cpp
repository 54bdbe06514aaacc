/*
 * Number helpers for rounding, time text, nearest values, angles and random draws. Each random
 * list is drawn from a fresh generator seeded by a new guid, so no generator state is shared
 * between calls. Half-to-even rounding is the base for the two-decimal rounding.
 */
#include "util/math_extensions.hpp"

#include "platform/core/guid.hpp"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <stdexcept>

namespace Vantor::MathExtensions {

namespace {

// Spreads the bits of a seed so that nearby inputs give unrelated generators.
std::uint64_t Mix(std::uint64_t z) {
    // Every step is reversible in 64-bit wrapping arithmetic, as the multipliers are odd, so
    // different inputs never give the same result.
    z += 0x9E3779B97F4A7C15ull;
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
}

template <class T> T Nearest(T candidate, std::span<const T> list) {
    if (list.empty()) {
        throw std::out_of_range("GetNearestPoint of an empty list");
    }
    T best = list.front();
    for (T value : list.subspan(1)) {
        // The strict comparison keeps the earlier element on a tie: candidate 5 with {4, 6} gives
        // 4.
        if (std::abs(value - candidate) < std::abs(best - candidate)) {
            best = value;
        }
    }
    return best;
}

} // namespace

platform::Random GetRandom() {
    // A guid's 32-bit hash alone can repeat, so the seed takes all of the guid's bits; being drawn from the
    // run's identifiers, it repeats exactly in a run with a given seed.
    const platform::Guid guid = platform::Guid::NewGuid();
    std::uint64_t low = 0;
    std::uint64_t high = 0;
    for (std::size_t i = 0; i < 8; ++i) {
        // The cast to 64 bits must come before the shift, which reaches 56 and would overflow an
        // int.
        low |= static_cast<std::uint64_t>(guid.bytes[i]) << (i * 8);
        high |= static_cast<std::uint64_t>(guid.bytes[i + 8]) << (i * 8);
    }
    // Mixing one half first keeps two equal halves from cancelling to zero in the xor.
    return platform::Random(low ^ Mix(high));
}

float RoundHalfEven(float value) {
    const float lower = std::floor(value);
    const float fraction = value - lower;
    if (fraction != 0.5f) {
        return fraction < 0.5f ? lower : lower + 1.0f;
    }
    // Only exact halves get here, and the even neighbour wins: 2.5 gives 2, 3.5 gives 4, and -1.5
    // has floor -2 and gives -2.
    return std::fmod(lower, 2.0f) == 0.0f ? lower : lower + 1.0f;
}

float Round(float f) {
    // For example, 0.125 becomes 12.5, then 12, then 0.12.
    return RoundHalfEven(f * 100.0f) / 100.0f;
}

std::string SecToString(int sec) {
    // Whole hours are dropped: 3725 leaves 125 seconds, which is 2 minutes and 5 seconds, written
    // "2:05".
    const int minutes = (sec % 3600) / 60;
    const int seconds = sec % 60;
    // Two digits after the sign, as a negative time writes "-05".
    const std::string digits = std::to_string(std::abs(seconds));
    return std::to_string(minutes) + ":" + (seconds < 0 ? "-" : "") + (digits.size() < 2 ? "0" : "") + digits;
}

float GetNearestPointf(float candidate, std::span<const float> list) {
    return Nearest(candidate, list);
}

int GetNearestPointi(int candidate, std::span<const int> list) {
    return Nearest(candidate, list);
}

float AngleBetween(float x, float y, float angleOffset) {
    float a = std::atan2(y, x) * 57.29578f + angleOffset;
    // atan2 yields negative angles below the x axis: (0, -1) gives -90, which becomes 270.
    if (a < 0.0f) {
        a += 360.0f;
    }
    return std::fmod(a, 360.0f);
}

float ClampAngle(float angle, float min, float max) {
    // At most one turn is added or removed before clamping: -30 becomes 330, while exactly 360
    // stays.
    if (angle < 0.0f) {
        angle += 360.0f;
    }
    if (angle > 360.0f) {
        angle -= 360.0f;
    }
    return Clamp(angle, min, max);
}

std::vector<int> GetRandomValue(int min, int max, int count) {
    platform::Random random = GetRandom();
    std::vector<int> values;
    // A negative count would turn into a huge size in the cast, so it is raised to zero first.
    values.reserve(static_cast<std::size_t>(std::max(count, 0)));
    for (int i = 0; i < count; ++i) {
        values.push_back(random.Range(min, max));
    }
    return values;
}

std::vector<int> GetUniqueRandomValue(int min, int max, int count, std::span<const int> exception) {
    const auto excluded = [&](int v) {
        return std::find(exception.begin(), exception.end(), v) != exception.end();
    };
    std::int64_t allowed = 0;
    // Counting stops once enough allowed values are known, so a wide range costs no more than
    // needed.
    for (int v = min; v < max && allowed < count; ++v) {
        allowed += excluded(v) ? 0 : 1;
    }
    const std::int64_t clamped = std::min<std::int64_t>(Clamp(count, 0, max), allowed);
    // With a negative max, Clamp can return that max, so the size is held at zero or more. For [3,
    // 6) without 4 and a count of 5, two values are allowed and wanted is 2.
    const auto wanted = static_cast<std::size_t>(std::max<std::int64_t>(clamped, 0));
    std::vector<int> values;
    values.reserve(wanted);
    platform::Random random = GetRandom();
    // Draws that are excluded or already taken are thrown away. The loop can finish because wanted
    // never exceeds the number of allowed values.
    while (values.size() < wanted) {
        const int v = random.Range(min, max);
        if (!excluded(v) && std::find(values.begin(), values.end(), v) == values.end()) {
            values.push_back(v);
        }
    }
    return values;
}

std::vector<int> GetUniqueRandomValueArr(int min, int max, int count, std::span<const int> exception) {
    return GetUniqueRandomValue(min, max, count, exception);
}

} // namespace Vantor::MathExtensions
