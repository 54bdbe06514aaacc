/*
 * Sends the finished frame to the native save function as Base64 PNG text; a frame that fails to
 * encode is skipped.
 */
#include "capture/c_ios_camera.hpp"

#include "capture/base64.hpp"
#include "capture/end_of_frame_capture.hpp"
#include "platform/media/png.hpp"

namespace Vantor::Native {

platform::Routine CIosCamera::CaptureScreen(platform::Runtime& runtime) {
    return CaptureAtEndOfFrame(runtime, [save = m_saveToCameraRoll](const platform::RgbImage& screen) {
        if (platform::Result<std::vector<std::uint8_t>> png = platform::EncodePng(screen)) {
            // The text is a temporary, so the receiver must copy what it keeps.
            save(EncodeBase64(png.Value()));
        }
    });
}

} // namespace Vantor::Native
