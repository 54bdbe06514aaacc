// Fill speed on a 2048 x 2048 picture, each fill against memset of the picture's bytes in the same
// run (counter x_memset), beside the same fills with outlines judged from the painted pixels (PaintedRule),
// the game's solid fill against the plain reference fill (x_reference), and the two parts of a textured
// fill that its result fixes whatever the painting does: the breadth-first visit order, and the
// generator's draws for as many pixels.
// A fill's painted area stays light, so every iteration repaints the same pixels.

#include "coloring/coloring_fill.hpp"
#include "coloring/fill_traversal.hpp"
#include "coloring/reference_fill.hpp"
#include "fill/bench_picture.hpp"
#include "fill/painted_rule_fill.hpp"
#include "support/timing.hpp"

#include <algorithm>
#include <benchmark/benchmark.h>
#include <cstring>
#include <vector>

namespace Mirabeck::Coloring::Bench {
namespace {

constexpr int kSide = 2048;
const platform::Color kPaints[] = {{1.0f, 0.8f, 0.2f, 1.0f}, {0.5f, 0.8f, 1.0f, 1.0f}};

void MemsetPicture(benchmark::State& state) {
    ColdBuffers buffers(static_cast<std::size_t>(kSide) * kSide * 4);
    int i = 0;
    for (auto _ : state) {
        std::memset(buffers.Next(), ++i & 0xff, buffers.Bytes());
        benchmark::ClobberMemory();
    }
}

// Runs a fill once per iteration, timing each call itself (the reported time) so the counters compare like
// with like: the picture and the fill's buffers leave the cache first, as the baseline's buffer has.
template <class MakeFill>
void RunFill(benchmark::State& state, bool withFrame, TextureType style, MakeFill make) {
    platform::Texture picture = RingPicture(kSide, kSide, withFrame);
    const Seed seed = withFrame ? FrameSeed(picture) : PaperSeed();
    auto fill = make(picture);
    double seconds = 0.0;
    int i = 0;
    for (auto _ : state) {
        EvictCaches();
        const double step =
            MeanSeconds([&](int) { fill.Fill(picture, seed.x, seed.y, kPaints[++i % 2], style); }, 1);
        state.SetIterationTime(step);
        seconds += step;
        benchmark::DoNotOptimize(picture.GetRawData().data());
    }
    state.counters["x_memset"] =
        seconds / static_cast<double>(state.iterations()) / MemsetSeconds(picture.GetRawData().size());
}

// The game's fill, outlines taken from the line art.
void RunGameFill(benchmark::State& state, bool withFrame, TextureType style) {
    RunFill(state, withFrame, style, [](const platform::Texture& lineArt) {
        ColoringFill fill;
        fill.SetLineArt(lineArt);
        return fill;
    });
}

// The same traversals and paint with outlines judged from the painted pixels, as before.
void RunPaintedRuleFill(benchmark::State& state, bool withFrame, TextureType style) {
    RunFill(state, withFrame, style, [](const platform::Texture& picture) {
        return PaintedRuleFill(picture.GetWidth(), picture.GetHeight());
    });
}

void SolidWholePicture(benchmark::State& state) {
    RunGameFill(state, false, TextureType::Solid);
}
void SolidTenth(benchmark::State& state) {
    RunGameFill(state, true, TextureType::Solid);
}
void PencilWholePicture(benchmark::State& state) {
    RunGameFill(state, false, TextureType::Pencil);
}
void GlitterWholePicture(benchmark::State& state) {
    RunGameFill(state, false, TextureType::Glitter);
}
void PaintedRuleSolidWholePicture(benchmark::State& state) {
    RunPaintedRuleFill(state, false, TextureType::Solid);
}
void PaintedRuleSolidTenth(benchmark::State& state) {
    RunPaintedRuleFill(state, true, TextureType::Solid);
}
void PaintedRulePencilWholePicture(benchmark::State& state) {
    RunPaintedRuleFill(state, false, TextureType::Pencil);
}
void PaintedRuleGlitterWholePicture(benchmark::State& state) {
    RunPaintedRuleFill(state, false, TextureType::Glitter);
}

// The plain fill of the whole picture, and how many times slower it is than the game's solid fill.
void ReferenceSolidWholePicture(benchmark::State& state) {
    platform::Texture picture = RingPicture(kSide, kSide, false);
    const platform::Texture lineArt = picture;
    const auto noGenerator = [] { return platform::Random(0); };
    double seconds = 0.0;
    int i = 0;
    for (auto _ : state) {
        seconds += MeanSeconds(
            [&](int) {
                Testing::ReferenceFill(picture, lineArt, 0, 0, kPaints[++i % 2], TextureType::Solid,
                                       noGenerator);
            },
            1);
    }
    ColoringFill fill;
    fill.SetLineArt(lineArt);
    const double fast =
        MeanSeconds([&](int n) { fill.Fill(picture, 0, 0, kPaints[n % 2], TextureType::Solid); }, 20);
    state.counters["x_reference"] = seconds / static_cast<double>(state.iterations()) / fast;
}

// The picture's cells as the textured fills' traversal reads them: 0 for paper, 255 for outlines.
std::vector<std::uint8_t> PaperCells(const platform::Texture& picture) {
    const auto raw = picture.GetRawData();
    std::vector<std::uint8_t> cells(raw.size() / 4);
    for (std::size_t i = 0; i < cells.size(); ++i) {
        cells[i] = raw[i * 4] == 0 ? 255 : 0;
    }
    return cells;
}

// The whole-picture area's pixels in the textured fills' breadth-first order, nothing drawn or painted.
void BreadthFirstOrderWholePicture(benchmark::State& state) {
    const platform::Texture picture = RingPicture(kSide, kSide, false);
    std::vector<std::uint8_t> open;
    FillTraversal::PadCells(PaperCells(picture), kSide, kSide, 255, open);
    std::vector<std::uint8_t> cells;
    std::vector<std::size_t> ring;
    double seconds = 0.0;
    for (auto _ : state) {
        cells = open;
        EvictCaches();
        const double step = MeanSeconds(
            [&](int) {
                FillTraversal::CellGridBreadthFirst(cells.data(), FillTraversal::PaddedStride(kSide),
                                                    FillTraversal::PaddedCell(kSide, {0, 0}), 1, ring,
                                                    [](std::size_t) {});
            },
            1);
        state.SetIterationTime(step);
        seconds += step;
        benchmark::DoNotOptimize(cells.data());
    }
    state.counters["x_memset"] =
        seconds / static_cast<double>(state.iterations()) / MemsetSeconds(picture.GetRawData().size());
}

// A whole-picture pencil fill's draws alone, one opacity step a pixel stored in breadth-first order, as
// the fill draws them: a floor that no painting order lowers while the draws are these.
void PencilDrawsWholePicture(benchmark::State& state) {
    const std::vector<std::uint8_t> cells = PaperCells(RingPicture(kSide, kSide, false));
    std::vector<std::uint8_t> steps(static_cast<std::size_t>(std::count(cells.begin(), cells.end(), 0)));
    double seconds = 0.0;
    std::uint64_t seed = 1;
    for (auto _ : state) {
        EvictCaches();
        const double step = MeanSeconds(
            [&](int) {
                platform::Random random(seed++);
                int opacity = random.Range(1, 5);
                for (std::uint8_t& s : steps) {
                    if (random.Range(1, 100) > 89) {
                        opacity = random.Range(1, 5);
                    }
                    s = static_cast<std::uint8_t>(opacity);
                }
            },
            1);
        state.SetIterationTime(step);
        seconds += step;
        benchmark::DoNotOptimize(steps.data());
    }
    state.counters["x_memset"] =
        seconds / static_cast<double>(state.iterations()) / MemsetSeconds(cells.size() * 4);
}

BENCHMARK(MemsetPicture)->Unit(benchmark::kMillisecond);
BENCHMARK(SolidWholePicture)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(SolidTenth)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(PencilWholePicture)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(GlitterWholePicture)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BreadthFirstOrderWholePicture)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(PencilDrawsWholePicture)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(PaintedRuleSolidWholePicture)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(PaintedRuleSolidTenth)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(PaintedRulePencilWholePicture)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(PaintedRuleGlitterWholePicture)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(ReferenceSolidWholePicture)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace Mirabeck::Coloring::Bench
