/*
 * Builds the thumbnail row by row, turning each target pixel into a position between 0 and 1 at
 * which the source is sampled.
 */
#include "thumbnail.hpp"

namespace Mirabeck::Tools {

platform::Texture MakeThumbnail(const platform::Texture& picture, int size) {
    platform::Texture thumb(size, size);
    const float side = static_cast<float>(size);
    for (int j = 0; j < size; ++j) {
        // With size 4 the rows sample at 0.125, 0.375, 0.625 and 0.875.
        const float v = (static_cast<float>(j) + 0.5f) / side;
        for (int i = 0; i < size; ++i) {
            thumb.SetPixel(i, j, picture.GetPixelBilinear((static_cast<float>(i) + 0.5f) / side, v));
        }
    }
    return thumb;
}

} // namespace Mirabeck::Tools
