#pragma once

#include "platform/media/texture.hpp"

#include <map>
#include <string>

namespace Mirabeck::Coloring {

// Pictures whose files could not be written, held in memory for the rest of the run: reopening one shows
// its colours, the level select shows its thumbnail, and the next save that succeeds writes them too.
// Keyed by set and picture number ("0_7").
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

    // For the saver, which alone keeps and forgets pictures.
    std::map<std::string, Picture>& GetPictures() { return m_pictures; }

private:
    std::map<std::string, Picture> m_pictures;
};

} // namespace Mirabeck::Coloring
