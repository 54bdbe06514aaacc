/*
 * Flattens trees of UI nodes into one list of quads, in the order they are to be painted.
 * BuildDrawList empties the list and starts a recursive walk at each root; AddNode works out the
 * alpha and clip in force at a node, hands them to AddImage and AddText, then descends into the
 * children. Those two turn a component into quads with world-space corners. The walk changes no
 * node, and its results depend on the order of the roots and children, since later quads cover
 * earlier ones.
 */
#include "platform/render/draw_list.hpp"

#include "platform/core/node.hpp"
#include "platform/core/rect_transform.hpp"
#include "platform/media/sprite.hpp"
#include "platform/media/texture.hpp"
#include "platform/ui/canvas_group.hpp"
#include "platform/ui/image.hpp"
#include "platform/ui/mask.hpp"
#include "platform/ui/text.hpp"

#include <algorithm>
#include <cmath>

namespace platform {

namespace {

// What a node inherits from its ancestors. AddNode takes it by value, so a change made for one
// node reaches its subtree but not its siblings. The clip counts only while clipped is true.
struct Context {
    float alpha = 1.0f;
    Rect clip;
    bool clipped = false;
};

Rect Intersect(const Rect& a, const Rect& b) {
    const float x0 = std::max(a.XMin(), b.XMin());
    const float y0 = std::max(a.YMin(), b.YMin());
    const float x1 = std::min(a.XMax(), b.XMax());
    const float y1 = std::min(a.YMax(), b.YMax());
    // Rectangles that don't overlap give a size of zero instead of a negative one, so nested masks
    // that are apart leave an empty clip.
    return {x0, y0, std::max(0.0f, x1 - x0), std::max(0.0f, y1 - y0)};
}

void SetCorners(DrawQuad& quad, const Affine2& toWorld, const Rect& local) {
    quad.corners[0] = toWorld.Apply({local.XMin(), local.YMin()});
    quad.corners[1] = toWorld.Apply({local.XMin(), local.YMax()});
    quad.corners[2] = toWorld.Apply({local.XMax(), local.YMax()});
    quad.corners[3] = toWorld.Apply({local.XMax(), local.YMin()});
}

// The part of the sprite's uv rectangle that shows in a rectangle of `shown` size at the sprite's own
// aspect ratio, covering it whole.
Rect CoverUv(const Rect& uv, Vector2 spriteSize, Vector2 shown, Vector2 pivot) {
    // An empty size has no aspect ratio, and the divisions below would fail on it.
    if (spriteSize.x <= 0.0f || spriteSize.y <= 0.0f || shown.x <= 0.0f || shown.y <= 0.0f) {
        return uv;
    }
    const float spriteAspect = spriteSize.x / spriteSize.y;
    const float shownAspect = shown.x / shown.y;
    Rect out = uv;
    // Only one axis is cut, and the pivot shares out what is lost. A 200 x 100 sprite shown at 100
    // x 100 has aspects 2 and 1, so the uv width is halved; a pivot of 0.5 then skips a quarter of
    // it on the left.
    if (shownAspect > spriteAspect) {
        out.height = uv.height * spriteAspect / shownAspect;
        out.y = uv.y + (uv.height - out.height) * pivot.y;
    } else {
        out.width = uv.width * shownAspect / spriteAspect;
        out.x = uv.x + (uv.width - out.width) * pivot.x;
    }
    return out;
}

void AddImage(const Image& image, const Context& context, DrawList& out) {
    const RectTransform& rt = image.GetRectTransform();
    DrawQuad quad;
    SetCorners(quad, rt.LocalToWorld(), rt.GetRect());
    quad.color = image.GetColor();
    quad.color.a *= context.alpha;
    quad.clip = context.clip;
    quad.clipped = context.clipped;
    Rect uvRect{0.0f, 0.0f, 1.0f, 1.0f};
    if (const Sprite* sprite = image.GetSprite().get(); sprite != nullptr && sprite->texture != nullptr) {
        const Texture& texture = *sprite->texture;
        quad.texture = &texture;
        // A weak reference, so the list doesn't keep the texture alive.
        quad.textureOwner = sprite->texture;
        const float w = static_cast<float>(texture.GetWidth());
        const float h = static_cast<float>(texture.GetHeight());
        uvRect = {sprite->rect.x / w, sprite->rect.y / h, sprite->rect.width / w, sprite->rect.height / h};
        if (image.GetFit() == ImageFit::Cover) {
            // The aspect ratio that matters is the one on screen, so the world scale counts; its
            // sign is dropped because a mirrored image still has a positive size.
            const Vector2 scale = rt.GetLossyScale();
            const Rect r = rt.GetRect();
            uvRect =
                CoverUv(uvRect, sprite->rect.Size(),
                        {r.width * std::fabs(scale.x), r.height * std::fabs(scale.y)}, image.GetFitPivot());
        }
    }
    quad.uv[0] = {uvRect.XMin(), uvRect.YMin()};
    quad.uv[1] = {uvRect.XMin(), uvRect.YMax()};
    quad.uv[2] = {uvRect.XMax(), uvRect.YMax()};
    quad.uv[3] = {uvRect.XMax(), uvRect.YMin()};
    out.Add(quad);
}

// Places the text's lines in its rectangle: they keep their pixel size, so in local units each is its
// measured size divided by the world scale.
void AddText(const Text& text, Context context, TextMeasurer& measurer, DrawList& out) {
    if (text.GetText().empty()) {
        return;
    }
    const RectTransform& rt = text.GetRectTransform();
    const Vector2 scale = rt.GetLossyScale();
    // The sizes below are divided by the scale, and text squashed to nothing shows nothing.
    if (scale.x == 0.0f || scale.y == 0.0f) {
        return;
    }
    // Narrows this call's own copy of the context, so the node's children are not clipped to the
    // text's rectangle.
    if (text.FitsItsRect()) {
        const Rect bounds = rt.GetWorldBounds();
        context.clip = context.clipped ? Intersect(context.clip, bounds) : bounds;
        context.clipped = true;
    }
    const TextLayout& layout = text.GetLayout(measurer);
    const float sx = std::fabs(scale.x);
    const float sy = std::fabs(scale.y);
    const Rect r = rt.GetRect();
    // Relies on the alignment values running three to a row, upper row first: 5 gives column 1.0
    // (right edge) and row 0.5 (middle).
    const int anchor = static_cast<int>(text.GetAlignment());
    const float column = static_cast<float>(anchor % 3) * 0.5f;
    const int rowIndex = anchor / 3; // 0 upper, 1 middle, 2 lower
    const float row = static_cast<float>(rowIndex) * 0.5f;
    const float lineHeight = layout.lineHeight / sy;
    const float blockHeight = layout.size.y / sy;
    // The free height above the block is scaled by row: in a rectangle 100 high, a block of 40 in
    // the middle row starts 30 below the top edge.
    float top = r.YMax() - (r.height - blockHeight) * row;
    for (const TextLine& line : layout.lines) {
        // Moved down before the empty check, so a blank line still takes up its height.
        top -= lineHeight;
        if (line.text.empty()) {
            continue;
        }
        const float width = line.width / sx;
        DrawQuad quad;
        quad.text = &text;
        quad.textLine = line.text;
        quad.textPixelSize = layout.pixelSize;
        SetCorners(quad, rt.LocalToWorld(), {r.XMin() + (r.width - width) * column, top, width, lineHeight});
        quad.uv[0] = {0.0f, 0.0f};
        quad.uv[1] = {0.0f, 1.0f};
        quad.uv[2] = {1.0f, 1.0f};
        quad.uv[3] = {1.0f, 0.0f};
        quad.color = text.GetColor();
        quad.color.a *= context.alpha;
        quad.clip = context.clip;
        quad.clipped = context.clipped;
        out.Add(quad);
    }
}

void AddNode(const Node& node, Context context, TextMeasurer& measurer, DrawList& out) {
    if (!node.IsActiveSelf()) {
        return;
    }
    if (const auto* group = node.GetComponent<CanvasGroup>(); group != nullptr && group->IsEnabled()) {
        context.alpha *= group->GetAlpha();
    }
    // Alpha is only multiplied on the way down, so nothing below a fully transparent group is
    // visited.
    if (context.alpha <= 0.0f) {
        return;
    }
    // Set before the node's own image and text are added, so a mask clips those as well as the
    // children. Inside another mask the clip is the overlap of both.
    if (const auto* mask = node.GetComponent<Mask>(); mask != nullptr && mask->IsEnabled()) {
        const Rect bounds = node.GetRectTransform().GetWorldBounds();
        context.clip = context.clipped ? Intersect(context.clip, bounds) : bounds;
        context.clipped = true;
    }
    if (const auto* image = node.GetComponent<Image>(); image != nullptr && image->IsEnabled()) {
        AddImage(*image, context, out);
    }
    if (const auto* text = node.GetComponent<Text>(); text != nullptr && text->IsEnabled()) {
        AddText(*text, context, measurer, out);
    }
    for (std::size_t i = 0; i < node.GetChildCount(); ++i) {
        AddNode(node.GetChild(i), context, measurer, out);
    }
}

} // namespace

void BuildDrawList(std::span<Node* const> canvasRootsInOrder, TextMeasurer& measurer, DrawList& out) {
    out.Clear();
    for (const Node* root : canvasRootsInOrder) {
        AddNode(*root, Context{}, measurer, out);
    }
}

} // namespace platform
