#pragma once

#include "platform/core/result.hpp"
#include "platform/io/file_system_calls.hpp"

#include <cstdint>
#include <filesystem>
#include <map>
#include <set>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

class Log;

// File access for saves and pictures. Relative paths are taken under the persistent data folder. Every
// write replaces the file atomically (temporary file in the same folder, flushed and synced, renamed over
// the old one), so a failed or interrupted write leaves the previous file as it was.
class Files {
public:
    // Creates the folder when it is missing. Writes go through `calls`, which must outlive the object.
    explicit Files(std::filesystem::path dataFolder, FileSystemCalls& calls = FileSystemCalls::System());

    const std::filesystem::path& GetPersistentDataPath() const { return m_dataPath; }
    // Where failed writes are told: one error line per folder and reason, and one warning when the folder
    // takes a write again, however many files fail how often. Without a log, nothing is told.
    void SetLog(Log* log) { m_log = log; }
    // $XDG_DATA_HOME/mirabeck-coloring, else ~/.local/share/mirabeck-coloring.
    static std::filesystem::path DefaultDataPath();
    // Joins two path parts; an absolute second part replaces the first.
    static std::filesystem::path Combine(const std::filesystem::path& a, const std::filesystem::path& b);

    bool Exists(const std::filesystem::path& path) const;
    // Deleting a missing file succeeds.
    Result<void> Delete(const std::filesystem::path& path);
    Result<void> Move(const std::filesystem::path& from, const std::filesystem::path& to);

    Result<std::string> ReadAllText(const std::filesystem::path& path) const;
    Result<void> WriteAllText(const std::filesystem::path& path, std::string_view text);
    Result<std::vector<std::uint8_t>> ReadAllBytes(const std::filesystem::path& path) const;
    Result<void> WriteAllBytes(const std::filesystem::path& path, std::span<const std::uint8_t> bytes);
    // The same write told to no one, so that it may run on another thread (the calls object permitting);
    // Tell then tells its outcome as WriteAllBytes would have, on the thread that owns the log.
    struct WriteOutcome {
        Result<void> result;
        std::filesystem::path folder;
        int error = 0;
    };
    WriteOutcome WriteUntold(const std::filesystem::path& path, std::span<const std::uint8_t> bytes) const;
    void Tell(const WriteOutcome& outcome);

    // Deletes the temporary files that writes killed before their rename left in the data folder (they
    // would fill small storage until no save fits), unless their writer is still running. Only plain files
    // named as this class names its temporaries are touched. Returns how many went.
    int RemoveLeftoverTemporaries();

private:
    std::filesystem::path Resolve(const std::filesystem::path& path) const;
    void TellWrite(const std::filesystem::path& folder, int error);

    std::filesystem::path m_dataPath;
    FileSystemCalls* m_calls;
    Log* m_log = nullptr;
    // The reasons each folder failed for since it last took a write, already told.
    std::map<std::filesystem::path, std::set<int>> m_failing;
};

} // namespace platform
