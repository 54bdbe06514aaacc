#pragma once

#include "platform/core/math.hpp"

#include <span>
#include <vector>

namespace platform {
class CanvasScaler;
class RectTransform;
} // namespace platform

// Placement, size, rotation, root-relative rectangles, overlap and screen conversions of UI rectangles.
// Positions are anchored positions in canvas units; the root is the top-level rectangle (the root canvas).
namespace Vantor::RectTransformExtensions {

using platform::RectTransform;
using platform::Vector2;
using platform::Vector3;

Vector2 Pos(const RectTransform& rt);
float X(const RectTransform& rt);
float Y(const RectTransform& rt);
void SetPos(RectTransform& rt, Vector2 pos);
// (pos[0], pos[1]); the array holds at least two values.
void SetPos(RectTransform& rt, std::span<const float> pos);
// (pos[0], pos[1]); throws std::out_of_range for fewer than two values.
void SetPos(RectTransform& rt, const std::vector<float>& pos);
void SetX(RectTransform& rt, float x);
void SetY(RectTransform& rt, float y);
void AddPos(RectTransform& rt, Vector2 offset);
void AddPosX(RectTransform& rt, float delta);
void AddPosY(RectTransform& rt, float delta);
void Clamp(RectTransform& rt, Vector2 min, Vector2 max);

Vector2 Scale(const RectTransform& rt);
// Local scale (x, y, 0).
void SetScale(RectTransform& rt, Vector2 scale);
void SetScale(RectTransform& rt, std::span<const float> scale);
void SetDefaultScale(RectTransform& trans);

// The rect size; with shouldRound each side is rounded to two decimals (ties to even).
Vector2 Size(const RectTransform& trans, bool shouldRound = false);
float Width(const RectTransform& trans);
float Height(const RectTransform& trans);
// Grows or shrinks the rectangle around its pivot, whatever its anchors; the anchored position stays.
void SetSize(RectTransform& trans, Vector2 newSize);
// Anchored position (rect.x, rect.y) unless ignorePos, then the size (rect.width, rect.height).
void SetSize(RectTransform& rt, const platform::Rect& rect, bool ignorePos = false);
void DivideSize(RectTransform& trans, float divider);
void MultiplySize(RectTransform& trans, float multiplier);
void SetWidth(RectTransform& trans, float newSize);
void SetHeight(RectTransform& trans, float newSize);
// Scales both sides down so that the larger one is maxSize, when it is larger than that.
void SetMaxSize(RectTransform& trans, float maxSize);
Vector2 AnchorFromSize(const RectTransform& rt, Vector2 anchor);

// World rotation about z in whole degrees (ties to even), in 0..360.
float Rotation(const RectTransform& rt);
void SetRotation(RectTransform& rt, float angle);
void SetRotation(RectTransform& rt, Vector3 eulerAngles);
// Rotation about z by vals[0].
void SetRotation(RectTransform& rt, std::span<const float> vals);

// (anchored x, anchored y, width, height).
platform::Rect Rect(const RectTransform& rt1);
// (world x, world y, width, height).
platform::Rect RectWorldPos(const RectTransform& rt);
// The anchored positions of rt's ancestors summed from its parent up to, not including, the root.
Vector2 OffsetToRoot(const RectTransform& rt);
platform::Rect RectAgainstRoot(const RectTransform& rt);
// As RectAgainstRoot, stopping below other, which must be an ancestor of rt.
platform::Rect RectAgainstOther(const RectTransform& rt, const RectTransform& other);
platform::Rect RectWithOffset(const RectTransform& rt, const RectTransform& offset);
bool Intersects(const RectTransform& rt1, const RectTransform& rt2);
// rt1's size placed at offset against rt2's rectangle.
bool Intersects(const RectTransform& rt1, const RectTransform& rt2, Vector2 offset);
// Per axis -1 when rt's anchored coordinate is at most other's, else +1.
Vector2 PivotAgainstOther(const RectTransform& rt, const RectTransform& other);

// Half the canvas size: the root's anchored position / the root's scale.
Vector2 CenterRootPoint(const RectTransform& rt);
// A screen-pixel vector in canvas units.
Vector2 GetScaledPos(const RectTransform& rt, Vector2 screenPos);
// Moves rt by a screen-pixel distance.
void SetScaledPos(RectTransform& rt, Vector2 screenPos);
// The screen point relative to the canvas centre, through the camera's viewport and the canvas size delta.
Vector2 ScreenToAnchoredPos(const RectTransform& canvasRt, Vector2 screenPos);
void SetFromScreenPos(RectTransform& rt, const RectTransform& canvasRt, Vector2 screenPos);
// Multiplier +1 sets rt flush against the right (top) canvas edge, -1 the left (bottom), 0 the centre.
Vector2 AnchoredPosFromRoot(const RectTransform& rt, Vector2 anchorMultiplier, Vector2 offset);
// rt, centred at its own anchored y + offsetPos.y, reaches past the canvas's top or bottom half-height.
bool IsOutOfHeight(const RectTransform& rt, Vector2 offsetPos);
// rt, centred at its anchored x summed up to the root, reaches past the canvas's left or right half-width.
bool IsOutOfWidth(const RectTransform& rt);
// The share of rt's area inside the canvas, 0 to 1 (1 for a rectangle without area inside it).
float ShareOnScreen(const RectTransform& rt);
// The least move that puts rt wholly inside the canvas (centred on an axis it is too large for).
Vector2 OffsetOntoScreen(const RectTransform& rt);
// Moves rt by OffsetOntoScreen.
void MoveOntoScreen(RectTransform& rt);
// The scaler on the root; failing that, when asked, the first one below it. Null when there is none.
platform::CanvasScaler* GetRootCanvasScaler(const RectTransform& rt, bool shouldFindInChildren = false);
RectTransform* GetRootCanvasScalerRectTransform(const RectTransform& rt, bool shouldFindInChildren = false);

} // namespace Vantor::RectTransformExtensions
