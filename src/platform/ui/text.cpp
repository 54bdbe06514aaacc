/*
 * Turns a text's settings in canvas units into a box in screen pixels and keeps the last layout
 * made for it. The setters here and VisitFields raise a revision counter, and GetLayout compares
 * that counter, the box and the measurer's address with the key of the kept layout, so an
 * unchanged text costs one comparison.
 */
#include "platform/ui/text.hpp"

#include "platform/core/rect_transform.hpp"

#include <algorithm>
#include <cmath>

namespace platform {

namespace {

// Rounds to the nearest pixel but never goes below 1: size 40 at scale 0.51 gives 20, size 1 at
// scale 0.2 gives 1.
int ToPixels(int size, float scale) {
    return std::max(1, static_cast<int>(std::lround(static_cast<float>(size) * scale)));
}

} // namespace

void Text::VisitFields(FieldVisitor& visitor) {
    Field(visitor, "text", m_text);
    Field(visitor, "color", m_color);
    Field(visitor, "size", m_size);
    Field(visitor, "minSize", m_minSize);
    Field(visitor, "wrap", m_wrap);
    Field(visitor, "alignment", m_alignment);
    // The visitor may have written any of them.
    ++m_revision;
}

void Text::SetText(std::string text) {
    if (text != m_text) {
        m_text = std::move(text);
        ++m_revision;
    }
}

void Text::SetSize(int size) {
    m_size = size;
    ++m_revision;
}

void Text::SetMinSize(int size) {
    m_minSize = size;
    ++m_revision;
}

void Text::SetWrap(bool wrap) {
    m_wrap = wrap;
    ++m_revision;
}

const TextLayout& Text::GetLayout(TextMeasurer& measurer) const {
    const RectTransform& rt = GetRectTransform();
    const Vector2 scale = rt.GetLossyScale();
    const float sx = std::fabs(scale.x);
    const float sy = std::fabs(scale.y);
    const Rect r = rt.GetRect();
    const int pixelSize = ToPixels(m_size, sy);
    const LayoutKey key{m_revision,
                        TextBox{{r.width * sx, r.height * sy},
                                pixelSize,
                                m_minSize > 0 ? ToPixels(std::min(m_minSize, m_size), sy) : pixelSize,
                                m_wrap},
                        &measurer};
    // A default key has revision 0 while m_revision starts at 1, so the first call lays out.
    if (!(key == m_layoutKey)) {
        m_layout = LayOutText(m_text, key.box, measurer);
        m_layoutKey = key;
    }
    return m_layout;
}

} // namespace platform
