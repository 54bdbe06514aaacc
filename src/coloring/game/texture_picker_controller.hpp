#pragma once

#include "coloring/texture_type.hpp"
#include "platform/core/component.hpp"
#include "tween/c_tween_chainer.hpp"

#include <memory>
#include <vector>

namespace platform {
class Node;
}
namespace Vantor::UI {
class CGestureHandler;
}

namespace Mirabeck::Coloring {

class ColoringLevel;

// The fill-style picker: a toggle slides a small panel of three style buttons in and out; the chosen
// style is read by every tap-fill. Button index and style differ: 0 solid, 1 glitter, 2 pencil.
class TexturePickerController final : public platform::Component {
public:
    using TextureType = Mirabeck::Coloring::TextureType;
    static constexpr float m_movementDistance = 135.0f;

    TexturePickerController();
    ~TexturePickerController() override;

    std::string_view TypeName() const override { return "TexturePickerController"; }
    void VisitFields(platform::FieldVisitor& v) override;

    void InitTexturePicker(ColoringLevel& controller);
    void UpdateTexturePicker(float dt) { m_tweener.Update(dt); }
    TextureType GetSelectedTexture() const { return m_selectedTexture; }
    // The handler of style button `index`.
    void SelectTexture(int index);
    // The handler of the toggle.
    void ShowPanel();
    void ShowAnim(bool isShow);
    void CheckTexture(int index);

    int GetSelectedTextureIndex() const { return m_selectedTextureIndex; }
    bool IsLocked() const { return m_lock; }
    Vantor::Tween::CTweenChainer& GetTweener() { return m_tweener; }

private:
    std::vector<platform::Node*> m_texturePick;
    platform::RectTransform* m_buttonShow = nullptr;
    platform::Node* m_mainPanel = nullptr;
    // The style buttons by button index, each bound to SelectTexture with its index.
    std::vector<platform::Node*> m_styleButtons;

    ColoringLevel* m_controller = nullptr;
    Vantor::Tween::CTweenChainer m_tweener;
    std::vector<std::unique_ptr<Vantor::UI::CGestureHandler>> m_buttonHandlers;
    TextureType m_selectedTexture = TextureType::Solid;
    platform::RectTransform* m_mainPanelRect = nullptr;
    int m_selectedTextureIndex = 0;
    bool m_lock = false;
};

} // namespace Mirabeck::Coloring
