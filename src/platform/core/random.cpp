#include "platform/core/random.hpp"

namespace platform {

namespace {

std::uint64_t SplitMix64(std::uint64_t& state) {
    std::uint64_t z = (state += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
}

} // namespace

Random::Random(std::uint64_t seed) {
    // splitmix64 spreads any seed, zero included, over the whole state.
    for (std::uint64_t& word : m_state) {
        word = SplitMix64(seed);
    }
}

double Random::NextDouble() {
    // Keeps the top 53 bits, as many as a double holds exactly, so rounding cannot reach 1.0.
    return static_cast<double>(NextUInt64() >> 11) * 0x1.0p-53;
}

} // namespace platform
