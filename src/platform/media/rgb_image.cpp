/*
 * Expands three-byte RGB pixels into an opaque four-byte texture, keeping pixel order.
 */
#include "platform/media/rgb_image.hpp"

namespace platform {

Texture ToTexture(const RgbImage& image) {
    Texture texture(image.width, image.height);
    // The image must hold at least count * 3 bytes; the loop does not check this.
    const std::size_t count = static_cast<std::size_t>(image.width) * static_cast<std::size_t>(image.height);
    auto out = texture.GetRawData();
    for (std::size_t i = 0; i < count; ++i) {
        out[i * 4 + 0] = image.pixels[i * 3 + 0];
        out[i * 4 + 1] = image.pixels[i * 3 + 1];
        out[i * 4 + 2] = image.pixels[i * 3 + 2];
        out[i * 4 + 3] = 255;
    }
    return texture;
}

} // namespace platform
