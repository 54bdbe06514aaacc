#include "platform/services/photo_library.hpp"

#include "platform/core/quoted.hpp"
#include "platform/services/photo_offer.hpp"

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <fcntl.h>
#include <string>
#include <unistd.h>

namespace platform {

namespace {

std::string LocalTimeStamp() {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    char buffer[32];
    std::strftime(buffer, sizeof buffer, "%Y-%m-%d-%H%M%S", &local);
    return buffer;
}

// Writes the whole buffer to a new temporary file beside the target; empty path on failure.
std::filesystem::path WriteTemporary(const std::filesystem::path& folder,
                                     std::span<const std::uint8_t> bytes) {
    std::string pattern = (folder / ".capture-XXXXXX").string();
    const int fd = mkstemp(pattern.data());
    if (fd < 0) {
        return {};
    }
    std::size_t written = 0;
    while (written < bytes.size()) {
        const ssize_t n = write(fd, bytes.data() + written, bytes.size() - written);
        if (n <= 0) {
            break;
        }
        written += static_cast<std::size_t>(n);
    }
    const bool ok = written == bytes.size() && fsync(fd) == 0;
    close(fd);
    if (!ok) {
        std::remove(pattern.c_str());
        return {};
    }
    return pattern;
}

} // namespace

PhotoLibrary::PhotoLibrary(std::filesystem::path folder) : m_folder(std::move(folder)) {}

std::filesystem::path PhotoLibrary::DefaultFolder() {
    if (const char* pictures = std::getenv("XDG_PICTURES_DIR"); pictures != nullptr && *pictures != '\0') {
        return std::filesystem::path(pictures) / "Mirabeck Colouring";
    }
    const char* home = std::getenv("HOME");
    return std::filesystem::path(home != nullptr ? home : ".") / "Pictures" / "Mirabeck Colouring";
}

Result<std::filesystem::path> PhotoLibrary::SavePng(std::span<const std::uint8_t> png,
                                                    std::string_view prefix) {
    std::error_code ec;
    std::filesystem::create_directories(m_folder, ec);
    if (ec) {
        return Error{"cannot create the pictures folder " + Quoted(m_folder.string()) + ": " + ec.message()};
    }
    const std::filesystem::path temporary = WriteTemporary(m_folder, png);
    if (temporary.empty()) {
        return Error{"cannot write a picture into " + Quoted(m_folder.string()) + ": " +
                     std::strerror(errno)};
    }
    const std::string stem = std::string(prefix) + "-" + LocalTimeStamp();
    for (int attempt = 1; attempt < 1000; ++attempt) {
        std::string name = stem;
        if (attempt > 1) {
            name.append("-").append(std::to_string(attempt));
        }
        const std::filesystem::path target = m_folder / name.append(".png");
        // link() fails when the target exists, so a picture already there is never replaced.
        if (link(temporary.c_str(), target.c_str()) == 0) {
            std::remove(temporary.c_str());
            OfferToDevice(target);
            return target;
        }
        if (errno != EEXIST) {
            break;
        }
    }
    const std::string reason = std::strerror(errno);
    std::remove(temporary.c_str());
    return Error{"cannot save a picture in " + Quoted(m_folder.string()) + ": " + reason};
}

} // namespace platform
