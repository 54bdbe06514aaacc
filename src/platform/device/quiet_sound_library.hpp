#pragma once

namespace platform {

// While one lives, the system's sound library keeps its own console lines to itself: looking for a
// device, it writes one for every step that fails, and the one line the back end writes says what matters.
class QuietSoundLibrary {
public:
    QuietSoundLibrary();
    ~QuietSoundLibrary();
    QuietSoundLibrary(const QuietSoundLibrary&) = delete;
    QuietSoundLibrary& operator=(const QuietSoundLibrary&) = delete;
};

} // namespace platform
