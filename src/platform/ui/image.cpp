/*
 * Exposes an image's settings to field visitors and can resize its rectangle to match the sprite.
 */
#include "platform/ui/image.hpp"

#include "platform/core/fields.hpp"
#include "platform/core/rect_transform.hpp"
#include "platform/media/sprite.hpp"

namespace platform {

void Image::VisitFields(FieldVisitor& visitor) {
    Field(visitor, "sprite", m_sprite);
    Field(visitor, "color", m_color);
    Field(visitor, "catchesTouches", m_catchesTouches);
    Field(visitor, "fit", m_fit);
    Field(visitor, "fitPivot", m_fitPivot);
}

void Image::SetNativeSize() {
    // A pixels-per-unit value of zero or less has no usable size, so the rectangle is left alone.
    if (m_sprite == nullptr || m_sprite->pixelsPerUnit <= 0.0f) {
        return;
    }
    RectTransform& rt = GetRectTransform();
    // A 200x100 pixel sprite at 100 pixels per unit becomes 2x1.
    const Vector2 size = m_sprite->rect.Size() / m_sprite->pixelsPerUnit;
    rt.SetSizeWithCurrentAnchors(0, size.x);
    rt.SetSizeWithCurrentAnchors(1, size.y);
}

} // namespace platform
