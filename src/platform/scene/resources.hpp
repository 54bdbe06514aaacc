#pragma once

#include "platform/core/result.hpp"

#include <cstdint>
#include <filesystem>
#include <map>
#include <memory>
#include <span>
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
    ~Resources();
    Resources(const Resources&) = delete;
    Resources& operator=(const Resources&) = delete;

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

    // Decodes the named textures that nothing holds yet, several at once, and holds every named one until
    // ReleasePrefetched, so that the requests of a scene being built (or started) find them ready. A file
    // that cannot be read or decoded is left to its own request to report. It first takes in what
    // PrefetchInBackground decoded, waiting for it to end.
    void Prefetch(std::span<const std::string> paths);
    void ReleasePrefetched() { m_prefetched.clear(); }
    // Starts decoding the named textures that nothing holds yet on other threads, for the next Prefetch to
    // take in; one started before and not taken in yet is dropped once it ends.
    void PrefetchInBackground(std::vector<std::string> paths);
    // The sprite and texture paths a scene or template file names ("sprite:ui/home" gives "ui/home"), each
    // once.
    static std::vector<std::string> PicturePathsIn(std::string_view text);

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
    // Reads and decodes without the cache, so it may run on any thread.
    Result<std::shared_ptr<Texture>> DecodeTexture(std::string_view path) const;
    bool IsHeld(std::string_view path) const;
    // The paths of `paths` not held, each once.
    std::vector<std::string> NotHeld(std::span<const std::string> paths) const;
    // Decodes all of them, several at once; may run on any thread.
    std::vector<Result<std::shared_ptr<Texture>>> DecodeAll(std::span<const std::string> paths) const;
    void TakeIn(std::span<const std::string> paths, std::vector<Result<std::shared_ptr<Texture>>>& decoded);

    const Files& m_files;
    std::filesystem::path m_directory;
    Cache<Sprite> m_sprites;
    Cache<Texture> m_textures;
    Cache<AudioClip> m_clips;
    std::vector<std::shared_ptr<Texture>> m_prefetched;
    struct BackgroundDecode;
    std::unique_ptr<BackgroundDecode> m_background;
};

} // namespace platform
