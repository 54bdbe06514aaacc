#pragma once

#include <benchmark/benchmark.h>
#include <chrono>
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

// Mean time of one memset over `bytes`: the baseline that fills and taps are counted against.
inline double MemsetSeconds(std::size_t bytes) {
    static std::vector<std::uint8_t> buffer;
    buffer.resize(bytes);
    return MeanSeconds(
        [&](int i) {
            std::memset(buffer.data(), i & 0xff, buffer.size());
            benchmark::ClobberMemory();
        },
        50);
}

} // namespace Mirabeck::Coloring::Bench
