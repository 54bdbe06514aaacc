/*
 * Reads and replaces files under a data folder, with opens, writes, syncs and renames going
 * through a replaceable calls object. A write fills a temporary beside the target, syncs and
 * closes it, then renames it over the target; a failed step removes the temporary and carries its
 * errno back. WriteUntold does this without changing the object, while Tell updates the record of
 * failing folders and logs, so the two can run apart. TempPathFor and TempWriter share one name
 * format and have to change together, or leftovers are no longer recognised.
 */
#include "platform/io/files.hpp"

#include "platform/core/log.hpp"
#include "platform/core/quoted.hpp"

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <charconv>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <optional>
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

namespace platform {

namespace fs = std::filesystem;

namespace {

constexpr const char* kFolderName = "mirabeck-coloring";
constexpr std::string_view kTempMark = ".tmp-";

Error Failure(std::string_view action, const fs::path& path, int error) {
    return Error{std::string(action) + " " + Quoted(path.string()) + ": " + std::strerror(error)};
}

// A write may take only part of the bytes, so the loop goes on from `done` until all are taken. On
// false, errno still holds the reason for the caller; an empty span succeeds without a call.
bool WriteFully(FileSystemCalls& calls, int fd, std::span<const std::uint8_t> bytes) {
    std::size_t done = 0;
    while (done < bytes.size()) {
        const ssize_t written = calls.Write(fd, bytes.data() + done, bytes.size() - done);
        if (written < 0) {
            if (errno == EINTR) {
                continue;
            }
            return false;
        }
        done += static_cast<std::size_t>(written);
    }
    return true;
}

// A name of our own next to the target, so the final rename stays within one file system.
fs::path TempPathFor(const fs::path& target) {
    static std::atomic<unsigned> counter = 0; // writes may run on several threads
    // For "save.json", process 4242 and a third write this gives ".save.json.tmp-4242-3". The pid
    // keeps processes apart and the count keeps the writes of one process apart.
    std::string name = target.filename().string();
    name.insert(0, 1, '.');
    name.append(kTempMark).append(std::to_string(::getpid())).append("-").append(std::to_string(++counter));
    return target.parent_path() / name;
}

bool AllDigits(std::string_view text) {
    return !text.empty() &&
           std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
}

// The process that wrote a temporary named as TempPathFor names them ("." name ".tmp-" pid "-" count);
// nothing for any other name.
std::optional<pid_t> TempWriter(std::string_view name) {
    // Searched from the end, because the target's own name may contain the mark too. A mark before
    // index 2 would leave no name between the leading dot and the mark.
    const std::size_t mark = name.rfind(kTempMark);
    if (!name.starts_with('.') || mark == std::string_view::npos || mark < 2) {
        return std::nullopt;
    }
    const std::string_view numbers = name.substr(mark + kTempMark.size());
    const std::size_t dash = numbers.find('-');
    if (dash == std::string_view::npos || !AllDigits(numbers.substr(0, dash)) ||
        !AllDigits(numbers.substr(dash + 1))) {
        return std::nullopt;
    }
    pid_t pid = 0;
    // The digits are already checked, so what can still fail here is a number too large for pid_t.
    const auto [end, error] = std::from_chars(numbers.data(), numbers.data() + dash, pid);
    if (error != std::errc{}) {
        return std::nullopt;
    }
    return pid;
}

// Another running process may be between its write and its rename; this one is not, between calls.
bool IsRunningElsewhere(pid_t pid) {
    // Signal 0 delivers nothing and only asks whether the process exists; EPERM means that it does
    // but belongs to another user. Zero is kept out because kill would take it as the caller's
    // process group.
    return pid != ::getpid() && pid > 0 && (::kill(pid, 0) == 0 || errno == EPERM);
}

// Makes the rename itself durable; a folder that cannot be synced loses nothing already written.
void SyncFolder(FileSystemCalls& calls, const fs::path& folder) {
    const int fd = calls.Open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC, 0);
    if (fd >= 0) {
        calls.Sync(fd);
        calls.Close(fd);
    }
}

} // namespace

Files::Files(fs::path dataFolder, FileSystemCalls& calls)
    : m_dataPath(std::move(dataFolder)), m_calls(&calls) {
    std::error_code ignored; // a folder that cannot be made shows up as an error on the first write
    fs::create_directories(m_dataPath, ignored);
}

fs::path Files::DefaultDataPath() {
    // An empty or relative value is passed over; a relative one would move the data along with the
    // working directory.
    if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg != nullptr && fs::path(xdg).is_absolute()) {
        return fs::path(xdg) / kFolderName;
    }
    const char* home = std::getenv("HOME");
    if (home == nullptr || *home == '\0') {
        // Without a usable HOME the user database is asked, and the working directory is the last
        // resort.
        const passwd* entry = ::getpwuid(::getuid());
        home = entry != nullptr ? entry->pw_dir : ".";
    }
    return fs::path(home) / ".local" / "share" / kFolderName;
}

fs::path Files::Combine(const fs::path& a, const fs::path& b) {
    return a / b;
}

fs::path Files::Resolve(const fs::path& path) const {
    return path.is_absolute() ? path : m_dataPath / path;
}

bool Files::Exists(const fs::path& path) const {
    std::error_code error;
    // The overload with an error code does not throw, so a missing or unreachable file is just
    // false. Folders are false as well, while a link to a regular file counts.
    return fs::is_regular_file(Resolve(path), error);
}

Result<void> Files::Delete(const fs::path& path) {
    const fs::path target = Resolve(path);
    if (::unlink(target.c_str()) != 0 && errno != ENOENT) {
        return Failure("cannot delete", target, errno);
    }
    return {};
}

