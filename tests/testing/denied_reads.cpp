/*
 * Fails read-only opens of the listed names, in whatever folder, with EACCES; opens that can write
 * or that carry O_DIRECTORY pass through.
 */
#include "testing/denied_reads.hpp"

#include <cerrno>
#include <fcntl.h>
#include <filesystem>

namespace testsupport {

int DeniedReads::Open(const char* path, int flags, mode_t mode) {
    if ((flags & O_ACCMODE) == O_RDONLY && (flags & O_DIRECTORY) == 0 &&
        m_fileNames.contains(std::filesystem::path(path).filename().string())) {
        errno = EACCES;
        return -1;
    }
    return FileSystemCalls::Open(path, flags, mode);
}

} // namespace testsupport
