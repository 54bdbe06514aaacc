#pragma once

#include "platform/core/component.hpp"
#include "platform/core/math.hpp"

namespace platform {

// The placement of a UI node inside its parent's rectangle. The stored layout is the anchors, pivot,
// anchored position, size delta, local scale and Euler rotation; everything else is derived. For a
// top-level node the parent rectangle is a zero rectangle at the screen origin, so its anchored position
// is its position in screen pixels. World space is screen pixels (origin bottom left, y up).
class RectTransform final : public Component {
public:
    std::string_view TypeName() const override { return "RectTransform"; }

    Vector2 GetAnchorMin() const { return m_anchorMin; }
    void SetAnchorMin(Vector2 v) { m_anchorMin = v; }
    Vector2 GetAnchorMax() const { return m_anchorMax; }
    void SetAnchorMax(Vector2 v) { m_anchorMax = v; }
    Vector2 GetPivot() const { return m_pivot; }
    // Moves the rectangle around its anchored position; the anchored position stays.
    void SetPivot(Vector2 v) { m_pivot = v; }
    Vector2 GetAnchoredPosition() const { return m_anchoredPosition; }
    void SetAnchoredPosition(Vector2 v) { m_anchoredPosition = v; }
    Vector2 GetSizeDelta() const { return m_sizeDelta; }
    void SetSizeDelta(Vector2 v) { m_sizeDelta = v; }
    Vector2 GetOffsetMin() const;
    void SetOffsetMin(Vector2 v);
    Vector2 GetOffsetMax() const;
    void SetOffsetMax(Vector2 v);
    Vector3 GetLocalScale() const { return m_localScale; }
    void SetLocalScale(Vector3 v) { m_localScale = v; }
    // Euler angles in degrees, each reported in [0, 360); only z turns a UI node.
    Vector3 GetLocalEulerAngles() const;
    void SetLocalEulerAngles(Vector3 v) { m_localEuler = v; }

    // The rectangle in local space, relative to the pivot.
    Rect GetRect() const;
    // Sets the size along one axis (0 = horizontal, 1 = vertical) keeping the pivot in place.
    void SetSizeWithCurrentAnchors(int axis, float size);

    // The pivot's position in the parent's local space (relative to the parent's pivot).
    Vector2 GetLocalPosition() const;
    void SetLocalPosition(Vector2 v);
    // The pivot's position in world space (screen pixels).
    Vector2 GetPosition() const;
    void SetPosition(Vector2 v);
    // The world rotation about z in degrees, in [0, 360).
    float GetWorldRotation() const;
    void SetWorldRotation(float degrees);
    // World scale, ignoring any skew made by rotated and unevenly scaled parents.
    Vector2 GetLossyScale() const;

    Affine2 LocalToParent() const;
    Affine2 LocalToWorld() const;
    Affine2 WorldToLocal() const { return LocalToWorld().Inverse(); }
    // A screen point into this rectangle's local space (relative to its pivot).
    Vector2 ScreenPointToLocalPoint(Vector2 screen) const { return WorldToLocal().Apply(screen); }
    // True when the screen point lies inside this rectangle.
    bool ContainsScreenPoint(Vector2 screen) const;
    // The four world corners: bottom left, top left, top right, bottom right.
    void GetWorldCorners(Vector2 (&corners)[4]) const;
    // The smallest screen-aligned rectangle around the world corners.
    Rect GetWorldBounds() const;

    RectTransform* GetParentTransform() const;
    RectTransform& GetRootTransform() const;

private:
    Rect ParentRect() const;

    Vector2 m_anchorMin{0.5f, 0.5f};
    Vector2 m_anchorMax{0.5f, 0.5f};
    Vector2 m_pivot{0.5f, 0.5f};
    Vector2 m_anchoredPosition{};
    Vector2 m_sizeDelta{100.0f, 100.0f};
    Vector3 m_localScale{1.0f, 1.0f, 1.0f};
    Vector3 m_localEuler{};
};

} // namespace platform
