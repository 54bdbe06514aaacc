#pragma once

#include "platform/core/component.hpp"
#include "platform/core/math.hpp"
#include "platform/ui/input.hpp"

#include <span>

namespace Mirabeck::Coloring {

class ColoringLevel;

// Two-finger zoom of the picture frame between its start size and eight times that, about the frame
// point that lay under the fingers' midpoint when the pinch began. While a pinch is on, the hub knows it,
// so taps do not fill and drags do not pan; that lasts until every finger is lifted.
class ColoringCanvasZoomController final : public platform::Component {
public:
    std::string_view TypeName() const override { return "ColoringCanvasZoomController"; }

    void InitZoomController(ColoringLevel& controller);
    // Reads this frame's touches from the runtime.
    void UpdateZoomController(float dt);
    void UpdateTouches(std::span<const platform::Touch> touches);

    // Moves the frame's pivot without moving the frame on screen.
    void SetPivot(platform::Vector2 targetPivot);
    void ResetPivot() { SetPivot({0.5f, 0.5f}); }

private:
    void BeginPinch(const platform::Touch& a, const platform::Touch& b);
    void Rescale(const platform::Touch& a, const platform::Touch& b);

    static constexpr float m_maxScale = 8.0f;

    ColoringLevel* m_controller = nullptr;
    platform::RectTransform* m_mainCanvas = nullptr;
    platform::Vector2 m_initialScale{1.0f, 1.0f};
    platform::Vector2 m_anchoredPos{0.5f, 0.5f};
    float m_initialFingersDistance = 0.0f;
    bool m_ignore = false;
};

} // namespace Mirabeck::Coloring
