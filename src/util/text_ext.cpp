/*
 * Reads and changes a text's colour; the setters take the current colour, replace the chosen
 * channels and write the whole colour back.
 */
#include "util/text_ext.hpp"

#include "platform/ui/text.hpp"
#include "util/color_channels.hpp"

namespace Vantor::TextExt {

float Alpha(const platform::Text& txt) {
    return txt.GetColor().a;
}

void SetAlpha(platform::Text& txt, float alpha) {
    txt.SetColor(WithAlpha(txt.GetColor(), alpha));
}

void SetColor(platform::Text& text, std::span<const float> rgba) {
    text.SetColor(WithChannels(text.GetColor(), rgba));
}

} // namespace Vantor::TextExt
