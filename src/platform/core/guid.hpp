#pragma once

#include <array>
#include <cstdint>
#include <string>

namespace platform {

// A random 128-bit identifier. Two made in the same instant still differ: the process-wide generator is
// mixed with a counter.
struct Guid {
    std::array<std::uint8_t, 16> bytes{};

    static Guid NewGuid();
    // Restarts the generator behind NewGuid from this seed (it starts from the random device), so a run
    // with a given seed makes the same identifiers, and whatever is drawn from them, every time.
    static void Seed(std::uint64_t seed);
    // The four 32-bit words xor-ed together.
    int GetHashCode() const;
    // Lower-case hex in 8-4-4-4-12 groups.
    std::string ToString() const;
    friend bool operator==(const Guid& a, const Guid& b) = default;
};

} // namespace platform
