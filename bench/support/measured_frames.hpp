#pragma once

#include "allocation_counter.hpp"

#include <benchmark/benchmark.h>
#include <cstddef>
#include <cstdint>

// Times one frame per benchmark iteration and reports the heap allocations a frame makes; `frame` gets the
// frame's index.
template <typename Frame> void MeasureFrames(benchmark::State& state, Frame&& frame) {
    const std::size_t before = AllocationCount();
    std::int64_t frames = 0;
    for (auto _ : state) {
        frame(static_cast<int>(frames));
        ++frames;
    }
    state.counters["allocs_per_frame"] =
        static_cast<double>(AllocationCount() - before) / static_cast<double>(frames);
}
