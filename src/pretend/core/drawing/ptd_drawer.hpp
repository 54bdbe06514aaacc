#pragma once

#include "platform/core/fields.hpp"
#include "platform/core/math.hpp"
#include "platform/core/rect_transform.hpp"
#include "pretend/core/objects/ptd_component_base.hpp"

namespace Vantor::Pretend {

// A pen: while its object is dragged, its tip leaves dots of its ink on the canvases it touches.
class PtdDrawer final : public PtdComponentBase {
public:
    std::string_view TypeName() const override { return "PtdDrawer"; }
    void VisitFields(platform::FieldVisitor& v) override {
        platform::Field(v, "m_drawArea", m_drawArea);
        platform::Field(v, "m_color", m_color);
    }

    platform::RectTransform* GetDrawArea() const { return m_drawArea; }
    platform::Color GetColor() const { return m_color; }

private:
    platform::RectTransform* m_drawArea = nullptr;
    platform::Color m_color{1.0f, 1.0f, 1.0f, 1.0f};
};

} // namespace Vantor::Pretend
