#pragma once

#include "platform/core/component.hpp"
#include "platform/core/fields.hpp"
#include "platform/core/math.hpp"
#include "platform/ui/text_layout.hpp"

#include <array>
#include <cstdint>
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

// Text drawn inside its node's rectangle: one line as given, or, when it wraps, lines broken to the
// rectangle's width; a text with a smallest size shrinks towards it until it fits. A text that wraps or
// shrinks never draws outside its rectangle. Texts do not take touches unless asked to.
class Text final : public Component {
public:
    std::string_view TypeName() const override { return "Text"; }
    void VisitFields(FieldVisitor& visitor) override;

    const std::string& GetText() const { return m_text; }
    void SetText(std::string text);
    Color GetColor() const { return m_color; }
    void SetColor(Color color) { m_color = color; }
    // Font size in canvas units.
    int GetSize() const { return m_size; }
    void SetSize(int size);
    // The smallest font size it may shrink to, in canvas units; 0 (the default) keeps its size.
    int GetMinSize() const { return m_minSize; }
    void SetMinSize(int size);
    bool GetWrap() const { return m_wrap; }
    void SetWrap(bool wrap);
    // Whether it is kept inside its rectangle: it wraps or shrinks.
    bool FitsItsRect() const { return m_wrap || m_minSize > 0; }
    TextAnchor GetAlignment() const { return m_alignment; }
    void SetAlignment(TextAnchor alignment) { m_alignment = alignment; }
    bool GetCatchesTouches() const { return m_catchesTouches; }
    void SetCatchesTouches(bool catches) { m_catchesTouches = catches; }

    // The lines in screen pixels for the rectangle as it is on screen now. Laid out again only when the
    // text, a size, the wrapping, the rectangle's size on screen or the measurer changed.
    const TextLayout& GetLayout(TextMeasurer& measurer) const;

private:
    struct LayoutKey {
        std::uint64_t revision = 0;
        TextBox box;
        const TextMeasurer* measurer = nullptr;

        bool operator==(const LayoutKey&) const = default;
    };

    std::string m_text;
    Color m_color = Color::Black();
    int m_size = 40;
    int m_minSize = 0;
    bool m_wrap = false;
    TextAnchor m_alignment = TextAnchor::MiddleCenter;
    bool m_catchesTouches = false;
    // Counts the changes that call for a new layout.
    std::uint64_t m_revision = 1;
    mutable LayoutKey m_layoutKey;
    mutable TextLayout m_layout;
};

} // namespace platform
