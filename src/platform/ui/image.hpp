#pragma once

#include "platform/core/component.hpp"
#include "platform/core/math.hpp"

#include <memory>
#include <string_view>

namespace platform {

class Sprite;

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

    // Sizes the rectangle to the sprite's own size (its rect in pixels / pixels per unit), around the pivot.
    // Without a sprite nothing changes.
    void SetNativeSize();

private:
    std::shared_ptr<Sprite> m_sprite;
    Color m_color = Color::White();
    bool m_catchesTouches = true;
};

} // namespace platform
