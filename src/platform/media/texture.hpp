#pragma once

#include "platform/core/math.hpp"

#include <cstdint>
#include <span>
#include <string>
#include <vector>

namespace platform {

// How renderers scale a texture: nearest pixel or bilinear blend.
enum class FilterMode { Point, Bilinear };
// What sampling does past the edges: hold the edge pixel or wrap around.
enum class WrapMode { Clamp, Repeat };

// An RGBA8 picture whose pixels can be read and written as float colours (byte / 255). Row 0 is the bottom
// row, so pixel (0, 0) is the bottom-left one. Writes change memory only; Apply() bumps the version so a
// renderer uploads the pixels once after a batch of writes.
class Texture {
public:
    Texture(int width, int height);

    int GetWidth() const { return m_width; }
    int GetHeight() const { return m_height; }

    // Coordinates outside the texture follow the wrap mode.
    Color GetPixel(int x, int y) const;
    // Rounds each channel to the nearest byte after clamping it to [0, 1]; writes outside are ignored.
    void SetPixel(int x, int y, Color c);
    // Row by row from the bottom, width × height colours.
    std::vector<Color> GetPixels() const;
    // Takes width × height colours in the order GetPixels gives them; a shorter span fills the first pixels.
    void SetPixels(std::span<const Color> pixels);
    // Four bytes a pixel (r, g, b, a), rows from the bottom.
    std::span<std::uint8_t> GetRawData() { return m_data; }
    std::span<const std::uint8_t> GetRawData() const { return m_data; }

    // Samples at normalised coordinates (pixel centres at (i + 0.5) / width), honouring the wrap mode.
    Color GetPixelBilinear(float u, float v) const;
    Color GetPixelNearest(float u, float v) const;
    // Samples with the texture's own filter mode.
    Color Sample(float u, float v) const;

    FilterMode GetFilterMode() const { return m_filterMode; }
    void SetFilterMode(FilterMode mode) { m_filterMode = mode; }
    WrapMode GetWrapMode() const { return m_wrapMode; }
    void SetWrapMode(WrapMode mode) { m_wrapMode = mode; }

    // Rows [first, first + count) of a texture, from the bottom.
    struct Rows {
        int first = 0;
        int count = 0;
    };

    void Apply() { ApplyRows({0, m_height}); }
    // Marks only these rows as changed since the previous version, so a renderer that uploaded that one
    // uploads only them (a fill of one area of a large picture).
    void ApplyRows(Rows rows);
    std::uint64_t GetVersion() const { return m_version; }
    // The rows the latest version changed.
    Rows GetAppliedRows() const { return m_appliedRows; }

    const std::string& GetName() const { return m_name; }
    void SetName(std::string name) { m_name = std::move(name); }

private:
    int WrapX(int x) const;
    int WrapY(int y) const;

    int m_width;
    int m_height;
    std::vector<std::uint8_t> m_data;
    FilterMode m_filterMode = FilterMode::Bilinear;
    WrapMode m_wrapMode = WrapMode::Clamp;
    std::uint64_t m_version = 0;
    Rows m_appliedRows;
    std::string m_name;
};

} // namespace platform
