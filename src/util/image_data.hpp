#pragma once

#include "platform/core/math.hpp"

#include <string>
#include <utility>

namespace Vantor {

// Where and how an image element shows which sprite.
struct ImageData {
    std::string m_spriteName;
    platform::Vector2 m_pos;
    platform::Vector2 m_size;
    float m_rotation = 0.0f; // degrees

    ImageData(std::string spriteName, platform::Vector2 pos, platform::Vector2 size, float rot)
        : m_spriteName(std::move(spriteName)), m_pos(pos), m_size(size), m_rotation(rot) {}
    // A copy of other showing another sprite.
    ImageData(std::string spriteName, const ImageData& other)
        : ImageData(std::move(spriteName), other.m_pos, other.m_size, other.m_rotation) {}
};

} // namespace Vantor
