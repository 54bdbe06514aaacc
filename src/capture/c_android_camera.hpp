#pragma once

#include "capture/i_camera.hpp"

#include <string>

namespace Vantor::Native {

// The camera of this build: saves the screen as a PNG file in the pictures folder, named by the prefix
// and the time, never replacing a file. A failed save goes to the error log; nobody else is told.
class CAndroidCamera final : public ICamera {
public:
    explicit CAndroidCamera(std::string fileName) : m_fileName(std::move(fileName)) {}

    platform::Routine CaptureScreen(platform::Runtime& runtime) override;

private:
    std::string m_fileName;
};

} // namespace Vantor::Native
