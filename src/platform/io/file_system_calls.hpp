#pragma once

#include <cstddef>
#include <sys/types.h>

namespace platform {

// The system calls behind an atomic write, and the open of a read. Each reports failure as the call itself
// does (-1 with errno), so a test can stand in for a full disk, a refused sync or a write that takes only
// part of its bytes.
class FileSystemCalls {
public:
    virtual ~FileSystemCalls() = default;

    virtual int Open(const char* path, int flags, mode_t mode);
    virtual ssize_t Write(int fd, const void* data, std::size_t size);
    virtual int Sync(int fd);
    virtual int Close(int fd);
    virtual int Rename(const char* from, const char* to);

    // The real calls.
    static FileSystemCalls& System();
};

} // namespace platform
