/*
 * Reads and writes the anchored position, scale, size and rotation of UI rectangles. Every resize
 * ends in the one SetSize that moves the two offsets around the pivot, and the width, height,
 * factor and limit variants only work out the new size for it. Single-axis setters read the other
 * axis back first, so it keeps its value.
 */
#include "platform/core/rect_transform.hpp"
#include "util/math_extensions.hpp"
#include "util/rect_transform_extensions.hpp"

#include <algorithm>

namespace Vantor::RectTransformExtensions {

Vector2 Pos(const RectTransform& rt) {
    return rt.GetAnchoredPosition();
}
float X(const RectTransform& rt) {
    return rt.GetAnchoredPosition().x;
}
float Y(const RectTransform& rt) {
    return rt.GetAnchoredPosition().y;
}
void SetPos(RectTransform& rt, Vector2 pos) {
    rt.SetAnchoredPosition(pos);
}
// Nothing checks the length here, unlike the vector overload, whose at() throws.
void SetPos(RectTransform& rt, std::span<const float> pos) {
    rt.SetAnchoredPosition({pos[0], pos[1]});
}
void SetPos(RectTransform& rt, const std::vector<float>& pos) {
    rt.SetAnchoredPosition({pos.at(0), pos.at(1)});
}
void SetX(RectTransform& rt, float x) {
    rt.SetAnchoredPosition({x, Y(rt)});
}
void SetY(RectTransform& rt, float y) {
    rt.SetAnchoredPosition({X(rt), y});
}
void AddPos(RectTransform& rt, Vector2 offset) {
    rt.SetAnchoredPosition(Pos(rt) + offset);
}
void AddPosX(RectTransform& rt, float delta) {
    AddPos(rt, {delta, 0.0f});
}
void AddPosY(RectTransform& rt, float delta) {
    AddPos(rt, {0.0f, delta});
}

void Clamp(RectTransform& rt, Vector2 min, Vector2 max) {
    const Vector2 p = Pos(rt);
    // Each axis is limited on its own, and an axis where min exceeds max follows the rule of
    // MathExtensions::Clamp.
    rt.SetAnchoredPosition(
        {MathExtensions::Clamp(p.x, min.x, max.x), MathExtensions::Clamp(p.y, min.y, max.y)});
}

Vector2 Scale(const RectTransform& rt) {
    return rt.GetLocalScale().XY();
}
void SetScale(RectTransform& rt, Vector2 scale) {
    rt.SetLocalScale({scale.x, scale.y, 0.0f});
}
void SetScale(RectTransform& rt, std::span<const float> scale) {
    SetScale(rt, Vector2{scale[0], scale[1]});
}
void SetDefaultScale(RectTransform& trans) {
    SetScale(trans, Vector2{1.0f, 1.0f});
}

Vector2 Size(const RectTransform& trans, bool shouldRound) {
    const Vector2 size = trans.GetRect().Size();
    return shouldRound ? Vector2{MathExtensions::Round(size.x), MathExtensions::Round(size.y)} : size;
}

float Width(const RectTransform& trans) {
    return trans.GetRect().width;
}
float Height(const RectTransform& trans) {
    return trans.GetRect().height;
}

void SetSize(RectTransform& trans, Vector2 newSize) {
    // The change in size is split by the pivot. Growing from 100 to 140 with pivot 0.25 moves the
    // minimum edge by -10 and the maximum edge by +30, so the pivot point stays where it was.
    const Vector2 d = newSize - Size(trans);
    const Vector2 pivot = trans.GetPivot();
    trans.SetOffsetMin(trans.GetOffsetMin() - Vector2::Scale(d, pivot));
    trans.SetOffsetMax(trans.GetOffsetMax() + Vector2::Scale(d, Vector2{1.0f, 1.0f} - pivot));
}

void SetSize(RectTransform& rt, const platform::Rect& rect, bool ignorePos) {
    if (!ignorePos) {
        rt.SetAnchoredPosition({rect.x, rect.y});
    }
    SetSize(rt, rect.Size());
}

void DivideSize(RectTransform& trans, float divider) {
    // The divider must not be zero, as nothing here checks it.
    SetSize(trans, Size(trans) / divider);
}
void MultiplySize(RectTransform& trans, float multiplier) {
    SetSize(trans, Size(trans) * multiplier);
}
void SetWidth(RectTransform& trans, float newSize) {
    SetSize(trans, Vector2{newSize, Height(trans)});
}
void SetHeight(RectTransform& trans, float newSize) {
    SetSize(trans, Vector2{Width(trans), newSize});
}

void SetMaxSize(RectTransform& trans, float maxSize) {
    const Vector2 size = Size(trans);
    const float larger = std::max(size.x, size.y);
    // One factor for both sides keeps the proportions: 200 by 100 with a limit of 50 is scaled by
    // 0.25 to 50 by 25. A smaller rectangle is never enlarged.
    if (larger > maxSize) {
        SetSize(trans, size * (maxSize / larger));
    }
}

Vector2 AnchorFromSize(const RectTransform& rt, Vector2 anchor) {
    // The anchor is a fraction of the size: (0.5, 1) on 200 by 100 gives (100, 100).
    return Vector2::Scale(anchor, Size(rt));
}

float Rotation(const RectTransform& rt) {
    // Rounding can reach a full turn: 359.6 gives 360, not 0.
    return MathExtensions::RoundHalfEven(rt.GetWorldRotation());
}
void SetRotation(RectTransform& rt, float angle) {
    rt.SetWorldRotation(angle);
}

void SetRotation(RectTransform& rt, Vector3 eulerAngles) {
    // UI rectangles turn about z only; x and y are kept as local angles.
    rt.SetLocalEulerAngles({eulerAngles.x, eulerAngles.y, rt.GetLocalEulerAngles().z});
    // z is set as a world angle, after the local x and y, so a rotated parent does not add to it.
    // The line before passes the current local z through unchanged.
    rt.SetWorldRotation(eulerAngles.z);
}

void SetRotation(RectTransform& rt, std::span<const float> vals) {
    // Passing a single float selects the overload that leaves x and y to the world rotation
    // setter; vals must not be empty.
    SetRotation(rt, vals[0]);
}

} // namespace Vantor::RectTransformExtensions