Result<void> Files::Move(const fs::path& from, const fs::path& to) {
    const fs::path source = Resolve(from);
    // A rename replaces an existing target, and it fails when the two paths lie on different file
    // systems.
    if (m_calls->Rename(source.c_str(), Resolve(to).c_str()) != 0) {
        return Failure("cannot move", source, errno);
    }
    return {};
}

Result<std::vector<std::uint8_t>> Files::ReadAllBytes(const fs::path& path) const {
    const fs::path source = Resolve(path);
    const int fd = m_calls->Open(source.c_str(), O_RDONLY | O_CLOEXEC, 0);
    if (fd < 0) {
        return Failure("cannot read", source, errno);
    }
    std::vector<std::uint8_t> bytes;
    struct stat info {};
    // The size is only a hint that saves reallocations. Reading goes on until read returns 0, so a
    // file that grows or reports size 0 is still read to its end.
    if (::fstat(fd, &info) == 0 && info.st_size > 0) {
        bytes.reserve(static_cast<std::size_t>(info.st_size));
    }
    std::uint8_t buffer[64 * 1024];
    for (;;) {
        const ssize_t got = ::read(fd, buffer, sizeof buffer);
        if (got == 0) {
            break;
        }
        if (got < 0) {
            if (errno == EINTR) {
                continue;
            }
            // Kept before the close, which may overwrite errno.
            const int error = errno;
            ::close(fd);
            return Failure("cannot read", source, error);
        }
        bytes.insert(bytes.end(), buffer, buffer + got);
    }
    ::close(fd);
    return bytes;
}

Result<std::string> Files::ReadAllText(const fs::path& path) const {
    Result<std::vector<std::uint8_t>> bytes = ReadAllBytes(path);
    if (!bytes) {
        return Error{bytes.ErrorMessage()};
    }
    std::string text(bytes.Value().begin(), bytes.Value().end());
    if (text.starts_with("\xEF\xBB\xBF")) { // a byte-order mark is not part of the text
        text.erase(0, 3);
    }
    return text;
}

int Files::RemoveLeftoverTemporaries() {
    int removed = 0;
    std::error_code error;
    // Only the folder's own entries are visited, not those of subfolders. A folder that cannot be
    // opened gives an empty loop and a count of 0.
    for (const fs::directory_entry& entry : fs::directory_iterator(m_dataPath, error)) {
        const std::optional<pid_t> writer = TempWriter(entry.path().filename().string());
        // is_regular_file follows links, so links need the test of their own that comes after it.
        if (writer && !IsRunningElsewhere(*writer) && entry.is_regular_file(error) &&
            !entry.is_symlink(error) && ::unlink(entry.path().c_str()) == 0) {
            ++removed;
        }
    }
    return removed;
}

Result<void> Files::WriteAllText(const fs::path& path, std::string_view text) {
    return WriteAllBytes(path, std::span(reinterpret_cast<const std::uint8_t*>(text.data()), text.size()));
}

Result<void> Files::WriteAllBytes(const fs::path& path, std::span<const std::uint8_t> bytes) {
    WriteOutcome outcome = WriteUntold(path, bytes);
    Tell(outcome);
    return std::move(outcome.result);
}

Files::WriteOutcome Files::WriteUntold(const fs::path& path, std::span<const std::uint8_t> bytes) const {
    const fs::path target = Resolve(path);
    const fs::path temp = TempPathFor(target);
    constexpr int kCreate = O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC;
    // O_EXCL makes the open fail rather than write into a file that already has this name.
    int fd = m_calls->Open(temp.c_str(), kCreate, 0644);
    // The data folder may have been removed since the start; it is made again for the save.
    if (fd < 0 && errno == ENOENT && target.parent_path() == m_dataPath) {
        std::error_code ignored; // a folder that cannot be made fails the open again, with its reason
        fs::create_directories(m_dataPath, ignored);
        fd = m_calls->Open(temp.c_str(), kCreate, 0644);
    }
    if (fd < 0) {
        const int error = errno;
        return {Failure("cannot write", target, error), target.parent_path(), error};
    }
    // The sync comes before the rename, so that the new name cannot reach the disk ahead of the
    // contents. It is skipped when the write failed, which leaves errno at the write's reason.
    bool ok = WriteFully(*m_calls, fd, bytes) && m_calls->Sync(fd) == 0;
    int error = ok ? 0 : errno;
    // The file is closed on failure too, so no descriptor leaks. The close's own error counts only
    // if nothing failed earlier, so the first reason is the one reported.
    if (m_calls->Close(fd) != 0 && ok) {
        ok = false;
        error = errno;
    }
    if (ok && m_calls->Rename(temp.c_str(), target.c_str()) != 0) {
        ok = false;
        error = errno;
    }
    if (!ok) {
        ::unlink(temp.c_str());
        return {Failure("cannot write", target, error), target.parent_path(), error};
    }
    SyncFolder(*m_calls, target.parent_path());
    return {{}, target.parent_path(), 0};
}

void Files::Tell(const WriteOutcome& outcome) {
    TellWrite(outcome.folder, outcome.error);
}

void Files::TellWrite(const fs::path& folder, int error) {
    if (error == 0) {
        // erase returns 0 for a folder that was not failing, so ordinary successful writes stay
        // silent.
        if (m_failing.erase(folder) > 0 && m_log != nullptr) {
            m_log->Warning("saving in " + Quoted(folder.string()) + " works again");
        }
        return;
    }
    // insert reports true only for a reason new to this folder: a full disk hit three times and
    // then a refused permission give two lines. A successful write clears the set, after which the
    // same reason is told again.
    if (m_failing[folder].insert(error).second && m_log != nullptr) {
        m_log->Error("cannot save in " + Quoted(folder.string()) + ": " + std::strerror(error) +
                     "; the game plays on and keeps what it could not save for this run");
    }
}

} // namespace platform
