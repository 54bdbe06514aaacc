#pragma once

#include <algorithm>
#include <benchmark/benchmark.h>
#include <chrono>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <vector>

namespace Mirabeck::Coloring::Bench {

// Mean wall time of run(i) over the repetitions, for baselines measured inside a benchmark's own run.
template <class F> double MeanSeconds(F&& run, int repetitions) {
    const auto start = std::chrono::steady_clock::now();
    for (int i = 0; i < repetitions; ++i) {
        run(i);
    }
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count() / repetitions;
}

// Bytes written between two touches of a baseline's buffer: four times the 32 MB last-level cache of the
// machines the figures come from, so that every baseline starts from memory, as a tap on a picture last
// touched long ago does.
inline constexpr std::size_t kEvictingBytes = std::size_t{128} << 20;

// Buffers of `bytes` taken in turn, enough of them that a buffer has left the cache before its next turn.
class ColdBuffers {
public:
    explicit ColdBuffers(std::size_t bytes)
        : m_bytes(std::max<std::size_t>(bytes, 1)),
          m_count(std::max<std::size_t>(2, (kEvictingBytes + m_bytes - 1) / m_bytes)),
          m_arena(m_bytes * m_count, 1) {}
    std::size_t Bytes() const { return m_bytes; }
    std::uint8_t* Next() { return m_arena.data() + (m_turn++ % m_count) * m_bytes; }

private:
    std::size_t m_bytes;
    std::size_t m_count;
    std::vector<std::uint8_t> m_arena;
    std::size_t m_turn = 0;
};

// Pushes everything a benchmark touched out of the cache, so that the next timed step starts from memory
// like its baseline.
inline void EvictCaches() {
    static std::vector<std::uint8_t> sweep(kEvictingBytes);
    static std::uint8_t value = 0;
    std::memset(sweep.data(), ++value, sweep.size());
    benchmark::ClobberMemory();
}

// Median time of `run` over a few timed repetitions.
template <class F> double MedianSeconds(F&& run) {
    constexpr int kRepetitions = 7;
    double seconds[kRepetitions];
    for (double& s : seconds) {
        s = MeanSeconds(run, 1);
    }
    std::nth_element(seconds, seconds + kRepetitions / 2, seconds + kRepetitions);
    return seconds[kRepetitions / 2];
}

// One memset over `bytes` of memory not in the cache: the baseline that fills and taps are counted against.
inline double MemsetSeconds(std::size_t bytes) {
    ColdBuffers buffers(bytes);
    return MedianSeconds([&](int i) {
        std::memset(buffers.Next(), i & 0xff, buffers.Bytes());
        benchmark::ClobberMemory();
    });
}

// One memcpy of `bytes` between two buffers not in the cache.
inline double MemcpySeconds(std::size_t bytes) {
    ColdBuffers buffers(bytes);
    return MedianSeconds([&](int) {
        std::uint8_t* from = buffers.Next();
        std::memcpy(buffers.Next(), from, buffers.Bytes());
        benchmark::ClobberMemory();
    });
}

} // namespace Mirabeck::Coloring::Bench
