#pragma once

#include "platform/core/component.hpp"
#include "platform/core/fields.hpp"

#include <memory>
#include <string>

namespace platform {
class Image;
}
namespace Vantor::UI {
class CGestureHandler;
}

namespace Mirabeck::Coloring {

class ColoringLevelSelectPages;

// One slot of the level select: shows a thumbnail and opens its picture when tapped. A press starts decoding
// the picture's scene, so that it is ready by the release.
class ColoringLevelSelectThumbnail final : public platform::Component {
public:
    ColoringLevelSelectThumbnail();
    ~ColoringLevelSelectThumbnail() override;

    std::string_view TypeName() const override { return "ColoringLevelSelectThumbnail"; }
    void VisitFields(platform::FieldVisitor& v) override;

    void InitLevelSelectThumbnail(ColoringLevelSelectPages& controller);
    void SetActive(bool isActive);
    void SetLevel(std::string level) { m_level = std::move(level); }
    const std::string& GetLevel() const { return m_level; }
    // Lets the pages set the sprite directly; the slot never changes it.
    platform::Image* GetImage() const { return m_image; }

private:
    void OnPress();
    void OnTap();

    platform::Image* m_image = nullptr;
    ColoringLevelSelectPages* m_controller = nullptr;
    std::unique_ptr<Vantor::UI::CGestureHandler> m_tapHandler;
    // Decimal picture index such as "7", empty until the first SetLevel. A slot hidden on a short
    // last page keeps its earlier value.
    std::string m_level;
};

} // namespace Mirabeck::Coloring
