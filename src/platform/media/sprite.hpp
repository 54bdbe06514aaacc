#pragma once

#include "platform/core/math.hpp"
#include "platform/media/texture.hpp"

#include <memory>
#include <string>

namespace platform {

// A rectangle of a texture drawn as one picture, placed around its pivot.
class Sprite {
public:
    std::shared_ptr<Texture> texture;
    // In texture pixels, from the bottom-left corner.
    Rect rect;
    // Normalised within the rectangle: (0.5, 0.5) is its centre.
    Vector2 pivot{0.5f, 0.5f};
    float pixelsPerUnit = 1.0f;
    std::string name;
};

} // namespace platform
