#pragma once

namespace platform {
class RectTransform;
}

namespace Mirabeck::Coloring {

// The extents of the picture frame in its parent's units: its start size (the view that must stay
// covered) and its current displayed size and edges around its anchored position.
class ColoringCanvasSizeData {
public:
    ColoringCanvasSizeData(float x, float y, float w, float h, platform::RectTransform* mainCanvas);

    void Resize(float w, float h);
    void Resize(float x, float y, float w, float h);
    // The edges around (x, y) from the current halves.
    void ResetBorder(float x, float y);

    float screen_w, screen_h;
    float screen_halfw, screen_halfh;
    float m_w, m_h;
    float m_halfw, m_halfh;
    float m_left = 0.0f, m_right = 0.0f, m_top = 0.0f, m_bottom = 0.0f;
    platform::RectTransform* m_mainCanvas;
};

} // namespace Mirabeck::Coloring
