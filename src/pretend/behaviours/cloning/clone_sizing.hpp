#pragma once

#include <memory>

namespace platform {
class Image;
class Sprite;
} // namespace platform

namespace Vantor::Pretend {

// Sizes a copy from its sprite's own size: ratio alone scales it, maxSize alone fits its larger side to
// maxSize, both cap the scaled size at maxSize; with neither the copy keeps its size.
void SizeClone(platform::Image& copy, float ratio, float maxSize);
// Shows a copy with that sprite, sized as above, on top of its siblings.
void ShowClone(platform::Image& copy, std::shared_ptr<platform::Sprite> sprite, float ratio, float maxSize);
// Gives the image its sprite's own size, shrunk uniformly so that the larger side is at most maxSize.
void FitNativeSize(platform::Image& image, float maxSize);

} // namespace Vantor::Pretend
