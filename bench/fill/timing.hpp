#pragma once

#include <chrono>

namespace Mirabeck::Coloring::Bench {

// Mean wall time of run(i) over the repetitions, for baselines measured inside a benchmark's own run.
template <class F> double MeanSeconds(F&& run, int repetitions) {
    const auto start = std::chrono::steady_clock::now();
    for (int i = 0; i < repetitions; ++i) {
        run(i);
    }
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count() / repetitions;
}

} // namespace Mirabeck::Coloring::Bench
