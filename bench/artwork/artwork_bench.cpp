// Saving and reloading a 2048 x 1536 artwork: encoding and decoding against memcpy of its bytes in the
// same run (counter x_memcpy), the file size against the PNG library's default settings (adaptive
// filters, zlib level 6), and the 210 x 210 thumbnail made and written to disk.

#include "coloring/coloring_fill.hpp"
#include "coloring/coloring_save_texture.hpp"
#include "fill/bench_picture.hpp"
#include "platform/core/log.hpp"
#include "platform/io/files.hpp"
#include "platform/media/png.hpp"
#include "support/timing.hpp"

#include <benchmark/benchmark.h>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <unistd.h>
#include <vector>

namespace Mirabeck::Coloring::Bench {
namespace {

constexpr platform::PngOptions kLibraryDefaults{platform::PngFilter::All, 6};

// A shipped picture (MIRABECK_ASSETS) on a 2048 x 1536 page, else the ring art, coloured the way a child
// does it: a grid of taps in solid colours, every seventh one in pencil.
platform::Texture LineArt() {
    // The ring art is both the fallback and the page of the right size that a picture is copied
    // onto.
    platform::Texture page = RingPicture(2048, 1536, false);
    const char* assets = std::getenv("MIRABECK_ASSETS");
    const std::filesystem::path picture =
        std::filesystem::path(assets != nullptr ? assets : "") / "resources/pictures/set0/1.png";
    std::ifstream file(picture, std::ios::binary);
    const std::vector<std::uint8_t> bytes{std::istreambuf_iterator<char>(file), {}};
    // A missing file leaves no bytes to decode, and a picture larger than the page is refused; in
    // both cases the ring art stays.
    if (auto decoded = platform::DecodePng(bytes); decoded && decoded.Value().GetWidth() <= page.GetWidth() &&
                                                   decoded.Value().GetHeight() <= page.GetHeight()) {
        // The page is wiped to opaque white first, or rings would show around a picture smaller
        // than the page.
        std::fill(page.GetRawData().begin(), page.GetRawData().end(), std::uint8_t{255});
        ColoringSaveTexture::CopyTexture(decoded.Value(), page);
    }
    return page;
}

const platform::Texture& Artwork() {
    // Built on the first call and then shared, so the benchmarks work on the same pixels.
    static const platform::Texture artwork = [] {
        platform::Texture texture = LineArt();
        ColoringFill fill;
        // The outlines are taken while the texture is still uncoloured, before the first tap.
        fill.SetLineArt(texture);
        const platform::Color paints[] = {{1.0f, 0.4f, 0.4f, 1.0f},
                                          {0.4f, 0.8f, 1.0f, 1.0f},
                                          {1.0f, 0.9f, 0.3f, 1.0f},
                                          {0.5f, 1.0f, 0.5f, 1.0f}};
        // The count runs on across rows. A row has 21 taps (x 40 to 1960) and there are 16 rows (y
        // 40 to 1480), 336 taps in all, 48 of them pencil. As 21 is 4 * 5 + 1, the colours shift
        // by one from row to row.
        int tap = 0;
        for (int y = 40; y < texture.GetHeight(); y += 96) {
            for (int x = 40; x < texture.GetWidth(); x += 96, ++tap) {
                fill.Fill(texture, x, y, paints[tap % 4],
                          tap % 7 == 0 ? TextureType::Pencil : TextureType::Solid);
            }
        }
        return texture;
    }();
    return artwork;
}

std::size_t ArtworkBytes() {
    return Artwork().GetRawData().size();
}

void MemcpyArtwork(benchmark::State& state) {
    ColdBuffers buffers(ArtworkBytes());
    for (auto _ : state) {
        // The source is fetched in its own statement, so that it is a separate and earlier call
        // than the one for the destination.
        std::uint8_t* from = buffers.Next();
        std::memcpy(buffers.Next(), from, buffers.Bytes());
        // Makes the compiler treat the copied bytes as read, so the copy is not dropped.
        benchmark::ClobberMemory();
    }
}

void Encode(benchmark::State& state, const platform::PngOptions& options) {
    const platform::Texture& artwork = Artwork();
    double seconds = 0.0;
    std::size_t bytes = 0;
    for (auto _ : state) {
        // The size is kept from the last iteration for the file_KiB counter.
        seconds += MeanSeconds([&](int) { bytes = platform::EncodePng(artwork, options).Value().size(); }, 1);
    }
    // Mean seconds per encoding over the seconds of one memcpy: 50 ms against 2 ms would show as
    // 25.
    state.counters["x_memcpy"] =
        seconds / static_cast<double>(state.iterations()) / MemcpySeconds(ArtworkBytes());
    state.counters["file_KiB"] = static_cast<double>(bytes) / 1024.0;
}

void EncodeArtwork(benchmark::State& state) {
    Encode(state, ColoringSaveTexture::kPngOptions);
}
void EncodeArtworkLibraryDefaults(benchmark::State& state) {
    Encode(state, kLibraryDefaults);
}

void DecodeArtwork(benchmark::State& state) {
    // Encoded once before the loop, so that only decoding is timed.
    const std::vector<std::uint8_t> png =
        platform::EncodePng(Artwork(), ColoringSaveTexture::kPngOptions).Value();
    double seconds = 0.0;
    for (auto _ : state) {
        seconds += MeanSeconds([&](int) { benchmark::DoNotOptimize(platform::DecodePng(png).Ok()); }, 1);
    }
    state.counters["x_memcpy"] =
        seconds / static_cast<double>(state.iterations()) / MemcpySeconds(ArtworkBytes());
}

// The thumbnail sampled, encoded and written atomically into a scratch data folder.
void SaveThumbnail(benchmark::State& state) {
    // The process id keeps the folders of runs at the same time apart.
    const std::filesystem::path folder =
        std::filesystem::temp_directory_path() / ("mirabeck-artwork-bench-" + std::to_string(::getpid()));
    {
        platform::Files files(folder);
        platform::Log log;
        UnsavedPictures unsaved;
        ColoringSaveTexture saver(files, log, unsaved);
        for (auto _ : state) {
            benchmark::DoNotOptimize(saver.ResizeAndSave(Artwork(), "0", "1", 210, 210).Ok());
        }
    }
    // The inner scope has ended, so the saver and its file access are destroyed before their
    // folder is removed.
    std::filesystem::remove_all(folder);
}

BENCHMARK(MemcpyArtwork)->Unit(benchmark::kMillisecond);
// Without manual time, the reported milliseconds are those of the whole loop, while x_memcpy rests
// on the seconds summed inside it.
BENCHMARK(EncodeArtwork)->Unit(benchmark::kMillisecond);
BENCHMARK(EncodeArtworkLibraryDefaults)->Unit(benchmark::kMillisecond);
BENCHMARK(DecodeArtwork)->Unit(benchmark::kMillisecond);
BENCHMARK(SaveThumbnail)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace Mirabeck::Coloring::Bench
