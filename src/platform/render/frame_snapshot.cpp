/*
 * Decides whether a new list of quads would look different from the one last taken. Take copies
 * the quads along with the texture versions, text and text colours behind them; Shows compares a
 * fresh list with these copies in the same order. The stored quads' pointers are compared but
 * never followed, as what they point to may be gone by then.
 */
#include "platform/render/frame_snapshot.hpp"

#include "platform/media/texture.hpp"
#include "platform/ui/text.hpp"

namespace platform {

namespace {

// Compares ownership, which works even after a texture has expired: a new texture at the old one's
// address still counts as different.
bool SameOwner(const std::weak_ptr<Texture>& a, const std::weak_ptr<Texture>& b) {
    return !a.owner_before(b) && !b.owner_before(a);
}

bool SamePlace(const DrawQuad& a, const DrawQuad& b) {
    for (int i = 0; i < 4; ++i) {
        if (a.corners[i] != b.corners[i] || a.uv[i] != b.uv[i]) {
            return false;
        }
    }
    return a.texture == b.texture && SameOwner(a.textureOwner, b.textureOwner) && a.text == b.text &&
           a.color == b.color && a.clipped == b.clipped && (!a.clipped || a.clip == b.clip) &&
           a.textPixelSize == b.textPixelSize;
}

} // namespace

bool FrameSnapshot::Shows(const DrawList& list, int width, int height) const {
    const auto quads = list.GetQuads();
    // Equal counts also keep the indexing of the stored arrays below in range.
    if (!m_taken || width != m_width || height != m_height || quads.size() != m_quads.size()) {
        return false;
    }
    for (std::size_t i = 0; i < quads.size(); ++i) {
        const DrawQuad& quad = quads[i];
        if (!SamePlace(quad, m_quads[i])) {
            return false;
        }
        if (quad.texture != nullptr && quad.texture->GetVersion() != m_shown[i].textureVersion) {
            return false;
        }
        if (quad.text != nullptr &&
            (quad.textLine != m_shown[i].text || quad.text->GetColor() != m_shown[i].textColor)) {
            return false;
        }
    }
    return true;
}

void FrameSnapshot::Take(const DrawList& list, int width, int height) {
    const auto quads = list.GetQuads();
    m_taken = true;
    m_width = width;
    m_height = height;
    m_quads.assign(quads.begin(), quads.end());
    // Grows but never shrinks, so strings keep their buffers; entries past the current quads are
    // ignored.
    if (m_shown.size() < quads.size()) {
        m_shown.resize(quads.size());
    }
    for (std::size_t i = 0; i < quads.size(); ++i) {
        const DrawQuad& quad = quads[i];
        Shown& shown = m_shown[i];
        shown.textureVersion = quad.texture != nullptr ? quad.texture->GetVersion() : 0;
        if (quad.text != nullptr) {
            shown.text.assign(quad.textLine);
            shown.textColor = quad.text->GetColor();
        }
    }
}

} // namespace platform
