/*
 * Loads textures, sprites and audio clips from files below one directory, by a path without its
 * extension, and hands out shared pointers. The caches hold weak pointers, so a path yields the
 * same object while somebody holds it and is read again afterwards. Sprites get their picture
 * through the texture cache. Prefetching splits the work in two: decoding, which leaves the caches
 * alone and may run on other threads, and TakeIn, which enters the results and keeps them alive in
 * m_prefetched. A background batch stays outside the caches until the next Prefetch collects it.
 */
#include "platform/scene/resources.hpp"

#include "platform/core/background_work.hpp"
#include "platform/core/quoted.hpp"
#include "platform/io/files.hpp"
#include "platform/io/json_fields.hpp"
#include "platform/media/audio.hpp"
#include "platform/media/png.hpp"
#include "platform/media/sprite.hpp"
#include "platform/media/texture.hpp"

#include <algorithm>
#include <cctype>

namespace platform {
namespace {

// The optional "<path>.sprite.json" beside a sprite's picture.
struct SpriteSidecar {
    // These values stand when a sprite has no sidecar file.
    Vector2 pivot{0.5f, 0.5f};
    float pixelsPerUnit = 1.0f;

    void VisitFields(FieldVisitor& v) {
        Field(v, "pivot", pivot);
        Field(v, "pixelsPerUnit", pixelsPerUnit);
    }
};

// The parameter is unsigned char because std::isdigit is undefined for negative values, which a
// plain char may hold.
bool AllDigits(std::string_view s) {
    return !s.empty() &&
           std::all_of(s.begin(), s.end(), [](unsigned char c) { return std::isdigit(c) != 0; });
}

// File-name order, with numbered names in numeric order ("2" before "10").
bool NameBefore(const std::string& a, const std::string& b) {
    if (AllDigits(a) && AllDigits(b) && a.size() != b.size()) {
        return a.size() < b.size();
    }
    return a < b;
}

std::string LastSegment(std::string_view path) {
    const std::size_t slash = path.rfind('/');
    return std::string(slash == std::string_view::npos ? path : path.substr(slash + 1));
}

} // namespace

Resources::Resources(const Files& files, std::filesystem::path resourcesDir)
    : m_files(files), m_directory(std::move(resourcesDir)) {}

Resources::~Resources() = default;

Result<std::vector<std::uint8_t>> Resources::ReadFile(std::string_view path,
                                                      std::string_view extension) const {
    // The extension is appended to the text, not set through the path class, so a dot in the name
    // survives: "a.b" becomes "a.b.png".
    return m_files.ReadAllBytes(m_directory / (std::string(path) + std::string(extension)));
}

// Returns the object still alive under this path, or runs load and remembers its result weakly. A
// failure is not remembered, so the next request tries again. There is no locking here, so work on
// other threads must not come through this method.
template <class T, class Load>
Result<std::shared_ptr<T>> Resources::Cached(Cache<T>& cache, std::string_view path, Load load) {
    if (auto it = cache.byPath.find(path); it != cache.byPath.end()) {
        if (std::shared_ptr<T> held = it->second.lock()) {
            return held;
        }
    }
    Result<std::shared_ptr<T>> loaded = load();
    if (loaded) {
        // Dead entries are swept only when something new comes in, which keeps the map from
        // growing with every path ever loaded.
        std::erase_if(cache.byPath, [](const auto& entry) { return entry.second.expired(); });
        cache.byPath.insert_or_assign(std::string(path), loaded.Value());
    }
    return loaded;
}

// Reads m_files and m_directory but no cache, which lets DecodeAll call it from several threads at
// once. Keep it so. The messages tell an unreadable file ("no texture ...") from one that does not
// decode ("texture ...").
Result<std::shared_ptr<Texture>> Resources::DecodeTexture(std::string_view path) const {
    Result<std::vector<std::uint8_t>> bytes = ReadFile(path, ".png");
    if (!bytes) {
        return Error{"no texture " + Quoted(path) + ": " + bytes.ErrorMessage()};
    }
    Result<Texture> decoded = DecodePng(bytes.Value());
    if (!decoded) {
        return Error{"texture " + Quoted(path) + ": " + decoded.ErrorMessage()};
    }
    auto texture = std::make_shared<Texture>(std::move(decoded).Value());
    texture->SetName(LastSegment(path));
    return texture;
}

Result<std::shared_ptr<Texture>> Resources::LoadTexture(std::string_view path) {
    return Cached(m_textures, path, [&]() { return DecodeTexture(path); });
}

// Finding an entry is not enough: it stays in the map after its texture has died, until the next
// sweep in Cached.
bool Resources::IsHeld(std::string_view path) const {
    const auto it = m_textures.byPath.find(path);
    return it != m_textures.byPath.end() && !it->second.expired();
}

// One batch started by PrefetchInBackground. decoded[i] is the outcome for paths[i], and decoded
// may be read only after work->Wait().
struct Resources::BackgroundDecode {
    std::vector<std::string> paths;
    std::vector<Result<std::shared_ptr<Texture>>> decoded;
    std::unique_ptr<BackgroundWork> work; // last, so that it ends before what it fills goes
};

// Drops repeats as well, so that no picture is decoded twice in a batch: "a", "b", "a" with "b"
// held gives just "a".
std::vector<std::string> Resources::NotHeld(std::span<const std::string> paths) const {
    std::vector<std::string> wanted;
    for (const std::string& path : paths) {
        if (!IsHeld(path) && std::find(wanted.begin(), wanted.end(), path) == wanted.end()) {
            wanted.push_back(path);
        }
    }
    return wanted;
}

std::vector<Result<std::shared_ptr<Texture>>> Resources::DecodeAll(std::span<const std::string> paths) const {
    // The slots are all made beforehand, with an error as filler, so each job writes only its own
    // element and the vector never moves under them.
    std::vector<Result<std::shared_ptr<Texture>>> decoded(paths.size(), Error{""});
    RunInParallel(paths.size(), [&](std::size_t i) { decoded[i] = DecodeTexture(paths[i]); });
    return decoded;
}

// Enters a decoded batch into the cache and holds it. Failures are passed over without a message:
// a later LoadTexture of that path reads the file again and reports the error itself.
void Resources::TakeIn(std::span<const std::string> paths,
                       std::vector<Result<std::shared_ptr<Texture>>>& decoded) {
    for (std::size_t i = 0; i < paths.size(); ++i) {
        if (decoded[i]) {
            // A texture loaded meanwhile stays the one given out.
            m_prefetched.push_back(
                Cached(m_textures, paths[i], [&]() { return std::move(decoded[i]); }).Value());
        }
    }
}

void Resources::Prefetch(std::span<const std::string> paths) {
    // The background batch is collected before NotHeld looks at the cache, so its pictures are not
    // decoded again: after a batch of "a" and "b", asking for "a", "b" and "c" decodes only "c".
    if (m_background != nullptr) {
        m_background->work->Wait();
        TakeIn(m_background->paths, m_background->decoded);
        m_background.reset();
    }
    const std::vector<std::string> wanted = NotHeld(paths);
    std::vector<Result<std::shared_ptr<Texture>>> decoded = DecodeAll(wanted);
    TakeIn(wanted, decoded);
    // Those the scene being left holds are held too, so that they outlive it.
    for (const std::string& path : paths) {
        if (const auto it = m_textures.byPath.find(path);
            it != m_textures.byPath.end() && !it->second.expired()) {
            m_prefetched.push_back(it->second.lock());
        }
    }
}

void Resources::PrefetchInBackground(std::vector<std::string> paths) {
    // An earlier batch that no Prefetch has collected is dropped here, with its results.
    m_background.reset();
    auto decode = std::make_unique<BackgroundDecode>();
    // The cache is consulted here, on the caller's thread, and paths is filled before the work
    // that reads it exists. The work keeps a plain pointer to the batch, which stays valid when
    // the unique_ptr moves into m_background.
    decode->paths = NotHeld(paths);
    decode->work = std::make_unique<BackgroundWork>(
        [this, state = decode.get()]() { state->decoded = DecodeAll(state->paths); });
    m_background = std::move(decode);
}

// Scans the raw text without parsing it, so escapes within a path are not undone. Sprites and
// textures share one list because both are read from a ".png": "sprite:ui/x" and "texture:ui/x"
// together give a single "ui/x".
std::vector<std::string> Resources::PicturePathsIn(std::string_view text) {
    std::vector<std::string> paths;
    for (const std::string_view kind : {std::string_view("\"sprite:"), std::string_view("\"texture:")}) {
        for (std::size_t at = text.find(kind); at != std::string_view::npos; at = text.find(kind, at)) {
            at += kind.size();
            const std::size_t end = text.find('"', at);
            // No closing quote follows, so no later match of this kind could be complete either.
            if (end == std::string_view::npos) {
                break;
            }
            std::string path(text.substr(at, end - at));
            if (std::find(paths.begin(), paths.end(), path) == paths.end()) {
                paths.push_back(std::move(path));
            }
        }
    }
    return paths;
}

// The sprite owns a share of its texture, so the texture's cache entry lives at least as long as
// the sprite.
Result<std::shared_ptr<Sprite>> Resources::LoadSprite(std::string_view path) {
    return Cached(m_sprites, path, [&]() -> Result<std::shared_ptr<Sprite>> {
        Result<std::shared_ptr<Texture>> texture = LoadTexture(path);
        if (!texture) {
            return Error{texture.ErrorMessage()};
        }
        SpriteSidecar sidecar;
        // A sidecar that cannot be read counts as absent and leaves the defaults; one that is read
        // but malformed fails the whole sprite.
        if (Result<std::string> text =
                m_files.ReadAllText(m_directory / (std::string(path) + ".sprite.json"))) {
            // With exceptions off, bad JSON comes back as a discarded value, which is tested below
            // together with the errors the reader gathered.
            const auto json = nlohmann::ordered_json::parse(text.Value(), nullptr, false);
            JsonFieldReader reader(json, true);
            reader.ReadFields(sidecar);
            if (json.is_discarded() || !json.is_object() || !reader.GetTrail().GetErrors().empty()) {
                return Error{"sprite " + Quoted(path) + ": bad sidecar " +
                             Quoted(std::string(path) + ".sprite.json")};
            }
        }
        auto sprite = std::make_shared<Sprite>();
        sprite->texture = texture.Value();
        // The rectangle covers the whole picture: 64 by 32 pixels give {0, 0, 64, 32}.
        sprite->rect = Rect{0.0f, 0.0f, static_cast<float>(sprite->texture->GetWidth()),
                            static_cast<float>(sprite->texture->GetHeight())};
        sprite->pivot = sidecar.pivot;
        sprite->pixelsPerUnit = sidecar.pixelsPerUnit;
        sprite->name = LastSegment(path);
        return sprite;
    });
}

Result<std::shared_ptr<AudioClip>> Resources::LoadAudioClip(std::string_view path) {
    return Cached(m_clips, path, [&]() -> Result<std::shared_ptr<AudioClip>> {
        Result<std::vector<std::uint8_t>> bytes = ReadFile(path, ".wav");
        if (!bytes) {
            return Error{"no audio clip " + Quoted(path) + ": " + bytes.ErrorMessage()};
        }
        Result<std::shared_ptr<AudioClip>> clip = AudioClip::DecodeWav(bytes.Value(), LastSegment(path));
        if (!clip) {
            return Error{"audio clip " + Quoted(path) + ": " + clip.ErrorMessage()};
        }
        return clip;
    });
}

template <class T, class Load>
std::vector<std::shared_ptr<T>> Resources::LoadAll(std::string_view folder, std::string_view extension,
                                                   Load load, std::vector<LoadFailure>* failures) {
    std::vector<std::string> stems;
    std::error_code ec;
    // With the error code overload, a folder that cannot be opened gives an empty range, and so an
    // empty result instead of an exception.
    for (const auto& entry : std::filesystem::directory_iterator(m_directory / std::string(folder), ec)) {
        const std::string name = entry.path().filename().string();
        // The first dot must be the one that starts the extension: "icon.png" has it at 4 = 8 - 4
        // and passes, "icon.old.png" has it at 4 where 12 - 4 = 8 is needed and is left out.
        if (entry.is_regular_file() && name.ends_with(extension) &&
            name.find('.') == name.size() - extension.size()) {
            stems.push_back(entry.path().stem().string());
        }
    }
    // Directory iteration has no specified order, so sorting is what makes the result repeatable.
    std::sort(stems.begin(), stems.end(), NameBefore);
    std::vector<std::shared_ptr<T>> loaded;
    for (const std::string& stem : stems) {
        const std::string path = std::string(folder) + "/" + stem;
        // One bad file does not stop the rest. The result then has fewer elements than the folder
        // has files, so an index need not match a file's number.
        if (auto one = load(path)) {
            loaded.push_back(std::move(one).Value());
        } else if (failures != nullptr) {
            failures->push_back({path, one.ErrorMessage()});
        }
    }
    return loaded;
}

std::vector<std::shared_ptr<Sprite>> Resources::LoadAllSprites(std::string_view folder) {
    return LoadAll<Sprite>(folder, ".png", [this](const std::string& p) { return LoadSprite(p); });
}

std::vector<std::shared_ptr<Texture>> Resources::LoadAllTextures(std::string_view folder) {
    return LoadAll<Texture>(folder, ".png", [this](const std::string& p) { return LoadTexture(p); });
}

std::vector<std::shared_ptr<AudioClip>> Resources::LoadAllAudioClips(std::string_view folder,
                                                                     std::vector<LoadFailure>* failures) {
    return LoadAll<AudioClip>(
        folder, ".wav", [this](const std::string& p) { return LoadAudioClip(p); }, failures);
}

// Compares addresses across the three caches. The pointer must not be null, since an expired entry
// locks to null and would match it. An empty result means that no living cached object has this
// address; DumpWriter then writes the resource's own name.
std::string Resources::PathOf(const void* resource) const {
    auto find = [resource](const auto& cache) -> const std::string* {
        for (const auto& [path, value] : cache.byPath) {
            if (value.lock().get() == resource) {
                return &path;
            }
        }
        return nullptr;
    };
    for (const std::string* found : {find(m_sprites), find(m_textures), find(m_clips)}) {
        if (found != nullptr) {
            return *found;
        }
    }
    return {};
}

} // namespace platform
