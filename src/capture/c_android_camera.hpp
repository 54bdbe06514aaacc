#pragma once

#include "capture/i_camera.hpp"
#include "platform/core/math.hpp"

#include <optional>
#include <string>

namespace Vantor::Native {

// The camera of this build: saves the screen, or the part of it an area covers, as a PNG file in the
// pictures folder, named by the prefix and the time, never replacing a file. A failed save goes to the
// error log; nobody else is told.
class CAndroidCamera final : public ICamera {
public:
    explicit CAndroidCamera(std::string fileName, std::optional<platform::Rect> area = {})
        : m_fileName(std::move(fileName)), m_area(area) {}

    platform::Routine CaptureScreen(platform::Runtime& runtime) override;

private:
    std::string m_fileName;
    // Screen pixels, origin bottom left.
    std::optional<platform::Rect> m_area;
};

} // namespace Vantor::Native
