#pragma once

#include <array>
#include <cstdint>

namespace platform {

// A seeded pseudo-random generator (xoshiro256**, seeded through splitmix64): the same seed gives the same
// draws on every machine.
class Random {
public:
    explicit Random(std::uint64_t seed);

    // Uniform in [low, high); low when the range is empty.
    int Range(int low, int high);
    // Uniform in [0, 1).
    double NextDouble();
    std::uint64_t NextUInt64();

private:
    std::array<std::uint64_t, 4> m_state;
};

} // namespace platform
