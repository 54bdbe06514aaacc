#include "capture/end_of_frame_capture.hpp"

#include "platform/core/log.hpp"
#include "platform/scene/runtime.hpp"

namespace Vantor::Native {

platform::Routine CaptureAtEndOfFrame(platform::Runtime& runtime,
                                      std::function<void(const platform::RgbImage&)> save) {
    runtime.RequestFramePixels();
    co_await platform::EndOfFrame{};
    if (!runtime.HasFrameRenderer()) {
        co_return; // a run without a screen (plain headless runs, tests) has nothing to capture
    }
    const platform::Result<platform::RgbImage> screen = runtime.ReadFramePixels();
    if (!screen) {
        runtime.GetLog().Error("screen capture: " + screen.ErrorMessage());
        co_return;
    }
    save(screen.Value());
}

} // namespace Vantor::Native
