#pragma once

#include <filesystem>

namespace platform {

// Keeps a second copy of the game off a data folder while this one plays: both would write their whole
// records from memory, and the one that saved last would undo the other. The lock is the system's own lock
// on a file in the folder, so it goes with the process however that ends, and a crash blocks no later start.
class FolderLock {
public:
    enum class State {
        Held,
        InUse,      // another process holds it
        Unavailable // the folder cannot be made or its lock file opened: nothing will be saved there either
    };

    // Makes the folder when it is missing, then tries the lock without waiting.
    explicit FolderLock(const std::filesystem::path& folder);
    ~FolderLock();
    FolderLock(const FolderLock&) = delete;
    FolderLock& operator=(const FolderLock&) = delete;

    State GetState() const { return m_state; }

    // The lock file's name in the folder.
    static constexpr const char* kFileName = ".running.lock";

private:
    int m_fd = -1;
    State m_state = State::Unavailable;
};

} // namespace platform
