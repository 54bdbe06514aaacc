/*
 * Converts colours between float channels and hexadecimal text. Parsing strips prefixes, reads two
 * digits per channel and scales them to 0..1; writing clamps and rounds each channel to a byte.
 * Replacing the alpha of a text runs it through both directions.
 */
#include "util/color_ext.hpp"

#include "util/math_extensions.hpp"

#include <charconv>

namespace Vantor::ColorExt {

namespace {

// Clamping first keeps the result in 0..255, so it fits two digits: 0.5 gives 127.5, which rounds
// to 128.
int ToByte(float channel) {
    return static_cast<int>(
        MathExtensions::RoundHalfEven(MathExtensions::Clamp(channel, 0.0f, 1.0f) * 255.0f));
}

// The caller must ensure that two characters exist at the given position.
std::optional<float> ParsePair(std::string_view text, std::size_t at) {
    unsigned value = 0; // unsigned, so a '-' is refused
    const char* first = text.data() + at;
    const auto [end, error] = std::from_chars(first, first + 2, value, 16);
    // Checking the end as well refuses a half-valid pair such as "1G", where parsing stops after
    // one digit.
    if (error != std::errc{} || end != first + 2) {
        return std::nullopt;
    }
    return static_cast<float>(value) / 255.0f;
}

std::string WithoutPrefixes(std::string_view hex) {
    std::string text(hex);
    for (std::string_view prefix : {std::string_view("0x"), std::string_view("#")}) {
        // Each search restarts at the front, so a prefix formed by a removal goes too: "00xx"
        // becomes "0x", then empty.
        for (auto at = text.find(prefix); at != std::string::npos; at = text.find(prefix)) {
            text.erase(at, prefix.size());
        }
    }
    return text;
}

} // namespace

std::vector<float> ToFloats(platform::Color col) {
    return {col.r, col.g, col.b, col.a};
}

std::string ColorToHex(platform::Color color) {
    static constexpr char digits[] = "0123456789ABCDEF";
    std::string hex;
    for (float channel : {color.r, color.g, color.b, color.a}) {
        const int byte = ToByte(channel);
        hex += digits[byte / 16];
        hex += digits[byte % 16];
    }
    return hex;
}

std::optional<platform::Color> HexToColor(std::string_view hex) {
    const std::string text = WithoutPrefixes(hex);
    if (text.size() < 6) {
        return std::nullopt;
    }
    const auto r = ParsePair(text, 0);
    const auto g = ParsePair(text, 2);
    const auto b = ParsePair(text, 4);
    // Only a length of exactly eight reads an alpha pair.
    const auto a = text.size() == 8 ? ParsePair(text, 6) : std::optional<float>(1.0f);
    if (!r || !g || !b || !a) {
        return std::nullopt;
    }
    return platform::Color{*r, *g, *b, *a};
}

std::optional<std::string> ColorWithNewAlpha(std::string_view hex, float alpha) {
    std::optional<platform::Color> color = HexToColor(hex);
    if (!color) {
        return std::nullopt;
    }
    color->a = alpha;
    return ColorToHex(*color);
}

} // namespace Vantor::ColorExt
