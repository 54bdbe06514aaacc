/*
 * Holds the content and look of a text element as plain values, together with the switch that
 * decides whether it takes part in touch raycasts. The setters only store, and VisitFields passes
 * the content, color, size and alignment to a visitor.
 */
#pragma once

#include "platform/core/component.hpp"
#include "platform/core/fields.hpp"
#include "platform/core/math.hpp"

#include <array>
#include <string>
#include <string_view>

namespace platform {

// Where a text sits inside its rectangle.
enum class TextAnchor {
    UpperLeft,
    UpperCenter,
    UpperRight,
    MiddleLeft,
    MiddleCenter,
    MiddleRight,
    LowerLeft,
    LowerCenter,
    LowerRight
};

// Names stand in the order of the enumerators, so a name's index equals its enumerator's value:
// LowerLeft is 6 in both. Insert or reorder in both places together.
template <> struct EnumNames<TextAnchor> {
    static constexpr std::array<std::string_view, 9> names{"UpperLeft",  "UpperCenter",  "UpperRight",
                                                           "MiddleLeft", "MiddleCenter", "MiddleRight",
                                                           "LowerLeft",  "LowerCenter",  "LowerRight"};
};

// A line of text drawn inside its node's rectangle. Texts do not take touches unless asked to.
class Text final : public Component {
public:
    std::string_view TypeName() const override { return "Text"; }
    void VisitFields(FieldVisitor& visitor) override;

    const std::string& GetText() const { return m_text; }
    void SetText(std::string text) { m_text = std::move(text); }
    Color GetColor() const { return m_color; }
    void SetColor(Color color) { m_color = color; }
    // Font size in canvas units.
    int GetSize() const { return m_size; }
    void SetSize(int size) { m_size = size; }
    TextAnchor GetAlignment() const { return m_alignment; }
    void SetAlignment(TextAnchor alignment) { m_alignment = alignment; }
    bool GetCatchesTouches() const { return m_catchesTouches; }
    void SetCatchesTouches(bool catches) { m_catchesTouches = catches; }

private:
    std::string m_text;
    Color m_color = Color::Black();
    int m_size = 40;
    TextAnchor m_alignment = TextAnchor::MiddleCenter;
    // CatchesTouches reads this along with the enabled state. While it is false a touch passes
    // through the text to whatever lies under it, unless an Image on the same node catches it.
    bool m_catchesTouches = false;
};

} // namespace platform
