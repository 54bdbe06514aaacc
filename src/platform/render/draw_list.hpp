#pragma once

#include "platform/core/math.hpp"
#include "platform/ui/text_layout.hpp"

#include <memory>
#include <span>
#include <string_view>
#include <vector>

namespace platform {

class Node;
class Text;
class Texture;

// One textured (or plain, when texture is null) quad in screen pixels, y up, corners in the order
// bottom left, top left, top right, bottom right, clipped to `clip` when `clipped`.
struct DrawQuad {
    const Texture* texture = nullptr;
    std::weak_ptr<Texture> textureOwner;
    const Text* text = nullptr; // a text quad: the back end draws the pixels of textLine
    std::string_view textLine;  // held by the text's layout until the text changes
    Vector2 corners[4];
    Vector2 uv[4];
    Color color;
    Rect clip;
    bool clipped = false;
    int textPixelSize = 0;
};

// The frame's quads in drawing order. Reused from frame to frame: Clear keeps the capacity.
class DrawList {
public:
    void Clear() { m_quads.clear(); }
    void Add(const DrawQuad& quad) { m_quads.push_back(quad); }
    std::span<const DrawQuad> GetQuads() const { return m_quads; }

private:
    std::vector<DrawQuad> m_quads;
};

// Turns UI trees into quads: canvases in the given order, each tree depth-first (parents under their
// children), images as quads of their sprite under the world transform, tinted by their colour with the
// canvas-group alpha multiplied down, texts as one quad a line placed in their rectangles by their
// alignment (clipped to them when they are kept inside), masks clipping their subtrees to their on-screen
// bounds.
void BuildDrawList(std::span<Node* const> canvasRootsInOrder, TextMeasurer& measurer, DrawList& out);

} // namespace platform
