#pragma once

#include <span>

namespace platform {
class Text;
}

namespace Vantor::TextExt {

float Alpha(const platform::Text& txt);
// Keeps r, g and b.
void SetAlpha(platform::Text& txt, float alpha);
// The first rgba.size() channels, in the order r, g, b, a, take the values; values past the fourth are
// ignored.
void SetColor(platform::Text& text, std::span<const float> rgba);

} // namespace Vantor::TextExt
