#pragma once

#include "coloring/unsaved_pictures.hpp"
#include "platform/core/result.hpp"
#include "platform/media/png.hpp"
#include "platform/media/texture.hpp"

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace platform {
class Files;
class Log;
} // namespace platform

namespace Mirabeck::Coloring {

// The player's pictures as PNG files in the data folder: the full-size artwork that the colouring scene
// reloads ("texture<set>_<picture>.png") and the 210 x 210 thumbnail of the level select
// ("thumb<set>_<picture>.png"). Every file is written whole or not at all; a picture that could not be
// written stays with the run's unsaved pictures, which every reader here consults before the files.
class ColoringSaveTexture {
public:
    static constexpr std::string_view kArtworkPrefix = "texture";
    static constexpr std::string_view kThumbnailPrefix = "thumb";
    static constexpr int kThumbnailSize = 210;
    // Measured on coloured line art (bench/artwork): unfiltered rows at zlib level 3 encode about five times
    // faster than the library's adaptive filters at level 6, for files about a quarter larger; levels 1
    // and 2 are no faster and larger. A save on the pause notification runs on the frame thread, so speed
    // wins.
    static constexpr platform::PngOptions kPngOptions{platform::PngFilter::None, 3};

    ColoringSaveTexture(platform::Files& files, platform::Log& log, UnsavedPictures& unsaved);

    // Writes the artwork, then its thumbnail. A failed write is returned (the files service tells it); the
    // file it would have replaced stays as it was, and the picture is kept with the unsaved ones. Once a save
    // succeeds, the unsaved pictures are written too.
    platform::Result<void> SaveTextureToFile(const platform::Texture& texture, std::string_view gameIndex,
                                             std::string_view level);
    // The same save with the thumbnail made here and the encoding and writing on another thread: until it
    // is taken in, the picture is read from memory (as an unsaved one, though no sign shows for it), and a
    // write that failed leaves it there as unsaved. A picture whose files are kept unwritten is refused
    // here (and kept), as SaveTextureToFile refuses it.
    platform::Result<void> StartSave(const platform::Texture& texture, std::string_view gameIndex,
                                     std::string_view level);
    // Takes in the writes that have ended; with `wait`, every write, waiting for those still running.
    void TakeInWrites(bool wait);
    // Reads and decodes the file; a missing or undecodable file is an Error.
    platform::Result<platform::Texture> LoadTexture(std::string_view gameIndex, std::string_view level,
                                                    std::string_view filePrefix) const;
    bool IsExist(std::string_view gameIndex, std::string_view level, std::string_view filePrefix) const;
    // The unsaved picture of this run, else the saved one when there is one that decodes at `size`: the
    // line art's for an artwork, 210 x 210 for a thumbnail. A file that exists but does not decode, or has
    // another size, is logged and renamed aside, so the next save does not silently replace what may still be
    // recovered. One that cannot be read at all is logged once, left where it is and never written over.
    std::optional<platform::Texture> LoadSavedTexture(std::string_view gameIndex, std::string_view level,
                                                      std::string_view filePrefix, platform::ImageSize size);
    // Whether the saved artwork has no thumbnail or one older than itself (a kill between the two writes),
    // while the run holds no unsaved picture of it.
    bool IsThumbnailBehind(std::string_view gameIndex, std::string_view level) const;
    // A new thumbnail from the saved artwork, when that is intact at `artworkSize`; written and returned.
    std::optional<platform::Texture> RebuildThumbnail(std::string_view gameIndex, std::string_view level,
                                                      platform::ImageSize artworkSize);

    // "texture0_7.png" for prefix "texture", set "0", picture "7".
    static std::string FileName(std::string_view filePrefix, std::string_view gameIndex,
                                std::string_view level);
    // Copies every pixel of source to the same place in target, which is at least as large.
    static void CopyTexture(const platform::Texture& source, platform::Texture& target);
    // Samples the source bilinearly at each target pixel's corner, stretching it to the target size.
    static platform::Texture Resize(const platform::Texture& source, int targetWidth, int targetHeight);
    // Writes the thumbnail alone.
    platform::Result<void> ResizeAndSave(const platform::Texture& texture, std::string_view gameIndex,
                                         std::string_view level, int targetWidth, int targetHeight);

private:
    // Waits for the picture's write, if one runs, tells how it went and keeps the picture when it failed.
    platform::Result<void> TakeInWrite(const std::string& key);
    // Writes, once a save succeeded, what earlier ones could not.
    void WriteKeptPictures();
    platform::Result<void> WritePng(const platform::Texture& texture, const std::string& fileName);
    // The artwork, then its thumbnail; none of the thumbnail when the artwork fails.
    platform::Result<void> WritePicture(const platform::Texture& artwork, const platform::Texture& thumbnail,
                                        std::string_view gameIndex, std::string_view level);
    static platform::Result<platform::Texture> ReadIntact(std::span<const std::uint8_t> bytes,
                                                          platform::ImageSize size);
    std::string FreeAsideName(const std::string& fileName) const;

    platform::Files& m_files;
    platform::Log& m_log;
    UnsavedPictures& m_unsaved;
};

} // namespace Mirabeck::Coloring
