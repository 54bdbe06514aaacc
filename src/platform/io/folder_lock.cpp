/*
 * Takes an exclusive lock without waiting when constructed, and holds it through the open
 * descriptor until destruction.
 */
#include "platform/io/folder_lock.hpp"

#include <cerrno>
#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

namespace platform {

FolderLock::FolderLock(const std::filesystem::path& folder) {
    std::error_code ignored; // a folder that cannot be made fails the open below
    std::filesystem::create_directories(folder, ignored);
    m_fd = ::open((folder / kFileName).c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
    if (m_fd < 0) {
        return;
    }
    int locked = 0;
    do {
        locked = ::flock(m_fd, LOCK_EX | LOCK_NB);
    } while (locked != 0 && errno == EINTR);
    if (locked == 0) {
        m_state = State::Held;
        return;
    }
    // Read before the close can change errno; EWOULDBLOCK means that the lock is held through
    // another open of the file.
    m_state = errno == EWOULDBLOCK ? State::InUse : State::Unavailable;
    ::close(m_fd);
    m_fd = -1;
}

FolderLock::~FolderLock() {
    if (m_fd >= 0) {
        ::close(m_fd);
    }
}

} // namespace platform
