/*
 * Builds rectangles from a transform's position and size and uses them for overlap tests. They are
 * put together in At, which reads the size from the transform and leaves the position to its
 * caller. The variants differ in which ancestors' or other transforms' positions they add to it.
 */
#include "platform/core/rect_transform.hpp"
#include "util/rect_ext.hpp"
#include "util/rect_transform_extensions.hpp"

namespace Vantor::RectTransformExtensions {

namespace {

// Anchored positions from rt's parent up to, not including, stop (or the root when stop is null).
Vector2 OffsetBelow(const RectTransform& rt, const RectTransform* stop) {
    const RectTransform* root = &rt.GetRootTransform();
    Vector2 sum{};
    // Starts at the parent, so callers add rt's own position. The root's position is never added,
    // and a stop that is no ancestor of rt also lets the walk run up to the root.
    for (const RectTransform* p = rt.GetParentTransform(); p != nullptr && p != stop && p != root;
         p = p->GetParentTransform()) {
        sum = sum + p->GetAnchoredPosition();
    }
    return sum;
}

platform::Rect At(Vector2 position, const RectTransform& rt) {
    const Vector2 size = Size(rt);
    return {position.x, position.y, size.x, size.y};
}

} // namespace

platform::Rect Rect(const RectTransform& rt1) {
    return At(Pos(rt1), rt1);
}
platform::Rect RectWorldPos(const RectTransform& rt) {
    return At(rt.GetPosition(), rt);
}
Vector2 OffsetToRoot(const RectTransform& rt) {
    return OffsetBelow(rt, nullptr);
}
platform::Rect RectAgainstRoot(const RectTransform& rt) {
    return At(Pos(rt) + OffsetToRoot(rt), rt);
}

platform::Rect RectAgainstOther(const RectTransform& rt, const RectTransform& other) {
    return At(Pos(rt) + OffsetBelow(rt, &other), rt);
}

platform::Rect RectWithOffset(const RectTransform& rt, const RectTransform& offset) {
    // Adding a transform to itself would count its position twice: at x = 10 the rectangle would
    // start at 20.
    return &rt == &offset ? Rect(rt) : At(Pos(offset) + Pos(rt), rt);
}

bool Intersects(const RectTransform& rt1, const RectTransform& rt2) {
    return RectExt::Intersects(Rect(rt1), Rect(rt2));
}

bool Intersects(const RectTransform& rt1, const RectTransform& rt2, Vector2 offset) {
    return RectExt::Intersects(At(offset, rt1), Rect(rt2));
}

Vector2 PivotAgainstOther(const RectTransform& rt, const RectTransform& other) {
    const Vector2 a = Pos(rt);
    const Vector2 b = Pos(other);
    // Equal coordinates give -1: (5, 5) against (5, 2) gives (-1, 1).
    return {a.x <= b.x ? -1.0f : 1.0f, a.y <= b.y ? -1.0f : 1.0f};
}

} // namespace Vantor::RectTransformExtensions
