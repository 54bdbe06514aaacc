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
#include <string_view>
#include <unistd.h>

namespace platform {

namespace {

std::string LocalTimeStamp() {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    char buffer[32];
    // A four-digit year gives 17 characters, which fit the buffer together with the terminator.
    std::strftime(buffer, sizeof buffer, "%Y-%m-%d-%H%M%S", &local);
    return buffer;
}

// Pictures written before the game created them in place went through a temporary of this name.
constexpr std::string_view kLeftoverMark = ".capture-";

// Writes the whole buffer, synced, and closes the file; the error number of the first failure, else 0.
int WriteAndClose(int fd, std::span<const std::uint8_t> bytes) {
    int error = 0;
    for (std::size_t written = 0; written < bytes.size() && error == 0;) {
        const ssize_t n = write(fd, bytes.data() + written, bytes.size() - written);
        if (n > 0) {
            written += static_cast<std::size_t>(n);
        } else if (n == 0 || errno != EINTR) {
            error = n == 0 ? EIO : errno;
        }
    }
    if (error == 0 && fsync(fd) != 0) {
        error = errno;
    }
    if (close(fd) != 0 && error == 0) {
        error = errno;
    }
    return error;
}

} // namespace

PhotoLibrary::PhotoLibrary(std::filesystem::path folder) : m_folder(std::move(folder)) {}

std::filesystem::path PhotoLibrary::DefaultFolder() {
    // A variable that is set but empty counts as unset.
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
    const std::string stem = std::string(prefix) + "-" + LocalTimeStamp();
    for (int attempt = 1; attempt < 1000; ++attempt) {
        std::string name = stem;
        // "_002" sorts after the bare name's ".png" and before "_010": names sort in the order taken.
        if (attempt > 1) {
            char suffix[8];
            std::snprintf(suffix, sizeof suffix, "_%03d", attempt);
            name.append(suffix);
        }
        const std::filesystem::path target = m_folder / name.append(".png");
        // Exclusive creation never replaces a picture already there, and needs no hard link, which FAT,
        // exFAT and many FUSE mounts do not have.
        const int fd = open(target.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
        if (fd < 0 && errno == EEXIST) {
            continue;
        }
        const int error = fd < 0 ? errno : WriteAndClose(fd, png);
        if (error == 0) {
            OfferToDevice(target);
            return target;
        }
        if (fd >= 0) {
            std::remove(target.c_str());
        }
        return Error{"cannot save a picture in " + Quoted(m_folder.string()) + ": " + std::strerror(error)};
    }
    return Error{"cannot save a picture in " + Quoted(m_folder.string()) + ": " + std::strerror(EEXIST)};
}

int PhotoLibrary::RemoveLeftoverTemporaries() {
    int removed = 0;
    std::error_code error;
    for (const std::filesystem::directory_entry& entry :
         std::filesystem::directory_iterator(m_folder, error)) {
        const std::string name = entry.path().filename().string();
        if (name.starts_with(kLeftoverMark) && name.size() == kLeftoverMark.size() + 6 &&
            entry.is_regular_file(error) && !entry.is_symlink(error) && unlink(entry.path().c_str()) == 0) {
            ++removed;
        }
    }
    return removed;
}

} // namespace platform
