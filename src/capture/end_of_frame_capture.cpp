#include "capture/end_of_frame_capture.hpp"

#include "platform/scene/runtime.hpp"

namespace Vantor::Native {

platform::Routine CaptureAtEndOfFrame(platform::Runtime& runtime,
                                      std::function<void(const platform::RgbImage&)> save) {
    runtime.RequestFramePixels();
    co_await platform::EndOfFrame{};
    if (const std::optional<platform::RgbImage> screen = runtime.ReadFramePixels()) {
        save(*screen);
    }
}

} // namespace Vantor::Native
