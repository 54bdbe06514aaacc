/*
 * Builds a map from clip name to clip by walking a resource folder depth first, and answers
 * lookups from it. Each folder registers its own clips before its subfolders do, so on equal names
 * the clip of the parent folder stays. Loading and Find share the set of reported names, which
 * keeps a failed file from being warned about twice.
 */
#include "audio/clip_library.hpp"

#include "platform/core/log.hpp"
#include "platform/core/quoted.hpp"
#include "platform/media/audio.hpp"
#include "platform/scene/resources.hpp"
#include "platform/scene/runtime.hpp"

#include <algorithm>
#include <filesystem>
#include <vector>

namespace Vantor::Audio {

namespace {

// The folders below `folder` (relative to the resources), in name order.
std::vector<std::string> Subfolders(const platform::Resources& resources, std::string_view folder) {
    std::vector<std::string> out;
    // With the error code, a folder that cannot be opened gives an empty list instead of an
    // exception.
    std::error_code ec;
    for (const auto& entry : std::filesystem::directory_iterator(resources.GetDirectory() / folder, ec)) {
        if (entry.is_directory()) {
            // Stays relative to the resources, as LoadFolder expects: "a" holding "b" gives "a/b".
            out.push_back((std::filesystem::path(folder) / entry.path().filename()).generic_string());
        }
    }
    // Directory iteration has no fixed order; sorting makes the winner among clips of one name
    // repeatable.
    std::sort(out.begin(), out.end());
    return out;
}

} // namespace

void ClipLibrary::Load(platform::Runtime& runtime, std::string_view folder) {
    // Must be set before LoadFolder, which logs through it unchecked.
    m_log = &runtime.GetLog();
    m_folder = folder;
    LoadFolder(runtime, folder);
}

void ClipLibrary::LoadFolder(platform::Runtime& runtime, std::string_view folder) {
    platform::Resources& resources = runtime.GetResources();
    std::vector<platform::Resources::LoadFailure> failures;
    for (std::shared_ptr<platform::AudioClip>& clip : resources.LoadAllAudioClips(folder, &failures)) {
        const std::string name = clip->GetName();
        m_audioClips.try_emplace(name, std::move(clip));
    }
    for (const platform::Resources::LoadFailure& failure : failures) {
        m_reported.insert(std::filesystem::path(failure.path).filename().string());
        m_log->Warning(failure.message + "; it plays as silence");
    }
    // Every clip under the folder counts, so one manager can hold the effects and the music folders.
    for (const std::string& subfolder : Subfolders(resources, folder)) {
        LoadFolder(runtime, subfolder);
    }
}

const std::shared_ptr<platform::AudioClip>* ClipLibrary::Find(std::string_view name) {
    const auto found = m_audioClips.find(name);
    if (found != m_audioClips.end()) {
        // Stays valid as long as the library does, since map entries do not move and are never
        // removed here.
        return &found->second;
    }
    // Before Load there is no log, and the name is not marked as reported either, so a later
    // request can still warn.
    if (m_log != nullptr && m_reported.insert(std::string(name)).second) {
        m_log->Warning("no sound file for " + platform::Quoted(name) + " under " +
                       platform::Quoted(m_folder) + "; it plays as silence");
    }
    return nullptr;
}

} // namespace Vantor::Audio
