#pragma once

#include "platform/core/background_work.hpp"
#include "platform/core/result.hpp"
#include "platform/io/files.hpp"
#include "platform/media/texture.hpp"

#include <algorithm>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>

namespace Mirabeck::Coloring {

// Pictures whose files could not be written, held in memory for the rest of the run: reopening one shows
// its colours, the level select shows its thumbnail, and the next save that succeeds writes them too.
// Keyed by set and picture number ("0_7"). Also the files that are there but could not be read (permission
// denied): they are never written over in this run, since they may hold what the child made. A picture
// being written off the frame waits here too, so that it is read from memory until its files are whole.
class UnsavedPictures {
public:
    struct Picture {
        std::string gameIndex;
        std::string level;
        platform::Texture artwork;
        platform::Texture thumbnail;
    };

    static std::string Key(std::string_view gameIndex, std::string_view level) {
        return std::string(gameIndex).append("_").append(level);
    }

    const Picture* Find(const std::string& key) const {
        const auto found = m_pictures.find(key);
        return found != m_pictures.end() ? &found->second : nullptr;
    }
    bool IsEmpty() const { return m_pictures.empty(); }
    // Nothing of the run is held back from the data folder: what is here is on its way there.
    bool AllSaved() const { return m_unreadable.empty() && !HoldsUnwritten(); }
    // A picture is here whose earlier save failed, and no write has landed it since: one on its way after
    // a failure still counts, so that the sign stays up until the folder has taken the picture.
    bool HoldsUnwritten() const {
        return std::any_of(m_pictures.begin(), m_pictures.end(), [this](const auto& picture) {
            const auto write = m_writes.find(picture.first);
            return write == m_writes.end() || write->second.afterFailure;
        });
    }

    // One file of a write off the frame: the error of an encoding that failed, else how the write went.
    struct FileWrite {
        platform::Result<void> result;
        std::optional<platform::Files::WriteOutcome> written;
    };
    // A picture's artwork and thumbnail being encoded and written on another thread; the picture itself
    // stays unchanged in GetPictures() until the saver takes the write in.
    struct Write {
        FileWrite artwork;
        FileWrite thumbnail;
        bool afterFailure = false;                      // the picture was held here by a save that failed
        std::unique_ptr<platform::BackgroundWork> work; // last, so that it ends before the rest goes
    };

    // True the first time a file is named.
    bool KeepUnwritten(const std::string& fileName) { return m_unreadable.insert(fileName).second; }
    bool IsKeptUnwritten(const std::string& fileName) const { return m_unreadable.contains(fileName); }

    // For the saver, which alone keeps and forgets pictures.
    std::map<std::string, Picture>& GetPictures() { return m_pictures; }
    std::map<std::string, Write>& GetWrites() { return m_writes; }

private:
    std::map<std::string, Picture> m_pictures;
    std::set<std::string> m_unreadable;
    // After the pictures, so that every write has ended before the pictures it reads go.
    std::map<std::string, Write> m_writes;
};

} // namespace Mirabeck::Coloring
