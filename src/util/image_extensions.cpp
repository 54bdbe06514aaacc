/*
 * Reads and changes UI images through their colour, sprite and rectangle. Geometry is passed on to
 * the rectangle helpers, while colour changes read the current colour, replace channels and write
 * it back. Placement can be captured as plain data and later applied to an image along with a
 * sprite.
 */
#include "util/image_extensions.hpp"

#include "platform/core/node.hpp"
#include "platform/core/rect_transform.hpp"
#include "platform/media/sprite.hpp"
#include "platform/ui/image.hpp"
#include "util/color_channels.hpp"
#include "util/rect_transform_extensions.hpp"

namespace Vantor::ImageExtensions {

namespace RTE = RectTransformExtensions;

float Alpha(const platform::Image& img) {
    return img.GetColor().a;
}

void SetAlpha(platform::Image& img, float alpha) {
    img.SetColor(WithAlpha(img.GetColor(), alpha));
}

void SetColor(platform::Image& img, std::span<const float> rgba) {
    img.SetColor(WithChannels(img.GetColor(), rgba));
}

void SetColor(platform::Image& img, platform::Color color) {
    img.SetColor(color);
}

void SetMaxSize(platform::Image& img, float maxSize) {
    // The native size comes first, so the limit works on the sprite's own size and not on an
    // earlier, already reduced one.
    img.SetNativeSize();
    RTE::SetMaxSize(img.GetRectTransform(), maxSize);
}

void SetPos(platform::Image& img, platform::Vector2 pos) {
    RTE::SetPos(img.GetRectTransform(), pos);
}

std::string SpriteName(const platform::Image& img) {
    return img.GetSprite() != nullptr ? img.GetSprite()->name : std::string();
}

Vantor::ImageData ImageData(const platform::Image& img) {
    const platform::RectTransform& rt = img.GetRectTransform();
    // Captured values are rounded, so applying them again can differ slightly from the source: a
    // width of 12.344 is stored as 12.34.
    return {SpriteName(img), RTE::Pos(rt), RTE::Size(rt, true), RTE::Rotation(rt)};
}

void SetImageData(platform::Image& img, std::shared_ptr<platform::Sprite> sprite,
                  const Vantor::ImageData& imgData) {
    img.SetSprite(std::move(sprite));
    platform::RectTransform& rt = img.GetRectTransform();
    RTE::SetRotation(rt, platform::Vector3{0.0f, 0.0f, imgData.m_rotation});
    RTE::SetSize(rt, imgData.m_size);
    // Set last, so the anchored position ends at m_pos whatever the rotation and resize did.
    RTE::SetPos(rt, imgData.m_pos);
}

void SetParent(platform::Image& img, platform::Node& parent) {
    img.GetNode().SetParent(&parent, true);
}

} // namespace Vantor::ImageExtensions
