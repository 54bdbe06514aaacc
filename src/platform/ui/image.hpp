#pragma once

#include "platform/core/component.hpp"
#include "platform/core/fields.hpp"
#include "platform/core/math.hpp"

#include <array>
#include <memory>
#include <string_view>

namespace platform {

class Sprite;

// How a sprite fills its image's rectangle: stretched to it, or at its own aspect ratio covering it whole,
// the sprite cropped where it overhangs (full-screen art on a screen of any shape).
enum class ImageFit { Stretch, Cover };

template <> struct EnumNames<ImageFit> {
    static constexpr std::array<std::string_view, 2> names{"Stretch", "Cover"};
};

// A sprite drawn over its node's rectangle, tinted by its colour; it can take touches for the node.
class Image final : public Component {
public:
    std::string_view TypeName() const override { return "Image"; }
    void VisitFields(FieldVisitor& visitor) override;

    const std::shared_ptr<Sprite>& GetSprite() const { return m_sprite; }
    void SetSprite(std::shared_ptr<Sprite> sprite) { m_sprite = std::move(sprite); }
    Color GetColor() const { return m_color; }
    void SetColor(Color color) { m_color = color; }
    bool GetCatchesTouches() const { return m_catchesTouches; }
    void SetCatchesTouches(bool catches) { m_catchesTouches = catches; }

    ImageFit GetFit() const { return m_fit; }
    void SetFit(ImageFit fit) { m_fit = fit; }
    // Where a covering sprite is cropped: the share of what overhangs that is cut at the left and bottom
    // (0.5 crops evenly, 0 keeps the left and bottom edges in view).
    Vector2 GetFitPivot() const { return m_fitPivot; }
    void SetFitPivot(Vector2 pivot) { m_fitPivot = pivot; }

    // Sizes the rectangle to the sprite's own size (its rect in pixels / pixels per unit), around the pivot.
    // Without a sprite nothing changes.
    void SetNativeSize();

private:
    std::shared_ptr<Sprite> m_sprite;
    Color m_color = Color::White();
    bool m_catchesTouches = true;
    ImageFit m_fit = ImageFit::Stretch;
    Vector2 m_fitPivot{0.5f, 0.5f};
};

} // namespace platform
