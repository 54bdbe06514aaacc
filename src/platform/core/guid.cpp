/*
 * Makes identifiers from one process-wide generator and counter, and turns them into a hash or
 * text. NewGuid draws two 64-bit words, mixes a counter value into each and then overwrites six
 * bits with the version and variant marks.
 */
#include "platform/core/guid.hpp"

#include "platform/core/random.hpp"

#include <random>

namespace platform {

namespace {

// Every step can be undone (xor-shifts and odd multipliers), so different inputs give different
// results.
std::uint64_t Mix(std::uint64_t z) {
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
}

struct Source {
    Random generator;
    std::uint64_t counter = 0;
};

Source& GetSource() {
    static Source source{
        Random((static_cast<std::uint64_t>(std::random_device{}()) << 32) ^ std::random_device{}())};
    return source;
}

} // namespace

void Guid::Seed(std::uint64_t seed) {
    // The counter restarts too; otherwise the same seed would give other identifiers after earlier
    // calls.
    GetSource() = Source{Random(seed)};
}

Guid Guid::NewGuid() {
    Source& source = GetSource();
    const std::uint64_t counter = ++source.counter;
    Guid guid;
    for (std::size_t half = 0; half < 2; ++half) {
        std::uint64_t word = source.generator.NextUInt64();
        // The counter keeps two identifiers apart whatever the generator draws.
        word ^= Mix(counter * 2 + half);
        for (std::size_t i = 0; i < 8; ++i) {
            guid.bytes[half * 8 + i] = static_cast<std::uint8_t>(word >> (i * 8));
        }
    }
    guid.bytes[6] = static_cast<std::uint8_t>((guid.bytes[6] & 0x0F) | 0x40); // version 4: random
    guid.bytes[8] = static_cast<std::uint8_t>((guid.bytes[8] & 0x3F) | 0x80); // standard variant
    return guid;
}

int Guid::GetHashCode() const {
    std::uint32_t hash = 0;
    for (std::size_t word = 0; word < 4; ++word) {
        std::uint32_t value = 0;
        for (std::size_t i = 0; i < 4; ++i) {
            value |= static_cast<std::uint32_t>(bytes[word * 4 + i]) << (i * 8);
        }
        hash ^= value;
    }
    return static_cast<int>(hash);
}

std::string Guid::ToString() const {
    static constexpr char kHex[] = "0123456789abcdef";
    std::string text;
    text.reserve(36);
    for (std::size_t i = 0; i < bytes.size(); ++i) {
        // The dashes fall before these bytes: 32 digits and 4 dashes make the 36 characters
        // reserved.
        if (i == 4 || i == 6 || i == 8 || i == 10) {
            text += '-';
        }
        text += kHex[bytes[i] >> 4];
        text += kHex[bytes[i] & 0x0F];
    }
    return text;
}

} // namespace platform
