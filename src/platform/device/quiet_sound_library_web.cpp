#include "platform/device/quiet_sound_library.hpp"

namespace platform {

// The browser's sound goes through Web Audio, which writes nothing to the console.
QuietSoundLibrary::QuietSoundLibrary() = default;
QuietSoundLibrary::~QuietSoundLibrary() = default;

} // namespace platform
