// Chooses the default PngOptions: encode time and file size for flat line art under each filter and zlib
// level. Set MIRABECK_PNG_BENCH_PICTURE to a built picture (build/pictures/png/3.png) to measure real art;
// otherwise a drawn stand-in is used (a white page with black outlines and a few flat-filled areas).

#include "platform/media/png.hpp"

#include <benchmark/benchmark.h>
#include <cmath>
#include <cstdlib>
#include <fstream>
#include <iterator>

namespace {

platform::Texture LineArt(int width, int height) {
    platform::Texture texture(width, height);
    auto raw = texture.GetRawData();
    const float cx = static_cast<float>(width) * 0.5f;
    const float cy = static_cast<float>(height) * 0.5f;
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            const float dx = static_cast<float>(x) - cx;
            const float dy = static_cast<float>(y) - cy;
            const float ring = std::fmod(std::sqrt(dx * dx + dy * dy), 160.0f);
            const bool outline = ring < 6.0f || (x % 300) < 5 || (y % 250) < 5;
            const int region = static_cast<int>(std::sqrt(dx * dx + dy * dy) / 160.0f) + x / 300 + y / 250;
            std::uint8_t* p = &raw[(static_cast<std::size_t>(y) * width + x) * 4];
            if (outline) {
                p[0] = p[1] = p[2] = 0;
            } else if (region % 3 == 0) {
                p[0] = 250, p[1] = 200, p[2] = 40;
            } else {
                p[0] = p[1] = p[2] = 255;
            }
            p[3] = 255;
        }
    }
    return texture;
}

platform::Texture Picture() {
    if (const char* path = std::getenv("MIRABECK_PNG_BENCH_PICTURE")) {
        std::ifstream in(path, std::ios::binary);
        const std::vector<std::uint8_t> bytes((std::istreambuf_iterator<char>(in)),
                                              std::istreambuf_iterator<char>());
        if (auto decoded = platform::DecodePng(bytes)) {
            return std::move(decoded).Value();
        }
    }
    return LineArt(2000, 1500);
}

void Encode(benchmark::State& state) {
    static const platform::Texture picture = Picture();
    const platform::PngOptions options{static_cast<platform::PngFilter>(state.range(0)),
                                       static_cast<int>(state.range(1))};
    std::size_t size = 0;
    for (auto _ : state) {
        auto bytes = platform::EncodePng(picture, options);
        size = bytes.Value().size();
        benchmark::DoNotOptimize(size);
    }
    state.counters["bytes"] = static_cast<double>(size);
}

// (filter, level): the library's defaults (all filters, level 6) are the baseline; none at 3 is our default.
BENCHMARK(Encode)
    ->ArgNames({"filter", "level"})
    ->Args({static_cast<int>(platform::PngFilter::All), 6})
    ->Args({static_cast<int>(platform::PngFilter::None), 6})
    ->Args({static_cast<int>(platform::PngFilter::None), 1})
    ->Args({static_cast<int>(platform::PngFilter::None), 3})
    ->Args({static_cast<int>(platform::PngFilter::Sub), 1})
    ->Args({static_cast<int>(platform::PngFilter::Up), 1})
    ->Args({static_cast<int>(platform::PngFilter::Paeth), 1})
    ->Unit(benchmark::kMillisecond);

} // namespace
