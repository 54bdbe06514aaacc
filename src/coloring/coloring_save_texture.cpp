/*
 * Saves pictures and their thumbnails as PNG files on a background thread and reads them back,
 * keeping in memory what has not reached the disk. StartSave puts the picture among the unsaved
 * ones and starts a write; TakeInWrite waits for that write, reports it, and drops the picture
 * from memory if it succeeded. A success also retries pictures left over from earlier failures.
 * LoadSavedTexture looks in memory first, then takes in a running write before it opens a file.
 * The pictures and writes live in the shared UnsavedPictures, not in this object.
 */
#include "coloring/coloring_save_texture.hpp"

#include "platform/core/log.hpp"
#include "platform/core/quoted.hpp"
#include "platform/io/files.hpp"

#include <algorithm>
#include <cstring>
#include <filesystem>

namespace Mirabeck::Coloring {
namespace {

// Put before ".png", it gives a name that the loaders do not look for.
constexpr std::string_view kAsideMark = ".damaged";

} // namespace

// Stores references alone, so all three must outlive this object. The background work captures the
// files service and the map entries rather than this object, which may therefore go away while a
// write runs.
ColoringSaveTexture::ColoringSaveTexture(platform::Files& files, platform::Log& log, UnsavedPictures& unsaved)
    : m_files(files), m_log(log), m_unsaved(unsaved) {}

// The underscore keeps numbers apart: set 1, picture 12 gives "1_12", while set 11, picture 2
// gives "11_2".
std::string ColoringSaveTexture::FileName(std::string_view filePrefix, std::string_view gameIndex,
                                          std::string_view level) {
    std::string name(filePrefix);
    name.append(gameIndex).append("_").append(level).append(".png");
    return name;
}

// The blocking form of StartSave: taking the write in at once waits for it to end. A refused start
// leaves no write to take in, so its error is returned directly.
platform::Result<void> ColoringSaveTexture::SaveTextureToFile(const platform::Texture& texture,
                                                              std::string_view gameIndex,
                                                              std::string_view level) {
    if (auto started = StartSave(texture, gameIndex, level); !started) {
        return started;
    }
    return TakeInWrite(UnsavedPictures::Key(gameIndex, level));
}

platform::Result<void> ColoringSaveTexture::StartSave(const platform::Texture& texture,
                                                      std::string_view gameIndex, std::string_view level) {
    const std::string key = UnsavedPictures::Key(gameIndex, level);
    (void)TakeInWrite(key); // an earlier write of the picture ends first, told by the taking in
    auto& pictures = m_unsaved.GetPictures();
    // Read after the earlier write was taken in, which removes the picture on success, and before
    // the insert below, which would make it true every time.
    const bool afterFailure = pictures.contains(key);
    // The picture enters the map before any file is touched, so it is still held when the save is
    // refused or fails. The work below reads it through this reference, so the entry must stay
    // until the write is taken in.
    const UnsavedPictures::Picture& kept =
        pictures
            .insert_or_assign(key,
                              UnsavedPictures::Picture{std::string(gameIndex), std::string(level), texture,
                                                       Resize(texture, kThumbnailSize, kThumbnailSize)})
            .first->second;
    const std::string artworkName = FileName(kArtworkPrefix, gameIndex, level);
    const std::string thumbnailName = FileName(kThumbnailPrefix, gameIndex, level);
    // Both names are checked before anything starts, so one file kept unwritten holds back the
    // pair.
    for (const std::string& name : {artworkName, thumbnailName}) {
        if (m_unsaved.IsKeptUnwritten(name)) {
            return platform::Error{"kept " + platform::Quoted(name) + " unwritten: it could not be read"};
        }
    }
    UnsavedPictures::Write& write = m_unsaved.GetWrites()[key];
    write.afterFailure = afterFailure;
    // The other thread reads the kept picture and fills its own write; nothing else touches either until
    // the write is taken in.
    write.work = std::make_unique<platform::BackgroundWork>(
        [&files = m_files, &kept, &write, artworkName, thumbnailName]() {
            auto encodeAndWrite = [&files](const platform::Texture& picture, const std::string& name) {
                // An encoding failure leaves `written` empty, by which TakeInWrite knows that it
                // must log the error itself. Otherwise the outcome of the file write is carried
                // back and told there, not on this thread.
                UnsavedPictures::FileWrite done;
                auto encoded = platform::EncodePng(picture, kPngOptions);
                if (!encoded) {
                    done.result = platform::Error{"could not save " + name + ": " + encoded.ErrorMessage()};
                    return done;
                }
                done.written = files.WriteUntold(name, encoded.Value());
                done.result = done.written->result;
                return done;
            };
            write.artwork = encodeAndWrite(kept.artwork, artworkName);
            // When the artwork fails, the thumbnail keeps its default result, which counts as no
            // error, so the save reports the artwork's failure.
            if (write.artwork.result) {
                write.thumbnail = encodeAndWrite(kept.thumbnail, thumbnailName);
            }
        });
    // Success here means the write has started; its outcome comes from TakeInWrite.
    return {};
}

// Having no write under the key counts as success, so callers can use this simply to make sure
// that none is running.
platform::Result<void> ColoringSaveTexture::TakeInWrite(const std::string& key) {
    auto& writes = m_unsaved.GetWrites();
    const auto found = writes.find(key);
    if (found == writes.end()) {
        return {};
    }
    UnsavedPictures::Write& write = found->second;
    // The other thread fills both file results, so they may be read only after this wait.
    write.work->Wait();
    platform::Result<void> result;
    for (const UnsavedPictures::FileWrite* file : {&write.artwork, &write.thumbnail}) {
        if (file->written) {
            m_files.Tell(*file->written); // the files service tells a failed write
        } else if (!file->result) {
            m_log.Error(file->result.ErrorMessage());
        }
        // Both files are reported, but the first failure is the one returned.
        if (result && !file->result) {
            result = file->result;
        }
    }
    // The result has been copied out by now, and `write` is dangling after this. On failure the
    // picture stays in the map as unsaved.
    writes.erase(found);
    if (result) {
        m_unsaved.GetPictures().erase(key);
        WriteKeptPictures(); // the folder took this save, so it may take what earlier ones could not write
    }
    return result;
}

void ColoringSaveTexture::TakeInWrites(bool wait) {
    // Keys are copied out first because TakeInWrite erases from the map walked here, and it still
    // uses its key after that erase.
    std::vector<std::string> keys;
    for (const auto& [key, write] : m_unsaved.GetWrites()) {
        // Without `wait`, unfinished writes are passed over, so the call made each frame does not
        // block on them.
        if (wait || write.work->IsDone()) {
            keys.push_back(key);
        }
    }
    for (const std::string& key : keys) {
        (void)TakeInWrite(key); // told as it is taken in
    }
}

void ColoringSaveTexture::WriteKeptPictures() {
    auto& pictures = m_unsaved.GetPictures();
    // Encodes and writes on the calling thread. A picture with a write of its own is skipped,
    // since the other thread may be reading it and erasing it would pull it away. One that fails
    // again stays, and the loop goes on to the next.
    for (auto at = pictures.begin(); at != pictures.end();) {
        const UnsavedPictures::Picture& kept = at->second;
        at = !m_unsaved.GetWrites().contains(at->first) &&
                     WritePicture(kept.artwork, kept.thumbnail, kept.gameIndex, kept.level)
                 ? pictures.erase(at)
                 : std::next(at);
    }
}

platform::Result<void> ColoringSaveTexture::WritePicture(const platform::Texture& artwork,
                                                         const platform::Texture& thumbnail,
                                                         std::string_view gameIndex, std::string_view level) {
    // Artwork goes first because IsThumbnailBehind takes an older thumbnail as the sign of a save
    // that stopped halfway.
    if (auto written = WritePng(artwork, FileName(kArtworkPrefix, gameIndex, level)); !written) {
        return written;
    }
    return WritePng(thumbnail, FileName(kThumbnailPrefix, gameIndex, level));
}

// Reads the file alone: unlike LoadSavedTexture, it neither looks at the unsaved pictures nor
// waits for a running write, and it accepts any size.
platform::Result<platform::Texture> ColoringSaveTexture::LoadTexture(std::string_view gameIndex,
                                                                     std::string_view level,
                                                                     std::string_view filePrefix) const {
    auto bytes = m_files.ReadAllBytes(FileName(filePrefix, gameIndex, level));
    if (!bytes) {
        return platform::Error{bytes.ErrorMessage()};
    }
    return platform::DecodePng(bytes.Value());
}

bool ColoringSaveTexture::IsExist(std::string_view gameIndex, std::string_view level,
                                  std::string_view filePrefix) const {
    return m_files.Exists(FileName(filePrefix, gameIndex, level));
}

std::optional<platform::Texture> ColoringSaveTexture::LoadSavedTexture(std::string_view gameIndex,
                                                                       std::string_view level,
                                                                       std::string_view filePrefix,
                                                                       platform::ImageSize size) {
    if (const UnsavedPictures::Picture* unsaved = m_unsaved.Find(UnsavedPictures::Key(gameIndex, level))) {
        // Any prefix other than the artwork's gets the thumbnail. A kept picture of another size
        // is passed over and the file is tried instead.
        const platform::Texture& kept = filePrefix == kArtworkPrefix ? unsaved->artwork : unsaved->thumbnail;
        if (kept.GetWidth() == size.width && kept.GetHeight() == size.height) {
            return kept;
        }
    }
    (void)TakeInWrite(UnsavedPictures::Key(gameIndex, level)); // the files are whole before they are read
    if (!IsExist(gameIndex, level, filePrefix)) {
        return std::nullopt;
    }
    const std::string name = FileName(filePrefix, gameIndex, level);
    auto bytes = m_files.ReadAllBytes(name);
    if (!bytes) {
        // A file that cannot be read may still be good, so it is not moved aside. Marking its name
        // makes StartSave and WritePng refuse to write over it.
        if (m_unsaved.KeepUnwritten(name)) {
            m_log.Error("saved picture " + platform::Quoted(name) + " cannot be read (" +
                        bytes.ErrorMessage() +
                        "); it stays as it is and the pictures of this run stay in memory");
        }
        return std::nullopt;
    }
    auto loaded = ReadIntact(bytes.Value(), size);
    if (loaded) {
        return std::move(loaded).Value();
    }
    // The name is chosen to be free, so a damaged file set aside earlier is not replaced. If the
    // move fails, the file stays in place and the log says so.
    const std::string aside = FreeAsideName(name);
    const auto moved = m_files.Move(name, aside);
    m_log.Error(
        "saved picture " + platform::Quoted(name) + " is damaged (" + loaded.ErrorMessage() + "); " +
        (moved ? "kept as " + platform::Quoted(aside) : "could not move it aside: " + moved.ErrorMessage()));
    return std::nullopt;
}

// An unsaved picture answers false because its thumbnail is already in memory beside it.
bool ColoringSaveTexture::IsThumbnailBehind(std::string_view gameIndex, std::string_view level) const {
    if (m_unsaved.Find(UnsavedPictures::Key(gameIndex, level)) != nullptr ||
        !IsExist(gameIndex, level, kArtworkPrefix)) {
        return false;
    }
    const auto folder = m_files.GetPersistentDataPath();
    std::error_code error;
    const auto thumbnail =
        std::filesystem::last_write_time(folder / FileName(kThumbnailPrefix, gameIndex, level), error);
    // A missing thumbnail has no write time, so it ends up here as an error and counts as behind.
    if (error) {
        return true;
    }
    const auto artwork =
        std::filesystem::last_write_time(folder / FileName(kArtworkPrefix, gameIndex, level), error);
    // Equal times count as up to date, as files written within one tick of the file clock may
    // share a time. An unreadable artwork time gives false.
    return !error && thumbnail < artwork;
}

std::optional<platform::Texture> ColoringSaveTexture::RebuildThumbnail(std::string_view gameIndex,
                                                                       std::string_view level,
                                                                       platform::ImageSize artworkSize) {
    std::optional<platform::Texture> artwork =
        LoadSavedTexture(gameIndex, level, kArtworkPrefix, artworkSize);
    if (!artwork) {
        return std::nullopt;
    }
    platform::Texture thumbnail = Resize(*artwork, kThumbnailSize, kThumbnailSize);
    (void)WritePng(thumbnail, FileName(kThumbnailPrefix, gameIndex, level));
    // Returned even when the write above failed, so the caller still has something to show.
    return thumbnail;
}

// The size is read from the header first, so a huge file never has its pixels allocated.
platform::Result<platform::Texture> ColoringSaveTexture::ReadIntact(std::span<const std::uint8_t> bytes,
                                                                    platform::ImageSize size) {
    const auto found = platform::ReadPngSize(bytes);
    if (!found) {
        return platform::Error{found.ErrorMessage()};
    }
    // Another size counts as damage even if the pixels would decode, so LoadSavedTexture moves
    // such a file aside.
    if (found.Value() != size) {
        return platform::Error{std::to_string(found.Value().width) + " x " +
                               std::to_string(found.Value().height) + " where the picture is " +
                               std::to_string(size.width) + " x " + std::to_string(size.height)};
    }
    return platform::DecodePng(bytes);
}

// Copies row by row, at 4 bytes a pixel, because the widths may differ. From 3 to 5 pixels wide,
// rows are 12 and 20 bytes, so row 2 goes from offset 24 to offset 40. A smaller target would be
// written out of bounds. Apply is not called on the target here.
void ColoringSaveTexture::CopyTexture(const platform::Texture& source, platform::Texture& target) {
    const std::size_t sourceRow = static_cast<std::size_t>(source.GetWidth()) * 4;
    const std::size_t targetRow = static_cast<std::size_t>(target.GetWidth()) * 4;
    const auto from = source.GetRawData();
    const auto to = target.GetRawData();
    for (int y = 0; y < source.GetHeight(); ++y) {
        std::memcpy(to.data() + y * targetRow, from.data() + y * sourceRow, sourceRow);
    }
}

platform::Texture ColoringSaveTexture::Resize(const platform::Texture& source, int targetWidth,
                                              int targetHeight) {
    platform::Texture result(targetWidth, targetHeight);
    const float width = static_cast<float>(source.GetWidth());
    const float height = static_cast<float>(source.GetHeight());
    // Comes to 1 / targetWidth: from 420 to 210 pixels it is (1 / 420) * 2 = 1 / 210. Column 105
    // then samples at 0.5 and the last column at 209 / 210, short of the far edge. A source side
    // of 0 would give steps that are not numbers.
    const float stepU = (1.0f / width) * (width / static_cast<float>(targetWidth));
    const float stepV = (1.0f / height) * (height / static_cast<float>(targetHeight));
    std::vector<platform::Color> pixels(static_cast<std::size_t>(targetWidth) * targetHeight);
    // Pixels run row by row: at width 210, index 215 is column 5 of row 1.
    for (std::size_t i = 0; i < pixels.size(); ++i) {
        const int column = static_cast<int>(i % targetWidth);
        const int row = static_cast<int>(i / targetWidth);
        pixels[i] =
            source.GetPixelBilinear(stepU * static_cast<float>(column), stepV * static_cast<float>(row));
    }
    result.SetPixels(pixels);
    result.Apply();
    return result;
}

// Takes in a running write first, since that one writes the same thumbnail file and could
// otherwise land on top of this one. A failure here does not add the picture to the unsaved ones.
platform::Result<void> ColoringSaveTexture::ResizeAndSave(const platform::Texture& texture,
                                                          std::string_view gameIndex, std::string_view level,
                                                          int targetWidth, int targetHeight) {
    (void)TakeInWrite(UnsavedPictures::Key(gameIndex, level)); // told as it is taken in
    return WritePng(Resize(texture, targetWidth, targetHeight), FileName(kThumbnailPrefix, gameIndex, level));
}

platform::Result<void> ColoringSaveTexture::WritePng(const platform::Texture& texture,
                                                     const std::string& fileName) {
    // The last guard for files that could not be read; the retries and the thumbnail writes reach
    // the disk through here.
    if (m_unsaved.IsKeptUnwritten(fileName)) {
        return platform::Error{"kept " + platform::Quoted(fileName) + " unwritten: it could not be read"};
    }
    auto encoded = platform::EncodePng(texture, kPngOptions);
    if (!encoded) {
        m_log.Error("could not save " + fileName + ": " + encoded.ErrorMessage());
        return platform::Error{encoded.ErrorMessage()};
    }
    return m_files.WriteAllBytes(fileName, encoded.Value()); // the files service tells a failed write
}

// Expects a name ending in ".png", whose 4 characters are cut off. "texture0_7.png" becomes
// "texture0_7.damaged.png", then "texture0_7.damaged2.png" if that is taken, and so on upwards.
std::string ColoringSaveTexture::FreeAsideName(const std::string& fileName) const {
    const std::string stem = fileName.substr(0, fileName.size() - std::string_view(".png").size());
    std::string aside = stem + std::string(kAsideMark) + ".png";
    for (int n = 2; m_files.Exists(aside); ++n) {
        aside = stem + std::string(kAsideMark) + std::to_string(n) + ".png";
    }
    return aside;
}

} // namespace Mirabeck::Coloring
