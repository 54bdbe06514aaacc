#pragma once

#include "platform/core/component.hpp"
#include "platform/core/fields.hpp"
#include "platform/core/math.hpp"

#include <array>
#include <string_view>
#include <vector>

namespace platform {

// The root of a UI tree drawn on the screen. On a top-level node it makes that node cover the whole screen
// at the canvas scale factor; canvases of higher sort order are drawn, and take touches, above lower ones.
class Canvas final : public Component {
public:
    std::string_view TypeName() const override { return "Canvas"; }
    void VisitFields(FieldVisitor& visitor) override;

    int GetSortOrder() const { return m_sortOrder; }
    void SetSortOrder(int order) { m_sortOrder = order; }
    // Screen pixels per canvas unit, as last applied (1 until then, or without a scaler).
    float GetScaleFactor() const { return m_scaleFactor; }
    void SetScaleFactor(float scale) { m_scaleFactor = scale; }

    // Takes the scale factor from the node's CanvasScaler (if any) and, on a top-level node, places the node
    // over the screen: pivot at its centre, anchored at the screen centre, sized screen / scale, scaled by
    // scale.
    void ApplyScreen(Vector2 screenSize);

private:
    int m_sortOrder = 0;
    float m_scaleFactor = 1.0f;
};

enum class ScreenMatchMode { MatchWidthOrHeight, Expand, Shrink };

template <> struct EnumNames<ScreenMatchMode> {
    static constexpr std::array<std::string_view, 3> names{"MatchWidthOrHeight", "Expand", "Shrink"};
};

// Chooses a canvas scale factor from the screen size against the resolution the UI was laid out for.
class CanvasScaler final : public Component {
public:
    std::string_view TypeName() const override { return "CanvasScaler"; }
    void VisitFields(FieldVisitor& visitor) override;

    Vector2 GetReferenceResolution() const { return m_referenceResolution; }
    void SetReferenceResolution(Vector2 resolution) { m_referenceResolution = resolution; }
    ScreenMatchMode GetMatchMode() const { return m_matchMode; }
    void SetMatchMode(ScreenMatchMode mode) { m_matchMode = mode; }
    // 0 matches the width, 1 the height; between them the ratios are blended in log2 space.
    float GetMatch() const { return m_match; }
    void SetMatch(float match) { m_match = match; }

    // MatchWidthOrHeight blends the width and height ratios by `match`; Expand takes the smaller ratio
    // (the whole reference area stays visible), Shrink the larger. 1 when either size is not positive.
    float ComputeScaleFactor(Vector2 screenSize) const;

private:
    Vector2 m_referenceResolution{1080.0f, 1920.0f};
    ScreenMatchMode m_matchMode = ScreenMatchMode::MatchWidthOrHeight;
    float m_match = 0.0f;
};

// The top-level children of `sceneRoot` that carry an enabled Canvas on an active node, lowest sort order
// first (the drawing order; equal orders keep their sibling order). `out` is cleared first.
void CollectCanvasRoots(const Node& sceneRoot, std::vector<Node*>& out);

} // namespace platform
