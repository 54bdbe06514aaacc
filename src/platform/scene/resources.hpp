#pragma once

#include "platform/core/result.hpp"

#include <cstdint>
#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

class AudioClip;
class Files;
class Sprite;
class Texture;

// Sprites, textures and audio clips from assetsDir/resources by path without extension ("ui/home",
// "audio/sfx/pop"). PNG files give textures and sprites, WAV files clips. A second request gives the same
// object while the first is still held; once nothing holds it (the scene that showed a picture has ended)
// its memory goes, and a later request reads the file again.
class Resources {
public:
    Resources(const Files& files, std::filesystem::path resourcesDir);

    const std::filesystem::path& GetDirectory() const { return m_directory; }

    // The whole picture with its pivot at the centre, one pixel per unit; a sidecar "<path>.sprite.json"
    // ({"rect": [x, y, w, h], "pivot": [x, y], "pixelsPerUnit": p}) says otherwise.
    Result<std::shared_ptr<Sprite>> LoadSprite(std::string_view path);
    Result<std::shared_ptr<Texture>> LoadTexture(std::string_view path);
    Result<std::shared_ptr<AudioClip>> LoadAudioClip(std::string_view path);
    // A file of a folder that could not be read or decoded.
    struct LoadFailure {
        std::string path; // as a request names it: "audio/sfx/pop"
        std::string message;
    };
    // Every resource of the kind directly in the folder, in file-name order; an empty list for a missing
    // folder. The files left out are added to `failures` when it is given.
    std::vector<std::shared_ptr<Sprite>> LoadAllSprites(std::string_view folder);
    std::vector<std::shared_ptr<Texture>> LoadAllTextures(std::string_view folder);
    std::vector<std::shared_ptr<AudioClip>> LoadAllAudioClips(std::string_view folder,
                                                              std::vector<LoadFailure>* failures = nullptr);

    // The path a loaded resource was requested by ("" for one that did not come from here).
    std::string PathOf(const void* resource) const;

private:
    template <class T> struct Cache { std::map<std::string, std::weak_ptr<T>, std::less<>> byPath; };
    template <class T, class Load>
    Result<std::shared_ptr<T>> Cached(Cache<T>& cache, std::string_view path, Load load);
    template <class T, class Load>
    std::vector<std::shared_ptr<T>> LoadAll(std::string_view folder, std::string_view extension, Load load,
                                            std::vector<LoadFailure>* failures = nullptr);
    Result<std::vector<std::uint8_t>> ReadFile(std::string_view path, std::string_view extension) const;

    const Files& m_files;
    std::filesystem::path m_directory;
    Cache<Sprite> m_sprites;
    Cache<Texture> m_textures;
    Cache<AudioClip> m_clips;
};

} // namespace platform
