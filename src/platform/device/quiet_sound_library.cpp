/*
 * Replaces ALSA's error handler with one that drops every message, and restores the library's
 * default handler on destruction.
 */
#include "platform/device/quiet_sound_library.hpp"

#include <alsa/asoundlib.h>

namespace platform {

namespace {

void IgnoreSoundLibraryComplaint(const char*, int, const char*, int, const char*, ...) {}

} // namespace

QuietSoundLibrary::QuietSoundLibrary() {
    snd_lib_error_set_handler(IgnoreSoundLibraryComplaint);
}

QuietSoundLibrary::~QuietSoundLibrary() {
    snd_lib_error_set_handler(nullptr);
}

} // namespace platform
