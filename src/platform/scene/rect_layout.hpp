/*
 * Carries a node's layout between a RectTransform and named fields that a FieldVisitor can read or
 * write. From takes the values out and ApplyTo puts them back. Only the flat part survives the
 * trip: x and y of the scale and the z angle.
 */
#pragma once

#include "platform/core/fields.hpp"
#include "platform/core/rect_transform.hpp"

namespace platform {

// A node's "rect" in scene files and dumps: the authored layout of its RectTransform.
struct RectLayout {
    Vector2 anchorMin{0.5f, 0.5f};
    Vector2 anchorMax{0.5f, 0.5f};
    Vector2 pivot{0.5f, 0.5f};
    Vector2 anchoredPosition{};
    Vector2 sizeDelta{100.0f, 100.0f};
    Vector2 scale{1.0f, 1.0f};
    float rotation = 0.0f;

    void VisitFields(FieldVisitor& v) {
        Field(v, "anchorMin", anchorMin);
        Field(v, "anchorMax", anchorMax);
        Field(v, "pivot", pivot);
        Field(v, "anchoredPosition", anchoredPosition);
        Field(v, "sizeDelta", sizeDelta);
        Field(v, "scale", scale);
        Field(v, "rotation", rotation);
    }

    static RectLayout From(const RectTransform& rt) {
        // Filled by position, so this order has to match the order in which the members are
        // declared.
        return {rt.GetAnchorMin(),         rt.GetAnchorMax(), rt.GetPivot(),
                rt.GetAnchoredPosition(),  rt.GetSizeDelta(), {rt.GetLocalScale().x, rt.GetLocalScale().y},
                rt.GetLocalEulerAngles().z};
    }
    void ApplyTo(RectTransform& rt) const {
        rt.SetAnchorMin(anchorMin);
        rt.SetAnchorMax(anchorMax);
        rt.SetPivot(pivot);
        rt.SetAnchoredPosition(anchoredPosition);
        rt.SetSizeDelta(sizeDelta);
        // A local scale of (2, 3, 4) is read as (2, 3) and applied as (2, 3, 1).
        rt.SetLocalScale({scale.x, scale.y, 1.0f});
        rt.SetLocalEulerAngles({0.0f, 0.0f, rotation});
    }
};

} // namespace platform
