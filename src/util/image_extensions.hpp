#pragma once

#include "platform/core/math.hpp"
#include "util/image_data.hpp"

#include <memory>
#include <span>
#include <string>

namespace platform {
class Image;
class Node;
class Sprite;
} // namespace platform

namespace Vantor::ImageExtensions {

float Alpha(const platform::Image& img);
// Keeps r, g and b.
void SetAlpha(platform::Image& img, float alpha);
// The first rgba.size() channels, in the order r, g, b, a, take the values; values past the fourth are
// ignored.
void SetColor(platform::Image& img, std::span<const float> rgba);
void SetColor(platform::Image& img, platform::Color color);
// The sprite's own size, then limited so that the larger side is at most maxSize.
void SetMaxSize(platform::Image& img, float maxSize);
void SetPos(platform::Image& img, platform::Vector2 pos);
// Empty without a sprite.
std::string SpriteName(const platform::Image& img);
// Sprite name, anchored position, size rounded to two decimals and rotation in whole degrees.
Vantor::ImageData ImageData(const platform::Image& img);
// The sprite, then rotation (0, 0, m_rotation), size m_size and anchored position m_pos.
void SetImageData(platform::Image& img, std::shared_ptr<platform::Sprite> sprite,
                  const Vantor::ImageData& imgData);
// Moves the image under parent, keeping its place on screen.
void SetParent(platform::Image& img, platform::Node& parent);

} // namespace Vantor::ImageExtensions
