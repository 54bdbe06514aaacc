/*
 * Breaks a text into measured lines at one pixel size and, when the block overflows its box,
 * searches for a smaller size that fits. LayOutText calls LayOutAt for each size it tries;
 * LayOutAt hands its layout to a LineBreaker, which appends lines and raises the line height, and
 * then derives the block's size from them. Each try starts from an empty layout, so nothing
 * measured at one size leaks into another.
 */
#include "platform/ui/text_layout.hpp"

#include <algorithm>

namespace platform {

namespace {

// Measured sizes are whole pixels, a box's edges need not be.
constexpr float kSlack = 0.5f;

// In UTF-8 the bytes after the first of a character have the form 10xxxxxx; a cut before any other
// byte leaves characters whole.
bool StartsCodePoint(char c) {
    return (static_cast<unsigned char>(c) & 0xC0u) != 0x80u;
}

// Breaks paragraphs into lines no wider than the box at one pixel size.
class LineBreaker {
public:
    LineBreaker(TextMeasurer& measurer, int pixelSize, float maxWidth, TextLayout& out)
        : m_measurer(measurer), m_pixelSize(pixelSize), m_maxWidth(maxWidth), m_out(out) {}

    // Greedy: words join the open line for as long as it fits. Runs of spaces give empty words,
    // which are skipped, so they shrink to one space, and leading or trailing ones vanish.
    void Paragraph(std::string_view paragraph) {
        const std::size_t linesBefore = m_out.lines.size();
        std::string line;
        std::string candidate;
        std::size_t start = 0;
        while (start <= paragraph.size()) {
            const std::size_t end = std::min(paragraph.find(' ', start), paragraph.size());
            std::string_view word = paragraph.substr(start, end - start);
            start = end + 1;
            if (word.empty()) {
                continue;
            }
            candidate = line;
            candidate += line.empty() ? "" : " ";
            candidate += word;
            if (Fits(candidate)) {
                line.swap(candidate);
                continue;
            }
            if (!line.empty()) {
                Push(line);
                line.clear();
            }
            // The word alone is too wide: its front is cut off in pieces that each become a line,
            // and the rest stays open so that the next word can join it.
            while (!Fits(word)) {
                const std::size_t cut = LongestFittingPrefix(word);
                Push(word.substr(0, cut));
                word.remove_prefix(cut);
            }
            line.assign(word);
        }
        // A blank paragraph is a blank line; a word broken to its last letter leaves none.
        if (!line.empty() || m_out.lines.size() == linesBefore) {
            Push(line);
        }
    }

    // Unwrapped text comes here directly, without Paragraph, so its spaces and line feeds stay in
    // the line.
    void Push(std::string_view line) {
        const Vector2 measured = m_measurer.Measure(line, m_pixelSize);
        m_out.lines.push_back({std::string(line), measured.x});
        m_out.lineHeight = std::max(m_out.lineHeight, measured.y);
    }

private:
    bool Fits(std::string_view text) {
        // A box 99.6 pixels wide still takes a line measured at 100, as the limit is 100.1.
        return m_measurer.Measure(text, m_pixelSize).x <= m_maxWidth + kSlack;
    }

    // At least one whole code point, so that a box narrower than a letter still ends.
    std::size_t LongestFittingPrefix(std::string_view word) {
        std::size_t best = 0;
        for (std::size_t i = 1; i <= word.size(); ++i) {
            if (i < word.size() && !StartsCodePoint(word[i])) {
                continue;
            }
            // The first code point is taken unmeasured; after it, the first prefix that is too
            // wide ends the search.
            if (best > 0 && !Fits(word.substr(0, i))) {
                break;
            }
            best = i;
        }
        return best;
    }

    TextMeasurer& m_measurer;
    int m_pixelSize;
    float m_maxWidth;
    TextLayout& m_out;
};

TextLayout LayOutAt(std::string_view text, const TextBox& box, int pixelSize, TextMeasurer& measurer) {
    TextLayout layout;
    layout.pixelSize = pixelSize;
    LineBreaker breaker(measurer, pixelSize, box.size.x, layout);
    if (!box.wrap) {
        breaker.Push(text);
    } else {
        std::size_t start = 0;
        // With <= an empty text still makes one blank line, and a closing line feed adds one:
        // "a\n" gives "a" and "".
        while (start <= text.size()) {
            const std::size_t end = std::min(text.find('\n', start), text.size());
            breaker.Paragraph(text.substr(start, end - start));
            start = end + 1;
        }
    }
    for (const TextLine& line : layout.lines) {
        layout.size.x = std::max(layout.size.x, line.width);
    }
    layout.size.y = layout.lineHeight * static_cast<float>(layout.lines.size());
    layout.fits = layout.size.x <= box.size.x + kSlack && layout.size.y <= box.size.y + kSlack;
    return layout;
}

} // namespace

TextLayout LayOutText(std::string_view text, const TextBox& box, TextMeasurer& measurer) {
    TextLayout layout = LayOutAt(text, box, box.pixelSize, measurer);
    const int smallest = std::max(1, box.minPixelSize);
    if (layout.fits || smallest >= box.pixelSize) {
        return layout;
    }
    // The largest size that fits, sought between the smallest and the one that did not.
    int low = smallest;
    // A binary search, which relies on a text that fits at one size also fitting at smaller ones.
    // If 40 failed and the smallest is 10, the first try is 10 + 29 / 2 = 24; if that fits it is
    // kept and 25 to 39 are searched, otherwise 10 to 23.
    int high = box.pixelSize - 1;
    bool found = false;
    while (low <= high) {
        const int middle = low + (high - low) / 2;
        TextLayout tried = LayOutAt(text, box, middle, measurer);
        if (tried.fits) {
            layout = std::move(tried);
            found = true;
            low = middle + 1;
        } else {
            high = middle - 1;
        }
    }
    // When nothing fitted, `layout` still holds the full-size try, so the text is laid out once
    // more at the smallest size, with `fits` left false.
    return found ? layout : LayOutAt(text, box, smallest, measurer);
}

} // namespace platform
