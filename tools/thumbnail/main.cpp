// thumbnail <in.png> <out.png> <size>: writes the square catalogue thumbnail of a picture.
#include "platform/io/files.hpp"
#include "platform/media/png.hpp"
#include "thumbnail.hpp"

#include <charconv>
#include <cstdio>
#include <filesystem>
#include <string_view>

namespace {

// Returns the exit code, so that main can report and leave in one statement.
int Fail(const std::string& message) {
    std::fprintf(stderr, "thumbnail: %s\n", message.c_str());
    return 1;
}

} // namespace

// Runs read, decode, scale, encode and write in that order and stops at the first failure. The
// output is written only after all the other steps have succeeded. A wrong argument count exits
// with 2, other failures with 1.
int main(int argc, char** argv) {
    if (argc != 4) {
        std::fprintf(stderr, "usage: thumbnail <in.png> <out.png> <size>\n");
        return 2;
    }
    const std::string_view sizeText = argv[3];
    int size = 0;
    const auto parsed = std::from_chars(sizeText.data(), sizeText.data() + sizeText.size(), size);
    // from_chars stops at the first character that does not fit, so the end pointer must be
    // checked as well: "128px" parses as 128 but leaves "px" over. Empty text and values too large
    // for int set ec.
    if (parsed.ec != std::errc{} || parsed.ptr != sizeText.data() + sizeText.size() || size <= 0) {
        return Fail("size must be a positive whole number, not \"" + std::string(sizeText) + "\"");
    }

    platform::Files files(std::filesystem::current_path());
    auto bytes = files.ReadAllBytes(argv[1]);
    if (!bytes) {
        return Fail(bytes.ErrorMessage());
    }
    auto picture = platform::DecodePng(bytes.Value());
    if (!picture) {
        return Fail(std::string(argv[1]) + ": " + picture.ErrorMessage());
    }
    auto encoded = platform::EncodePng(Mirabeck::Tools::MakeThumbnail(picture.Value(), size));
    if (!encoded) {
        return Fail(encoded.ErrorMessage());
    }
    if (auto written = files.WriteAllBytes(argv[2], encoded.Value()); !written) {
        return Fail(written.ErrorMessage());
    }
    return 0;
}
