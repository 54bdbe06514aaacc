#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>

namespace platform {
class AudioClip;
class Runtime;
} // namespace platform

namespace Vantor::Audio {

// A manager's clips by name, loaded once from one resource folder; of two clips of one name the first stays.
class ClipLibrary {
public:
    void Load(platform::Runtime& runtime, std::string_view folder);
    // Null for a name that is not registered.
    const std::shared_ptr<platform::AudioClip>* Find(std::string_view name) const;

private:
    std::map<std::string, std::shared_ptr<platform::AudioClip>, std::less<>> m_audioClips;
};

} // namespace Vantor::Audio
