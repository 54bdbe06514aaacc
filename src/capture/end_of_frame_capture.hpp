#pragma once

#include "platform/media/rgb_image.hpp"
#include "platform/scene/routine.hpp"

#include <functional>

namespace platform {
class Runtime;
}

namespace Vantor::Native {

// What both cameras do: ask for the frame under way to be drawn, wait for its end and hand its pixels to
// `save`. Without a renderer nothing is saved; a frame that cannot be read is logged and saves nothing.
platform::Routine CaptureAtEndOfFrame(platform::Runtime& runtime,
                                      std::function<void(const platform::RgbImage&)> save);

} // namespace Vantor::Native
