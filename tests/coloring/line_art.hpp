#pragma once

#include "platform/media/texture.hpp"

#include <string>
#include <vector>

namespace Mirabeck::Coloring::Testing {

// Small pictures drawn as text, top row first. '#' outline black, '.' paper white, 'r' a light red painted
// earlier, 'd' grey at the border threshold (byte 102, dark), 'l' red one byte above it (light), 'g' and
// 'b' the same byte in green or blue alone (light), 't' transparent white, '*' the test's fill colour
// (expected pictures only).
platform::Texture FromArt(const std::vector<std::string>& rows, platform::Color fill = {});
// The picture as text again, '*' for pixels whose r, g, b are the fill colour's, '?' for anything unknown.
std::vector<std::string> ToArt(const platform::Texture& texture, platform::Color fill);

} // namespace Mirabeck::Coloring::Testing
