#pragma once

#include "platform/media/texture.hpp"

#include <map>
#include <set>
#include <string>

namespace Mirabeck::Coloring {

// Pictures whose files could not be written, held in memory for the rest of the run: reopening one shows
// its colours, the level select shows its thumbnail, and the next save that succeeds writes them too.
// Keyed by set and picture number ("0_7"). Also the files that are there but could not be read (permission
// denied): they are never written over in this run, since they may hold what the child made.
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
    // Nothing of the run is held back from the data folder.
    bool AllSaved() const { return m_pictures.empty() && m_unreadable.empty(); }

    // True the first time a file is named.
    bool KeepUnwritten(const std::string& fileName) { return m_unreadable.insert(fileName).second; }
    bool IsKeptUnwritten(const std::string& fileName) const { return m_unreadable.contains(fileName); }

    // For the saver, which alone keeps and forgets pictures.
    std::map<std::string, Picture>& GetPictures() { return m_pictures; }

private:
    std::map<std::string, Picture> m_pictures;
    std::set<std::string> m_unreadable;
};

} // namespace Mirabeck::Coloring
