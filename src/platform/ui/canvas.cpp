/*
 * Turns a screen size into a canvas scale and a screen-covering root rectangle, and lists the
 * canvases in drawing order. CanvasScaler computes the factor from its reference resolution, and
 * Canvas::ApplyScreen stores it and then lays the node out with it. CollectCanvasRoots is
 * independent of both and reads only the sort orders and enabled state.
 */
#include "platform/ui/canvas.hpp"

#include "platform/core/node.hpp"
#include "platform/core/rect_transform.hpp"

#include <algorithm>
#include <cmath>

namespace platform {

void Canvas::VisitFields(FieldVisitor& visitor) {
    Field(visitor, "sortOrder", m_sortOrder);
}

void Canvas::ApplyScreen(Vector2 screenSize) {
    // Without a scaler the stored factor stays as it was, so one given through SetScaleFactor is
    // what the layout below uses.
    if (const CanvasScaler* scaler = GetNode().GetComponent<CanvasScaler>()) {
        m_scaleFactor = scaler->ComputeScaleFactor(screenSize);
    }
    // A nested canvas only takes its factor; its rectangle stays under the control of its parent's
    // layout.
    if (GetNode().GetParent() != nullptr) {
        return;
    }
    RectTransform& rt = GetRectTransform();
    rt.SetAnchorMin({0.0f, 0.0f});
    rt.SetAnchorMax({0.0f, 0.0f});
    rt.SetPivot({0.5f, 0.5f});
    rt.SetAnchoredPosition(screenSize * 0.5f);
    // Size and scale cancel out: a 2160x3840 screen at factor 2 gives a 1080x1920 rectangle scaled
    // by 2, which covers the screen again.
    rt.SetSizeDelta(screenSize / m_scaleFactor);
    rt.SetLocalScale({m_scaleFactor, m_scaleFactor, m_scaleFactor});
}

void CanvasScaler::VisitFields(FieldVisitor& visitor) {
    Field(visitor, "referenceResolution", m_referenceResolution);
    Field(visitor, "matchMode", m_matchMode);
    Field(visitor, "match", m_match);
}

float CanvasScaler::ComputeScaleFactor(Vector2 screenSize) const {
    if (screenSize.x <= 0.0f || screenSize.y <= 0.0f || m_referenceResolution.x <= 0.0f ||
        m_referenceResolution.y <= 0.0f) {
        // Keeps zero sizes out of the divisions and the logarithms below, which need positive
        // ratios.
        return 1.0f;
    }
    const float widthRatio = screenSize.x / m_referenceResolution.x;
    const float heightRatio = screenSize.y / m_referenceResolution.y;
    switch (m_matchMode) {
    case ScreenMatchMode::Expand:
        return std::min(widthRatio, heightRatio);
    case ScreenMatchMode::Shrink:
        return std::max(widthRatio, heightRatio);
    case ScreenMatchMode::MatchWidthOrHeight:
        break;
    }
    const float weight = std::clamp(m_match, 0.0f, 1.0f);
    // Blending logarithms makes opposite ratios cancel: a 2160x960 screen against 1080x1920 gives
    // ratios 2 and 0.5, so a weight of 0.5 yields 1, where a plain average would yield 1.25.
    return std::exp2(std::lerp(std::log2(widthRatio), std::log2(heightRatio), weight));
}

void CollectCanvasRoots(const Node& sceneRoot, std::vector<Node*>& out) {
    out.clear();
    for (std::size_t i = 0; i < sceneRoot.GetChildCount(); ++i) {
        Node& child = sceneRoot.GetChild(i);
        if (const Canvas* canvas = child.GetComponent<Canvas>();
            canvas != nullptr && canvas->IsActiveAndEnabled()) {
            out.push_back(&child);
        }
    }
    // Insertion into place keeps equal orders in sibling order without the buffer a stable sort takes,
    // so the per-frame collection does not allocate; a scene has a handful of canvases.
    const auto order = [](const Node* n) { return n->GetComponent<Canvas>()->GetSortOrder(); };
    for (std::size_t i = 1; i < out.size(); ++i) {
        Node* node = out[i];
        std::size_t j = i;
        // The strict comparison stops at an equal order, which is what keeps ties in sibling
        // order: 2, 0, 2, 1 becomes 0, 1, 2, 2 with the first 2 still ahead.
        for (; j > 0 && order(out[j - 1]) > order(node); --j) {
            out[j] = out[j - 1];
        }
        out[j] = node;
    }
}

} // namespace platform
