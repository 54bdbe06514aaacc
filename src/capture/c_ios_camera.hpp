#pragma once

#include "capture/i_camera.hpp"

#include <functional>
#include <string_view>

namespace Vantor::Native {

// The camera of a phone build with the app's own native part: the screen goes as standard Base64 text of
// a PNG picture to the native function that adds it to the photo library.
class CIosCamera final : public ICamera {
public:
    using SaveToCameraRoll = std::function<void(std::string_view encodedMedia)>;

    explicit CIosCamera(SaveToCameraRoll saveToCameraRoll)
        : m_saveToCameraRoll(std::move(saveToCameraRoll)) {}

    platform::Routine CaptureScreen(platform::Runtime& runtime) override;

private:
    SaveToCameraRoll m_saveToCameraRoll;
};

} // namespace Vantor::Native
