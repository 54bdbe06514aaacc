#pragma once

#include "platform/core/math.hpp"

#include <string>
#include <string_view>
#include <vector>

namespace platform {

// Measures a line of text at a pixel size; the back end that draws text answers it.
class TextMeasurer {
public:
    virtual ~TextMeasurer() = default;
    virtual Vector2 Measure(std::string_view text, int pixelSize) = 0;
};

// The room a text has and how it may use it, in screen pixels.
struct TextBox {
    Vector2 size;
    int pixelSize = 1;
    // The smallest size it may shrink to; at or above pixelSize it keeps its size.
    int minPixelSize = 1;
    // Breaks lines at spaces (and inside a word wider than the box) and at line feeds.
    bool wrap = false;

    bool operator==(const TextBox&) const = default;
};

struct TextLine {
    std::string text;
    float width = 0.0f;
};

// A text broken into lines at one pixel size, in screen pixels.
struct TextLayout {
    int pixelSize = 0;
    float lineHeight = 0.0f;
    std::vector<TextLine> lines;
    Vector2 size;     // of the whole block
    bool fits = true; // inside the box at this size
};

// Lays the text out at the box's pixel size, or at the largest size down to its smallest at which it fits;
// when it fits at none, at the smallest. Without wrapping the text is one line, as given.
TextLayout LayOutText(std::string_view text, const TextBox& box, TextMeasurer& measurer);

} // namespace platform
