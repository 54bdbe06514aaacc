/*
 * Turns a seed into a repeatable stream of 64-bit draws, which Range and NextDouble map onto
 * integers and fractions. Each draw changes the shared state, so the order of calls decides the
 * results. An empty range returns before drawing and leaves the stream where it was.
 */
#include "platform/core/random.hpp"

#include <limits>

namespace platform {

namespace {

std::uint64_t SplitMix64(std::uint64_t& state) {
    std::uint64_t z = (state += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
}

std::uint64_t RotateLeft(std::uint64_t x, int k) {
    return (x << k) | (x >> (64 - k));
}

} // namespace

Random::Random(std::uint64_t seed) {
    // splitmix64 spreads any seed, zero included, over the whole state.
    for (std::uint64_t& word : m_state) {
        word = SplitMix64(seed);
    }
}

std::uint64_t Random::NextUInt64() {
    const std::uint64_t result = RotateLeft(m_state[1] * 5, 7) * 9;
    const std::uint64_t t = m_state[1] << 17;
    m_state[2] ^= m_state[0];
    m_state[3] ^= m_state[1];
    m_state[1] ^= m_state[2];
    m_state[0] ^= m_state[3];
    m_state[2] ^= t;
    m_state[3] = RotateLeft(m_state[3], 45);
    return result;
}

int Random::Range(int low, int high) {
    if (high <= low) {
        return low;
    }
    const auto span = static_cast<std::uint64_t>(static_cast<std::int64_t>(high) - low);
    // Reject the top few values that would make some results more likely than others.
    constexpr std::uint64_t kMax = std::numeric_limits<std::uint64_t>::max();
    // This is 2^64 modulo span. For a span of 6 it is 4, so the top four draws are thrown away and
    // the rest divide evenly among six results.
    const std::uint64_t excess = (kMax % span + 1) % span;
    std::uint64_t draw = NextUInt64();
    while (draw > kMax - excess) {
        draw = NextUInt64();
    }
    return static_cast<int>(low + static_cast<std::int64_t>(draw % span));
}

double Random::NextDouble() {
    // Keeps the top 53 bits, as many as a double holds exactly, so rounding cannot reach 1.0.
    return static_cast<double>(NextUInt64() >> 11) * 0x1.0p-53;
}

} // namespace platform
