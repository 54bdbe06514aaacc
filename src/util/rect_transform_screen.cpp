/*
 * Converts between screen pixels, canvas units and the root rectangle, and measures or corrects
 * how far an element reaches past the canvas. The canvas is treated as centred on (0, 0), with the
 * half-extents that CenterRootPoint derives from the root's position and scale, so the root's
 * scale must not be zero on either axis. Visibility checks place an element by its own position,
 * mostly with its ancestors' offsets added, and treat that point as its centre.
 */
#include "platform/core/node.hpp"
#include "platform/core/rect_transform.hpp"
#include "platform/scene/runtime.hpp"
#include "platform/ui/canvas.hpp"
#include "platform/ui/screen.hpp"
#include "util/rect_transform_extensions.hpp"

#include <algorithm>
#include <cmath>

namespace Vantor::RectTransformExtensions {

namespace {

Vector2 RootScale(const RectTransform& rt) {
    return Scale(rt.GetRootTransform());
}

} // namespace

Vector2 CenterRootPoint(const RectTransform& rt) {
    // A root at x 540 with scale 0.5 gives 1080, so the canvas spans -1080 to 1080.
    const Vector2 scale = RootScale(rt);
    const Vector2 pos = Pos(rt.GetRootTransform());
    return {pos.x / scale.x, pos.y / scale.y};
}

Vector2 GetScaledPos(const RectTransform& rt, Vector2 screenPos) {
    const Vector2 scale = RootScale(rt);
    return {screenPos.x / scale.x, screenPos.y / scale.y};
}

void SetScaledPos(RectTransform& rt, Vector2 screenPos) {
    AddPos(rt, GetScaledPos(rt, screenPos));
}

Vector2 ScreenToAnchoredPos(const RectTransform& canvasRt, Vector2 screenPos) {
    // The UI camera covers the runtime's screen; a tree outside a runtime has no screen to convert from.
    const platform::Runtime* runtime = canvasRt.GetRuntime();
    const platform::Camera camera(runtime != nullptr ? runtime->GetScreenSize() : Vector2{});
    const Vector2 v = camera.ScreenToViewportPoint(screenPos);
    const Vector2 s = canvasRt.GetSizeDelta();
    // Shifts the origin from the viewport's corner to the canvas centre: with a size delta of
    // 1000, viewport x 0.75 gives 750 - 500 = 250.
    return {v.x * s.x - s.x * 0.5f, v.y * s.y - s.y * 0.5f};
}

void SetFromScreenPos(RectTransform& rt, const RectTransform& canvasRt, Vector2 screenPos) {
    SetPos(rt, ScreenToAnchoredPos(canvasRt, screenPos));
}

Vector2 AnchoredPosFromRoot(const RectTransform& rt, Vector2 anchorMultiplier, Vector2 offset) {
    const Vector2 c = CenterRootPoint(rt);
    const Vector2 m = anchorMultiplier;
    // The half size is taken off so that the element's edge, not its centre, lands on the canvas
    // edge: half-width 500, width 200 and multiplier 1 give x = 400 before the offset.
    return Vector2{m.x * c.x - m.x * Width(rt) / 2.0f, m.y * c.y - m.y * Height(rt) / 2.0f} + offset;
}

bool IsOutOfHeight(const RectTransform& rt, Vector2 offsetPos) {
    const float y = Y(rt) + offsetPos.y;
    const float height = Height(rt);
    // Amounts to |y| + height / 2 > half-height. With half-height 500 and height 200, y = 400 only
    // touches the edge and still counts as inside. Ancestors' offsets count only if offsetPos
    // includes them.
    return std::fabs(y) + height > CenterRootPoint(rt).y + height / 2.0f;
}

bool IsOutOfWidth(const RectTransform& rt) {
    const float x = X(rt) + OffsetToRoot(rt).x;
    const float width = Width(rt);
    return std::fabs(x) + width > CenterRootPoint(rt).x + width / 2.0f;
}

namespace {

// The centre of rt summed up to the root, in canvas units from the canvas centre.
Vector2 CentreFromRoot(const RectTransform& rt) {
    return Pos(rt) + OffsetToRoot(rt);
}

float Overlap(float centre, float size, float half) {
    // Length shared by the element's span and -half..half: centre 450, size 200 and half 500 give
    // 500 - 350 = 150. Without the floor at zero, an element outside on both axes would multiply
    // two negatives into a positive area.
    return std::max(0.0f, std::min(centre + size / 2.0f, half) - std::max(centre - size / 2.0f, -half));
}

float Inside(float centre, float size, float half) {
    // The size test must come first, because std::clamp needs its lower bound to be no greater
    // than its upper one. Centre 450, size 200 and half 500 give 400.
    return size >= 2.0f * half ? 0.0f : std::clamp(centre, -half + size / 2.0f, half - size / 2.0f);
}

} // namespace

float ShareOnScreen(const RectTransform& rt) {
    const Vector2 centre = CentreFromRoot(rt);
    const Vector2 half = CenterRootPoint(rt);
    const float width = Width(rt);
    const float height = Height(rt);
    // Keeps the division below from dividing by zero; an element without area counts as fully
    // visible.
    if (width <= 0.0f || height <= 0.0f) {
        return 1.0f;
    }
    return Overlap(centre.x, width, half.x) * Overlap(centre.y, height, half.y) / (width * height);
}

Vector2 OffsetOntoScreen(const RectTransform& rt) {
    const Vector2 centre = CentreFromRoot(rt);
    const Vector2 half = CenterRootPoint(rt);
    // Both terms include the ancestors' offsets, which cancel out, so the difference can be added
    // directly to rt's own anchored position. It is zero on an axis where rt already fits.
    return Vector2{Inside(centre.x, Width(rt), half.x), Inside(centre.y, Height(rt), half.y)} - centre;
}

void MoveOntoScreen(RectTransform& rt) {
    AddPos(rt, OffsetOntoScreen(rt));
}

platform::CanvasScaler* GetRootCanvasScaler(const RectTransform& rt, bool shouldFindInChildren) {
    const platform::Node& root = rt.GetRootTransform().GetNode();
    platform::CanvasScaler* scaler = root.GetComponent<platform::CanvasScaler>();
    if (scaler == nullptr && shouldFindInChildren) {
        scaler = root.GetComponentInChildren<platform::CanvasScaler>();
    }
    return scaler;
}

RectTransform* GetRootCanvasScalerRectTransform(const RectTransform& rt, bool shouldFindInChildren) {
    platform::CanvasScaler* scaler = GetRootCanvasScaler(rt, shouldFindInChildren);
    return scaler != nullptr ? &scaler->GetRectTransform() : nullptr;
}

} // namespace Vantor::RectTransformExtensions
