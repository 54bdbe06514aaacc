#pragma once

#include "platform/core/component.hpp"
#include "platform/core/fields.hpp"
#include "platform/core/math.hpp"

#include <vector>

namespace Mirabeck::Coloring {

// One page of the palette. Only r, g and b are used; the picker takes alpha as 1.
struct ColorSelectionPage {
    std::vector<platform::Color> m_colors;

    void VisitFields(platform::FieldVisitor& v) { platform::Field(v, "m_colors", m_colors); }
};

// The palette of the colour picker, as scene data.
class ColorSelectionData final : public platform::Component {
public:
    std::string_view TypeName() const override { return "ColorSelectionData"; }
    void VisitFields(platform::FieldVisitor& v) override {
        platform::Field(v, "m_colorSelectionData", m_colorSelectionData);
    }

    std::vector<ColorSelectionPage> m_colorSelectionData;
};

} // namespace Mirabeck::Coloring
