/*
 * Keeps the frame's fixed start size beside its current size, halves and edges.
 */
#include "coloring/game/coloring_canvas_size_data.hpp"

namespace Mirabeck::Coloring {

ColoringCanvasSizeData::ColoringCanvasSizeData(float x, float y, float w, float h,
                                               platform::RectTransform* mainCanvas)
    : screen_w(w), screen_h(h), screen_halfw(w * 0.5f), screen_halfh(h * 0.5f), m_w(w), m_h(h),
      m_halfw(w * 0.5f), m_halfh(h * 0.5f), m_mainCanvas(mainCanvas) {
    ResetBorder(x, y);
}

// Leaves the edges as they were; they match the new size only after ResetBorder.
void ColoringCanvasSizeData::Resize(float w, float h) {
    m_w = w;
    m_h = h;
    m_halfw = w * 0.5f;
    m_halfh = h * 0.5f;
}

void ColoringCanvasSizeData::Resize(float x, float y, float w, float h) {
    // The size goes first because ResetBorder reads the halves. With x = 10 and w = 200 the edges
    // are -90 and 110.
    Resize(w, h);
    ResetBorder(x, y);
}

void ColoringCanvasSizeData::ResetBorder(float x, float y) {
    m_left = x - m_halfw;
    m_right = x + m_halfw;
    m_top = y + m_halfh;
    m_bottom = y - m_halfh;
}

} // namespace Mirabeck::Coloring
