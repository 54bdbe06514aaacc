#pragma once

#include "platform/media/texture.hpp"

namespace Mirabeck::Tools {

// The picture stretched to a size × size square, each pixel sampled bilinearly at its centre, the way the
// game makes the thumbnails it saves, so catalogue and saved thumbnails look alike.
platform::Texture MakeThumbnail(const platform::Texture& picture, int size);

} // namespace Mirabeck::Tools
