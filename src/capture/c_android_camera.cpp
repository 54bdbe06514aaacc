/*
 * Turns a screenshot into a saved PNG. CaptureScreen passes a callback to CaptureAtEndOfFrame,
 * which runs it once the frame's pixels have been read; the callback crops if an area is set,
 * encodes and then saves.
 */
#include "capture/c_android_camera.hpp"

#include "capture/end_of_frame_capture.hpp"
#include "platform/core/log.hpp"
#include "platform/media/png.hpp"
#include "platform/scene/runtime.hpp"
#include "platform/services/photo_library.hpp"

namespace Vantor::Native {

// The callback holds the runtime by reference, so the runtime must outlive the routine.
platform::Routine CAndroidCamera::CaptureScreen(platform::Runtime& runtime) {
    // The routine may outlive this camera, so it keeps its own copy of the prefix.
    return CaptureAtEndOfFrame(
        runtime, [&runtime, prefix = m_fileName, area = m_area](const platform::RgbImage& screen) {
            platform::Result<std::vector<std::uint8_t>> png =
                platform::EncodePng(area ? platform::Crop(screen, *area) : screen);
            if (!png) {
                runtime.GetLog().Error("screen capture: " + png.ErrorMessage());
                return;
            }
            // An encoding failure has already returned, so png holds a picture here.
            if (auto saved = runtime.GetPhotoLibrary().SavePng(png.Value(), prefix); !saved) {
                runtime.GetLog().Error("screen capture: " + saved.ErrorMessage());
            }
        });
}

} // namespace Vantor::Native
