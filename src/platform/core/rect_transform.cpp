/*
 * Derives a node's rectangle, matrices and world placement from its stored layout, recomputing
 * them on each call with nothing cached. Sizes and transforms recurse through GetParentTransform
 * until a node without a parent ends the walk, so a change to an ancestor shows at the next call.
 * The setters for derived values work backwards: they compare the wanted value with the present
 * one, or take the parent's share away, and store the remainder in the layout fields.
 */
#include "platform/core/rect_transform.hpp"

#include "platform/core/node.hpp"

#include <algorithm>

namespace platform {

Rect RectTransform::ParentRect() const {
    const RectTransform* parent = GetParentTransform();
    return parent != nullptr ? parent->GetRect() : Rect{};
}

Rect RectTransform::GetRect() const {
    const Rect parent = ParentRect();
    // The anchors claim a share of the parent and the size delta adds to it: in a parent 400 wide,
    // anchors 0.25 and 0.75 with a delta of 20 give 400 * 0.5 + 20 = 220. With the pivot at 0.5, x
    // is then -110.
    const float w = parent.width * (m_anchorMax.x - m_anchorMin.x) + m_sizeDelta.x;
    const float h = parent.height * (m_anchorMax.y - m_anchorMin.y) + m_sizeDelta.y;
    return {-m_pivot.x * w, -m_pivot.y * h, w, h};
}

Vector2 RectTransform::GetOffsetMin() const {
    return m_anchoredPosition - Vector2::Scale(m_sizeDelta, m_pivot);
}

Vector2 RectTransform::GetOffsetMax() const {
    return m_anchoredPosition + Vector2::Scale(m_sizeDelta, Vector2{1.0f, 1.0f} - m_pivot);
}

void RectTransform::SetOffsetMin(Vector2 v) {
    // The offset must be taken before either field changes, since GetOffsetMin reads both. The
    // opposite corner stays put: with size 100, pivot 0.5 and position 0, moving the minimum from
    // -50 to -30 gives size 80 and position 10, so the maximum is still 50.
    const Vector2 offset = v - GetOffsetMin();
    m_sizeDelta = m_sizeDelta - offset;
    m_anchoredPosition = m_anchoredPosition + Vector2::Scale(offset, Vector2{1.0f, 1.0f} - m_pivot);
}

void RectTransform::SetOffsetMax(Vector2 v) {
    // Mirror of SetOffsetMin: the size grows by the offset and the position moves by the pivot's
    // share of it, which leaves the minimum corner in place.
    const Vector2 offset = v - GetOffsetMax();
    m_sizeDelta = m_sizeDelta + offset;
    m_anchoredPosition = m_anchoredPosition + Vector2::Scale(offset, m_pivot);
}

Vector3 RectTransform::GetLocalEulerAngles() const {
    // The stored angles stay as they were set; only the reported copy is brought into range.
    return {NormalizeDegrees(m_localEuler.x), NormalizeDegrees(m_localEuler.y),
            NormalizeDegrees(m_localEuler.z)};
}

void RectTransform::SetSizeWithCurrentAnchors(int axis, float size) {
    const Rect parent = ParentRect();
    if (axis == 0) {
        // Solves the width formula of GetRect for the size delta, so GetRect then reports the
        // wanted size. An axis other than 0 is taken as vertical.
        m_sizeDelta.x = size - parent.width * (m_anchorMax.x - m_anchorMin.x);
    } else {
        m_sizeDelta.y = size - parent.height * (m_anchorMax.y - m_anchorMin.y);
    }
}

Vector2 RectTransform::GetLocalPosition() const {
    const Rect parent = ParentRect();
    // The reference point lies between the anchors at the pivot's fraction: anchors 0.2 and 0.6
    // with pivot 0.5 give 0.4 of the parent's size, counted from its minimum corner.
    const Vector2 anchorRef = m_anchorMin + Vector2::Scale(m_anchorMax - m_anchorMin, m_pivot);
    return parent.Min() + Vector2::Scale(parent.Size(), anchorRef) + m_anchoredPosition;
}

void RectTransform::SetLocalPosition(Vector2 v) {
    // The anchored position enters the local position unscaled, so adding the difference is exact
    // up to rounding and leaves anchors and size alone.
    m_anchoredPosition = m_anchoredPosition + (v - GetLocalPosition());
}

Affine2 RectTransform::LocalToParent() const {
    return Affine2::TranslateRotateScale(GetLocalPosition(), m_localEuler.z,
                                         {m_localScale.x, m_localScale.y});
}

Affine2 RectTransform::LocalToWorld() const {
    const RectTransform* parent = GetParentTransform();
    // The node's own matrix applies first and the parent's after it; swapping the factors would
    // misplace children of turned or scaled parents.
    return parent != nullptr ? parent->LocalToWorld() * LocalToParent() : LocalToParent();
}

Vector2 RectTransform::GetPosition() const {
    const RectTransform* parent = GetParentTransform();
    return parent != nullptr ? parent->LocalToWorld().Apply(GetLocalPosition()) : GetLocalPosition();
}

void RectTransform::SetPosition(Vector2 v) {
    const RectTransform* parent = GetParentTransform();
    SetLocalPosition(parent != nullptr ? parent->WorldToLocal().Apply(v) : v);
}

float RectTransform::GetWorldRotation() const {
    const RectTransform* parent = GetParentTransform();
    const float own = m_localEuler.z;
    return NormalizeDegrees(parent != nullptr ? parent->GetWorldRotation() + own : own);
}

void RectTransform::SetWorldRotation(float degrees) {
    const RectTransform* parent = GetParentTransform();
    // Takes the parent's turn away: for a world angle of 10 under a parent at 350, the stored
    // angle is -340 brought into range, which is 20.
    m_localEuler.z = NormalizeDegrees(parent != nullptr ? degrees - parent->GetWorldRotation() : degrees);
}

Vector2 RectTransform::GetLossyScale() const {
    const RectTransform* parent = GetParentTransform();
    const Vector2 own{m_localScale.x, m_localScale.y};
    return parent != nullptr ? Vector2::Scale(parent->GetLossyScale(), own) : own;
}

bool RectTransform::ContainsScreenPoint(Vector2 screen) const {
    // A rectangle shrunk to nothing covers no point; its singular transform would map every point to its
    // centre, so a sticker growing back from scale 0 would catch every touch on the screen.
    const Affine2 toWorld = LocalToWorld();
    if (toWorld.a * toWorld.d - toWorld.b * toWorld.c == 0.0f) {
        return false;
    }
    // Testing in local space lets plain comparisons serve a turned or scaled rectangle. Points on
    // an edge count as inside.
    const Rect r = GetRect();
    const Vector2 p = toWorld.Inverse().Apply(screen);
    return p.x >= r.XMin() && p.x <= r.XMax() && p.y >= r.YMin() && p.y <= r.YMax();
}

void RectTransform::GetWorldCorners(Vector2 (&corners)[4]) const {
    const Rect r = GetRect();
    const Affine2 m = LocalToWorld();
    corners[0] = m.Apply({r.XMin(), r.YMin()});
    corners[1] = m.Apply({r.XMin(), r.YMax()});
    corners[2] = m.Apply({r.XMax(), r.YMax()});
    corners[3] = m.Apply({r.XMax(), r.YMin()});
}

Rect RectTransform::GetWorldBounds() const {
    Vector2 corners[4];
    GetWorldCorners(corners);
    // Starting from a real corner keeps the origin out of the bounds. A square of side 100 turned
    // by 45 degrees gets bounds about 141 wide.
    Vector2 low = corners[0];
    Vector2 high = corners[0];
    for (const Vector2& c : corners) {
        low = {std::min(low.x, c.x), std::min(low.y, c.y)};
        high = {std::max(high.x, c.x), std::max(high.y, c.y)};
    }
    return {low.x, low.y, high.x - low.x, high.y - low.y};
}

RectTransform* RectTransform::GetParentTransform() const {
    Node* parent = GetNode().GetParent();
    return parent != nullptr ? &parent->GetRectTransform() : nullptr;
}

RectTransform& RectTransform::GetRootTransform() const {
    return GetNode().GetRoot().GetRectTransform();
}

} // namespace platform
