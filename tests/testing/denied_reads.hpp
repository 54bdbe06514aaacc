#pragma once

#include "platform/io/file_system_calls.hpp"

#include <set>
#include <string>

namespace testsupport {

// Permission denied when the files of these names are opened for reading, whoever runs the test (a
// permission does not stop root). Everything else goes to the real calls.
class DeniedReads final : public platform::FileSystemCalls {
public:
    explicit DeniedReads(std::set<std::string> fileNames) : m_fileNames(std::move(fileNames)) {}
    int Open(const char* path, int flags, mode_t mode) override;

private:
    std::set<std::string> m_fileNames;
};

} // namespace testsupport
