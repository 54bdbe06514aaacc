#pragma once

#include <map>
#include <memory>
#include <set>
#include <string>
#include <string_view>

namespace platform {
class AudioClip;
class Log;
class Runtime;
} // namespace platform

namespace Vantor::Audio {

// A manager's clips by name, loaded once from one resource folder; of two clips of one name the first stays.
// A sound file that is missing or cannot be decoded is one warning naming it, however often it is asked
// for: a file that does not decode warns as it loads, a name without a file the first time it is asked for.
class ClipLibrary {
public:
    void Load(platform::Runtime& runtime, std::string_view folder);
    // Null for a name that is not registered.
    const std::shared_ptr<platform::AudioClip>* Find(std::string_view name);

private:
    void LoadFolder(platform::Runtime& runtime, std::string_view folder);

    std::map<std::string, std::shared_ptr<platform::AudioClip>, std::less<>> m_audioClips;
    platform::Log* m_log = nullptr;
    std::string m_folder;
    // Names already warned about.
    std::set<std::string, std::less<>> m_reported;
};

} // namespace Vantor::Audio
