#pragma once

#include "platform/scene/routine.hpp"

namespace platform {
class Runtime;
}

namespace Vantor::Native {

// Takes a picture of the whole screen and hands it to the device's photo collection.
class ICamera {
public:
    virtual ~ICamera() = default;
    // The capture routine, to be started on the behaviour that asks for the picture: it reads the screen
    // at the end of the frame in which it starts, once everything has been drawn, and then ends.
    virtual platform::Routine CaptureScreen(platform::Runtime& runtime) = 0;
};

} // namespace Vantor::Native
