/*
 * Keeps a picture as four bytes a pixel and converts to and from float colours at each read or
 * write. A read outside the picture follows the wrap mode, while a write outside does nothing. The
 * samplers fold their normalised coordinates, turn them into pixel indices and leave it to
 * GetPixel to resolve what still falls past an edge. Writing pixels leaves the version as it was,
 * so a batch has to end with Apply or ApplyRows for a renderer to notice it.
 */
#include "platform/media/texture.hpp"

#include <algorithm>
#include <cmath>

namespace platform {

namespace {

std::uint8_t ToByte(float channel) {
    if (!(channel > 0.0f)) { // also catches NaN
        return 0;
    }
    // Rounding gives back the byte that ToFloat started from; 0.5 becomes 127.5 and so 128.
    return static_cast<std::uint8_t>(std::lround(std::min(channel, 1.0f) * 255.0f));
}

float ToFloat(std::uint8_t byte) {
    return static_cast<float>(byte) / 255.0f;
}

Color Mix(Color a, Color b, float t) {
    return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, a.a + (b.a - a.a) * t};
}

int Wrap(int i, int size, WrapMode mode) {
    if (mode == WrapMode::Repeat) {
        // The % operator keeps the sign of i, so the size is added before a second remainder: -1
        // in a width of 4 gives 3, the last pixel.
        return ((i % size) + size) % size;
    }
    return std::clamp(i, 0, size - 1);
}

// Folds a normalised coordinate into [0, 1] so the pixel index below stays small and defined.
float Fold(float t, WrapMode mode) {
    if (!std::isfinite(t)) {
        return 0.0f;
    }
    return mode == WrapMode::Repeat ? t - std::floor(t) : std::clamp(t, 0.0f, 1.0f);
}

} // namespace

Texture::Texture(int width, int height)
    : m_width(std::max(width, 0)), m_height(std::max(height, 0)),
      m_data(static_cast<std::size_t>(m_width) * static_cast<std::size_t>(m_height) * 4u, 0) {}

int Texture::WrapX(int x) const {
    return Wrap(x, m_width, m_wrapMode);
}
int Texture::WrapY(int y) const {
    return Wrap(y, m_height, m_wrapMode);
}

Color Texture::GetPixel(int x, int y) const {
    // Wrap needs a size above 0, so an empty texture has to be answered before it.
    if (m_data.empty()) {
        return Color::Clear();
    }
    const std::size_t at = (static_cast<std::size_t>(WrapY(y)) * m_width + WrapX(x)) * 4u;
    return {ToFloat(m_data[at]), ToFloat(m_data[at + 1]), ToFloat(m_data[at + 2]), ToFloat(m_data[at + 3])};
}

void Texture::SetPixel(int x, int y, Color c) {
    if (x < 0 || y < 0 || x >= m_width || y >= m_height) {
        return;
    }
    const std::size_t at = (static_cast<std::size_t>(y) * m_width + x) * 4u;
    m_data[at] = ToByte(c.r);
    m_data[at + 1] = ToByte(c.g);
    m_data[at + 2] = ToByte(c.b);
    m_data[at + 3] = ToByte(c.a);
}

std::vector<Color> Texture::GetPixels() const {
    std::vector<Color> pixels(m_data.size() / 4u);
    for (std::size_t i = 0; i < pixels.size(); ++i) {
        const std::uint8_t* p = &m_data[i * 4u];
        pixels[i] = {ToFloat(p[0]), ToFloat(p[1]), ToFloat(p[2]), ToFloat(p[3])};
    }
    return pixels;
}

void Texture::SetPixels(std::span<const Color> pixels) {
    const std::size_t count = std::min(pixels.size(), m_data.size() / 4u);
    for (std::size_t i = 0; i < count; ++i) {
        std::uint8_t* p = &m_data[i * 4u];
        p[0] = ToByte(pixels[i].r);
        p[1] = ToByte(pixels[i].g);
        p[2] = ToByte(pixels[i].b);
        p[3] = ToByte(pixels[i].a);
    }
}

Color Texture::GetPixelBilinear(float u, float v) const {
    // Pixel centres sit at (i + 0.5) / size, so shift by half a pixel before splitting into cell and weight.
    const float fx = Fold(u, m_wrapMode) * static_cast<float>(m_width) - 0.5f;
    const float fy = Fold(v, m_wrapMode) * static_cast<float>(m_height) - 0.5f;
    // At u = 0 in a width of 4, fx is -0.5, which makes cell -1 and weight 0.5: Clamp blends pixel
    // 0 with itself, Repeat blends pixels 3 and 0.
    const float cellX = std::floor(fx);
    const float cellY = std::floor(fy);
    const int x = static_cast<int>(cellX);
    const int y = static_cast<int>(cellY);
    const float tx = fx - cellX;
    const float ty = fy - cellY;
    const Color bottom = Mix(GetPixel(x, y), GetPixel(x + 1, y), tx);
    const Color top = Mix(GetPixel(x, y + 1), GetPixel(x + 1, y + 1), tx);
    return Mix(bottom, top, ty);
}

Color Texture::GetPixelNearest(float u, float v) const {
    // A folded coordinate of exactly 1 gives an index one past the last pixel; GetPixel brings it
    // back by the wrap mode.
    return GetPixel(static_cast<int>(std::floor(Fold(u, m_wrapMode) * static_cast<float>(m_width))),
                    static_cast<int>(std::floor(Fold(v, m_wrapMode) * static_cast<float>(m_height))));
}

Color Texture::Sample(float u, float v) const {
    return m_filterMode == FilterMode::Bilinear ? GetPixelBilinear(u, v) : GetPixelNearest(u, v);
}

void Texture::ApplyRows(Rows rows) {
    // The range is cut to the rows that exist: {-2, 5} in a height of 10 becomes {0, 3}. The
    // version grows even when no row is left.
    const int first = std::clamp(rows.first, 0, m_height);
    const int end = std::clamp(rows.first + std::max(rows.count, 0), first, m_height);
    m_appliedRows = {first, end - first};
    ++m_version;
}

} // namespace platform
