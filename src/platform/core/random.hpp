#pragma once

#include <array>
#include <bit>
#include <cstdint>
#include <limits>

namespace platform {

// A seeded pseudo-random generator (xoshiro256**, seeded through splitmix64): the same seed gives the same
// draws on every machine.
class Random {
public:
    explicit Random(std::uint64_t seed);

    // Uniform in [low, high); low when the range is empty. Inline, like NextUInt64, because a textured
    // fill draws for every pixel and constant bounds fold the divisions away.
    int Range(int low, int high) {
        if (high <= low) {
            return low;
        }
        const auto span = static_cast<std::uint64_t>(static_cast<std::int64_t>(high) - low);
        // Reject the top few values that would make some results more likely than others.
        constexpr std::uint64_t kMax = std::numeric_limits<std::uint64_t>::max();
        const std::uint64_t excess = (kMax % span + 1) % span;
        std::uint64_t draw = NextUInt64();
        while (draw > kMax - excess) {
            draw = NextUInt64();
        }
        return static_cast<int>(low + static_cast<std::int64_t>(draw % span));
    }
    // Uniform in [0, 1).
    double NextDouble();
    std::uint64_t NextUInt64() {
        const std::uint64_t result = std::rotl(m_state[1] * 5, 7) * 9;
        const std::uint64_t t = m_state[1] << 17;
        m_state[2] ^= m_state[0];
        m_state[3] ^= m_state[1];
        m_state[1] ^= m_state[2];
        m_state[0] ^= m_state[3];
        m_state[2] ^= t;
        m_state[3] = std::rotl(m_state[3], 45);
        return result;
    }

private:
    std::array<std::uint64_t, 4> m_state;
};

} // namespace platform
