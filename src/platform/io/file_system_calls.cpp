/*
 * Passes each virtual call straight to its POSIX counterpart, with return value and errno
 * untouched, so retries and error texts are left to the caller.
 */
#include "platform/io/file_system_calls.hpp"

#include <cstdio>
#include <fcntl.h>
#include <unistd.h>

namespace platform {

int FileSystemCalls::Open(const char* path, int flags, mode_t mode) {
    return ::open(path, flags, mode);
}

ssize_t FileSystemCalls::Write(int fd, const void* data, std::size_t size) {
    return ::write(fd, data, size);
}

int FileSystemCalls::Sync(int fd) {
    return ::fsync(fd);
}

int FileSystemCalls::Close(int fd) {
    return ::close(fd);
}

int FileSystemCalls::Rename(const char* from, const char* to) {
    return ::rename(from, to);
}

// Built on the first call and kept until the program exits.
FileSystemCalls& FileSystemCalls::System() {
    static FileSystemCalls calls;
    return calls;
}

} // namespace platform
