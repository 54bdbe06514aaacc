#pragma once

#include "platform/render/draw_list.hpp"

#include <cstdint>
#include <string>
#include <vector>

namespace platform {

// What the last drawn frame showed: its quads, the texture versions and texts they had, and the output
// size. A window draws a frame only when it would show something else, so a still screen costs nothing.
// The buffers keep their capacity, so comparing and taking a frame of unchanged texts allocates nothing.
class FrameSnapshot {
public:
    bool Shows(const DrawList& list, int width, int height) const;
    void Take(const DrawList& list, int width, int height);

private:
    struct Shown {
        std::uint64_t textureVersion = 0;
        std::string text;
        Color textColor;
    };

    bool m_taken = false;
    int m_width = 0;
    int m_height = 0;
    std::vector<DrawQuad> m_quads;
    std::vector<Shown> m_shown;
};

} // namespace platform
