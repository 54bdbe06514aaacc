#pragma once

#include "platform/core/fields.hpp"
#include "platform/core/math.hpp"
#include "platform/core/rect_transform.hpp"
#include "pretend/core/objects/i_collider.hpp"

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace Vantor::Pretend {

// Where a generated area sits within its reference's height.
enum class AnchorType : std::int32_t { Center = 0, Top = 1, Bottom = 2 };

// An area made at start from another rectangle's size: a body smaller than the picture, or feet.
struct RuntimeColliderData {
    // A new centred node named m_id under m_parent, m_reference's size times m_sizeMultiplier, at the top,
    // bottom or centre of a reference-sized box. None while m_reference or m_parent is not set.
    std::optional<ColliderData> Generate() const;

    void VisitFields(platform::FieldVisitor& v) {
        platform::Field(v, "m_reference", m_reference);
        platform::Field(v, "m_parent", m_parent);
        platform::Field(v, "m_id", m_id);
        platform::Field(v, "m_sizeMultiplier", m_sizeMultiplier);
        platform::Field(v, "m_anchor", m_anchor);
    }

    platform::RectTransform* m_reference = nullptr;
    platform::RectTransform* m_parent = nullptr;
    std::string m_id;
    platform::Vector2 m_sizeMultiplier{1.0f, 1.0f};
    AnchorType m_anchor = AnchorType::Center;
};

} // namespace Vantor::Pretend

template <> struct platform::EnumNames<Vantor::Pretend::AnchorType> {
    static constexpr std::array<std::string_view, 3> names{"Center", "Top", "Bottom"};
};
