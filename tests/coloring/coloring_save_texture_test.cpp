/*
 * Saves generated pictures as an artwork file and a thumbnail file in a temporary folder, reads
 * them back and compares raw bytes, so a change in any channel, alpha included, fails a test. The
 * saver, the file layer, the log and the store of unsaved pictures are shared within a test, and
 * most tests check what a load returns together with what was logged and what is left in the
 * folder. LoadTexture is used where the file's own content matters; LoadSavedTexture also takes
 * the expected size, may answer from memory, and moves a damaged artwork aside. Failures are
 * provoked by occupying the artwork's name with a directory, by writing bad bytes, or by denying
 * reads.
 */
#include "coloring/coloring_save_texture.hpp"
#include "platform/core/log.hpp"
#include "platform/core/random.hpp"
#include "platform/io/files.hpp"
#include "platform/media/png.hpp"
#include "testing/denied_reads.hpp"
#include "testing/test_runtime.hpp"

#include <gtest/gtest.h>

namespace Mirabeck::Coloring {
namespace {

using Save = ColoringSaveTexture;

// The same seed gives the same picture, so a test can build the expected pixels again instead of
// keeping them. The upper bound of Range is exclusive: values run from 0 to 255 and the cast loses
// nothing. Alpha is random as well, so a save that altered the colour of translucent pixels would
// be noticed.
platform::Texture RandomPicture(int width, int height, std::uint64_t seed) {
    platform::Texture texture(width, height);
    platform::Random random(seed);
    for (std::uint8_t& byte : texture.GetRawData()) {
        byte = static_cast<std::uint8_t>(random.Range(0, 256));
    }
    return texture;
}

// Copies the bytes into a vector, which owns them and compares element by element. That makes it
// fit for a temporary such as the result of Resize, whose raw data is gone once the expression
// ends.
std::vector<std::uint8_t> Bytes(const platform::Texture& texture) {
    const auto raw = texture.GetRawData();
    return {raw.begin(), raw.end()};
}

// The order of the members matters: the file layer is built from the folder's path, and the saver
// from the files, the log and the unsaved pictures. Destruction runs backwards, so the saver goes
// before the things it was given and the folder goes last.
class SavedArtwork : public testing::Test {
protected:
    testsupport::TempDir m_dir;
    platform::Files m_files{m_dir.Path()};
    platform::Log m_log;
    UnsavedPictures m_unsaved;
    ColoringSaveTexture m_saver{m_files, m_log, m_unsaved};
};

TEST_F(SavedArtwork, RoundTripsPixelForPixelAndReplacesOnSave) {
    // The second seed saves under the names that the first pass left behind, so this pass checks
    // replacement. Both passes read back 37 x 23 pixels, and stale bytes would differ from the new
    // picture.
    for (const std::uint64_t seed : {1u, 2u}) {
        const platform::Texture picture = RandomPicture(37, 23, seed);
        ASSERT_TRUE(m_saver.SaveTextureToFile(picture, "0", "3"));
        EXPECT_TRUE(m_files.Exists("texture0_3.png"));
        EXPECT_TRUE(m_files.Exists("thumb0_3.png"));

        auto artwork = m_saver.LoadTexture("0", "3", Save::kArtworkPrefix);
        ASSERT_TRUE(artwork.Ok()) << artwork.ErrorMessage();
        EXPECT_EQ(artwork.Value().GetWidth(), 37);
        EXPECT_EQ(artwork.Value().GetHeight(), 23);
        EXPECT_EQ(Bytes(artwork.Value()), Bytes(picture));

        auto thumbnail = m_saver.LoadTexture("0", "3", Save::kThumbnailPrefix);
        ASSERT_TRUE(thumbnail.Ok()) << thumbnail.ErrorMessage();
        // The thumbnail is compared with a fresh Resize of the picture in memory, so it has to be
        // exactly what Resize makes of the full artwork, stretched from 37 x 23 to a square.
        EXPECT_EQ(Bytes(thumbnail.Value()), Bytes(Save::Resize(picture, 210, 210)));
    }
    EXPECT_FALSE(m_log.HasErrors());
}

TEST_F(SavedArtwork, NamesFollowSetAndPicture) {
    // The set comes before the picture number, with an underscore between them. Without it, set 1
    // with picture 20 and set 12 with picture 0 would share a name.
    EXPECT_EQ(Save::FileName(Save::kArtworkPrefix, "0", "7"), "texture0_7.png");
    EXPECT_EQ(Save::FileName(Save::kThumbnailPrefix, "12", "0"), "thumb12_0.png");
}

TEST_F(SavedArtwork, NeverSavedPictureDoesNotExist) {
    for (const std::string_view prefix : {Save::kArtworkPrefix, Save::kThumbnailPrefix}) {
        EXPECT_FALSE(m_saver.IsExist("0", "5", prefix));
        EXPECT_FALSE(m_saver.LoadTexture("0", "5", prefix).Ok());
        EXPECT_FALSE(m_saver.LoadSavedTexture("0", "5", prefix, {210, 210}).has_value());
    }
    // A missing file is the normal state of a picture nobody has coloured, so neither way of
    // loading may leave an entry of any level in the log.
    EXPECT_TRUE(m_log.Entries().empty());
}

// A thumbnail pixel samples the source at its corner: pixel (0, 0) is exactly the source's bottom-left
// pixel, and a 4:3 picture is stretched to the square.
TEST_F(SavedArtwork, ThumbnailSamplesCornersOfAStretchedSource) {
    platform::Texture source(1024, 768);
    const platform::Color quadrants[2][2] = {{{1, 0, 0, 1}, {0, 1, 0, 1}}, {{0, 0, 1, 1}, {1, 1, 0, 1}}};
    for (int y = 0; y < 768; ++y) {
        for (int x = 0; x < 1024; ++x) {
            source.SetPixel(x, y, quadrants[y < 384 ? 0 : 1][x < 512 ? 0 : 1]);
        }
    }
    // This one pixel differs from its whole quadrant. Sampling at pixel centres would read near x
    // = 2.4 for thumbnail column 0 and miss it; sampling at corners reads x = 0 and hits it.
    const platform::Color corner{0.2f, 0.4f, 0.6f, 0.8f};
    source.SetPixel(0, 0, corner);
    const platform::Texture thumbnail = Save::Resize(source, 210, 210);
    ASSERT_EQ(thumbnail.GetWidth(), 210);
    ASSERT_EQ(thumbnail.GetHeight(), 210);
    EXPECT_EQ(thumbnail.GetPixel(0, 0), source.GetPixel(0, 0));
    // Column 104 samples x = 104 * 1024 / 210, about 507, left of the seam at 512, and column 106
    // samples about 517, right of it. For rows the factor is 768 / 210: row 104 gives about 380
    // and row 106 about 388, around the seam at 384. Index 105 falls exactly on both seams, so
    // rounding could tip it either way, and it is left out.
    EXPECT_EQ(thumbnail.GetPixel(104, 0), quadrants[0][0]);
    EXPECT_EQ(thumbnail.GetPixel(106, 0), quadrants[0][1]);
    EXPECT_EQ(thumbnail.GetPixel(0, 104), quadrants[0][0]);
    EXPECT_EQ(thumbnail.GetPixel(0, 106), quadrants[1][0]);
    EXPECT_EQ(thumbnail.GetPixel(209, 209), quadrants[1][1]);
}

TEST_F(SavedArtwork, CopyTexturePlacesTheSourceAtTheSameCoordinates) {
    const platform::Texture source = RandomPicture(3, 2, 7);
    platform::Texture target = RandomPicture(5, 4, 8);
    // The target is changed in place, so its old pixels are copied first. After the copy, the 3 x
    // 2 block at the origin must come from the source and the other 14 of the 20 pixels must be as
    // they were.
    const platform::Texture before = target;
    Save::CopyTexture(source, target);
    for (int y = 0; y < 4; ++y) {
        for (int x = 0; x < 5; ++x) {
            EXPECT_EQ(target.GetPixel(x, y), x < 3 && y < 2 ? source.GetPixel(x, y) : before.GetPixel(x, y))
                << x << ", " << y;
        }
    }
}

// A damaged artwork is no artwork: the caller shows the line art, and the file is kept aside, under a
// name of its own for each time it happens, instead of being overwritten by the next save. A picture of
// another size than the line art's is damaged too, however well it decodes; a huge one is refused by its
// header before its pixels would take a quarter of a gigabyte.
TEST_F(SavedArtwork, DamagedFileIsLoggedAndKeptAside) {
    auto png = platform::EncodePng(RandomPicture(16, 16, 3));
    ASSERT_TRUE(png.Ok());
    const std::vector<std::uint8_t> small = platform::EncodePng(RandomPicture(10, 10, 3)).Value();
    const std::vector<std::uint8_t> huge = platform::EncodePng(platform::Texture(8192, 8192)).Value();
    // The signature and header chunk of a PNG take 33 bytes, so 60 bytes still announce a 16 x 16
    // picture. The size check alone would pass it; the decoder has to notice that the pixel data
    // ends early.
    const std::vector<std::uint8_t> truncated(png.Value().begin(), png.Value().begin() + 60);
    const std::vector<std::uint8_t> garbage{'n', 'o', 't', ' ', 'a', ' ', 'p', 'n', 'g'};
    const std::vector<std::uint8_t> corrupted = [&] {
        std::vector<std::uint8_t> bytes = png.Value();
        // Flips all bits of the middle byte. Random pixels hardly compress, so the middle lies in
        // the pixel data, where the chunk's checksum no longer matches.
        bytes[bytes.size() / 2] ^= 0xff;
        return bytes;
    }();
    // The order of the cases is part of the test. The files kept aside pile up in the folder, so
    // the first gets the plain name and the later ones count from 2 to 6. A null content stands
    // for an empty file.
    const struct {
        const std::vector<std::uint8_t>* content;
        const char* aside;
    } cases[] = {{&truncated, "texture0_2.damaged.png"},  {&garbage, "texture0_2.damaged2.png"},
                 {&corrupted, "texture0_2.damaged3.png"}, {nullptr, "texture0_2.damaged4.png"},
                 {&small, "texture0_2.damaged5.png"},     {&huge, "texture0_2.damaged6.png"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.aside);
        const std::vector<std::uint8_t> content =
            c.content != nullptr ? *c.content : std::vector<std::uint8_t>{};
        ASSERT_TRUE(m_files.WriteAllBytes("texture0_2.png", content));
        // Cleared after the write, so that the checks below see what this load logged and not the
        // errors of an earlier case.
        m_log.Clear();

        EXPECT_FALSE(m_saver.LoadSavedTexture("0", "2", Save::kArtworkPrefix, {16, 16}).has_value());
        EXPECT_FALSE(m_files.Exists("texture0_2.png"));
        auto kept = m_files.ReadAllBytes(c.aside);
        ASSERT_TRUE(kept.Ok());
        EXPECT_EQ(kept.Value(), content);
        ASSERT_TRUE(m_log.HasErrors());
        EXPECT_TRUE(m_log.Contains("texture0_2.png"));
        EXPECT_TRUE(m_log.Contains(c.aside));
    }
    // The damaged copies must not stand in the way of a new save under the original name, which
    // has to load again at its own size.
    const platform::Texture picture = RandomPicture(8, 8, 4);
    ASSERT_TRUE(m_saver.SaveTextureToFile(picture, "0", "2"));
    auto reloaded = m_saver.LoadSavedTexture("0", "2", Save::kArtworkPrefix, {8, 8});
    ASSERT_TRUE(reloaded.has_value());
    EXPECT_EQ(Bytes(*reloaded), Bytes(picture));
}

// A damaged thumbnail is made again from an intact artwork, and written; a damaged artwork makes none.
TEST_F(SavedArtwork, ThumbnailIsRebuiltFromAnIntactArtworkOnly) {
    const platform::Texture picture = RandomPicture(37, 23, 6);
    ASSERT_TRUE(m_saver.SaveTextureToFile(picture, "0", "3"));
    ASSERT_TRUE(m_files.WriteAllText("thumb0_3.png", "not a picture"));
    EXPECT_FALSE(m_saver.LoadSavedTexture("0", "3", Save::kThumbnailPrefix, {210, 210}).has_value());

    // The size passed here is the one the artwork must have, not the thumbnail's. The thumbnail
    // comes out at 210 x 210 whatever the picture measures.
    const std::optional<platform::Texture> rebuilt = m_saver.RebuildThumbnail("0", "3", {37, 23});
    ASSERT_TRUE(rebuilt.has_value());
    EXPECT_EQ(Bytes(*rebuilt), Bytes(Save::Resize(picture, 210, 210)));
    auto written = m_saver.LoadSavedTexture("0", "3", Save::kThumbnailPrefix, {210, 210});
    ASSERT_TRUE(written.has_value());
    EXPECT_EQ(Bytes(*written), Bytes(*rebuilt));

    // Has to come after the good rebuild: the wrong size makes the 37 x 23 artwork count as
    // damaged, and it is moved aside, leaving nothing to rebuild from.
    EXPECT_FALSE(m_saver.RebuildThumbnail("0", "3", {40, 30}).has_value()) << "the artwork has another size";
    EXPECT_TRUE(m_files.Exists("texture0_3.damaged.png"));
    EXPECT_FALSE(m_saver.RebuildThumbnail("0", "4", {37, 23}).has_value()) << "no artwork at all";
}

TEST_F(SavedArtwork, FailedWriteKeepsTheOldFilesAndIsLogged) {
    // A directory under the artwork's name makes writing that file fail while the rest of the
    // folder stays writable.
    std::filesystem::create_directory(m_dir.Path() / "texture0_9.png");
    m_files.SetLog(&m_log);
    EXPECT_FALSE(m_saver.SaveTextureToFile(RandomPicture(8, 8, 5), "0", "9"));
    EXPECT_TRUE(m_log.Contains("Is a directory"));
    // The thumbnail's own name was free, so its absence shows that a failed artwork stops the
    // thumbnail from being written too.
    EXPECT_FALSE(m_files.Exists("thumb0_9.png"));
}

// Nothing is lost for the run: a picture that could not be written is what the readers get back, and the
// first save that the folder takes again writes it too.
TEST_F(SavedArtwork, AnUnwrittenPictureStaysForTheRunAndGoesOutWithTheNextSaveThatSucceeds) {
    const platform::Texture first = RandomPicture(8, 8, 5);
    const platform::Texture second = RandomPicture(8, 8, 6);
    std::filesystem::create_directory(m_dir.Path() / "texture0_9.png");
    // Two failed saves of the same picture in a row: the store must replace the first one's
    // colours by the second's, not keep the oldest.
    ASSERT_FALSE(m_saver.SaveTextureToFile(RandomPicture(8, 8, 4), "0", "9"));
    ASSERT_FALSE(m_saver.SaveTextureToFile(first, "0", "9")) << "the newest colours are the ones kept";
    auto kept = m_saver.LoadSavedTexture("0", "9", Save::kArtworkPrefix, {8, 8});
    ASSERT_TRUE(kept.has_value());
    EXPECT_EQ(Bytes(*kept), Bytes(first));
    auto thumbnail = m_saver.LoadSavedTexture("0", "9", Save::kThumbnailPrefix, {210, 210});
    ASSERT_TRUE(thumbnail.has_value());
    EXPECT_EQ(Bytes(*thumbnail), Bytes(Save::Resize(first, 210, 210)));
    EXPECT_FALSE(m_unsaved.IsEmpty());

    std::filesystem::remove(m_dir.Path() / "texture0_9.png");
    // Saves a different picture, number 1, on purpose. It is the success of this save that also
    // carries the waiting picture 9 to its files; the store is then empty, so the load below can
    // draw on the file alone.
    ASSERT_TRUE(m_saver.SaveTextureToFile(second, "0", "1"));
    EXPECT_TRUE(m_unsaved.IsEmpty());
    auto written = m_saver.LoadTexture("0", "9", Save::kArtworkPrefix);
    ASSERT_TRUE(written.Ok()) << written.ErrorMessage();
    EXPECT_EQ(Bytes(written.Value()), Bytes(first));
    EXPECT_TRUE(m_files.Exists("thumb0_9.png"));
}

// A save off the frame: until it is taken in, the readers get the picture from memory, whatever the files
// hold meanwhile, and no sign shows; then the files hold it. Two saves of one picture land in their order.
TEST_F(SavedArtwork, APictureWrittenOffTheFrameIsReadFromMemoryUntilItsFilesAreWhole) {
    const platform::Texture first = RandomPicture(64, 48, 11);
    const platform::Texture second = RandomPicture(64, 48, 12);
    ASSERT_TRUE(m_saver.StartSave(first, "0", "2"));
    // Read before TakeInWrites, when the write may or may not have finished. The answer has to be
    // the same in both cases.
    auto artwork = m_saver.LoadSavedTexture("0", "2", Save::kArtworkPrefix, {64, 48});
    ASSERT_TRUE(artwork.has_value());
    EXPECT_EQ(Bytes(*artwork), Bytes(first));
    auto thumbnail = m_saver.LoadSavedTexture("0", "2", Save::kThumbnailPrefix, {210, 210});
    ASSERT_TRUE(thumbnail.has_value());
    EXPECT_EQ(Bytes(*thumbnail), Bytes(Save::Resize(first, 210, 210)));
    // AllSaved stays true for a write under way, whereas a write known to have failed turns it
    // false.
    EXPECT_TRUE(m_unsaved.AllSaved()) << "a picture on its way to its files shows no sign";

    // Started before the first save is taken in, so two writes for the same names are outstanding.
    // If they landed in the wrong order, the files would end up with the first picture.
    ASSERT_TRUE(m_saver.StartSave(second, "0", "2"));
    m_saver.TakeInWrites(true);
    EXPECT_TRUE(m_unsaved.IsEmpty());
    EXPECT_TRUE(m_unsaved.GetWrites().empty());
    auto written = m_saver.LoadTexture("0", "2", Save::kArtworkPrefix);
    ASSERT_TRUE(written.Ok()) << written.ErrorMessage();
    EXPECT_EQ(Bytes(written.Value()), Bytes(second));
    auto writtenThumbnail = m_saver.LoadTexture("0", "2", Save::kThumbnailPrefix);
    ASSERT_TRUE(writtenThumbnail.Ok()) << writtenThumbnail.ErrorMessage();
    EXPECT_EQ(Bytes(writtenThumbnail.Value()), Bytes(Save::Resize(second, 210, 210)));
    EXPECT_FALSE(m_log.HasErrors());
}

// A write off the frame that fails is told once it is taken in, and its picture stays as an unsaved one.
TEST_F(SavedArtwork, AFailedWriteOffTheFrameKeepsThePictureAndShowsTheSign) {
    std::filesystem::create_directory(m_dir.Path() / "texture0_9.png");
    m_files.SetLog(&m_log);
    const platform::Texture picture = RandomPicture(8, 8, 13);
    // Starting succeeds although the name is blocked. The failure comes to light in TakeInWrites,
    // so the result of StartSave does not tell whether the picture reached its file.
    ASSERT_TRUE(m_saver.StartSave(picture, "0", "9"));
    m_saver.TakeInWrites(true);
    EXPECT_TRUE(m_log.Contains("Is a directory"));
    EXPECT_FALSE(m_unsaved.AllSaved());
    EXPECT_FALSE(m_files.Exists("thumb0_9.png"));
    auto kept = m_saver.LoadSavedTexture("0", "9", Save::kArtworkPrefix, {8, 8});
    ASSERT_TRUE(kept.has_value());
    EXPECT_EQ(Bytes(*kept), Bytes(picture));
}

// A picture that cannot be opened is no damaged one: it stays, and the run keeps its colours in memory.
TEST(SavedArtworkDenied, AFileThatCannotBeReadStaysAsItWasAndThePictureStaysInMemory) {
    testsupport::TempDir dir;
    const platform::Texture picture = RandomPicture(8, 8, 7);
    const std::vector<std::uint8_t> saved = platform::EncodePng(picture).Value();
    // Written through a separate file layer that denies nothing; the one used by the saver below
    // is built with the denial.
    ASSERT_TRUE(platform::Files(dir.Path()).WriteAllBytes("texture0_3.png", saved));
    testsupport::DeniedReads denied({"texture0_3.png"});
    platform::Files files(dir.Path(), denied);
    platform::Log log;
    UnsavedPictures unsaved;
    ColoringSaveTexture saver(files, log, unsaved);

    EXPECT_FALSE(saver.LoadSavedTexture("0", "3", Save::kArtworkPrefix, {8, 8}).has_value());
    EXPECT_TRUE(log.Contains("Permission denied"));
    // The failed read alone turns the sign on, before any new colours have been offered for
    // saving.
    EXPECT_FALSE(unsaved.AllSaved()) << "the sign shows";
    const platform::Texture coloured = RandomPicture(8, 8, 8);
    // The save is refused although reads are what is denied: the old file could not be looked at,
    // so it is not overwritten, and the new colours stay in memory.
    EXPECT_FALSE(saver.SaveTextureToFile(coloured, "0", "3"));
    auto kept = saver.LoadSavedTexture("0", "3", Save::kArtworkPrefix, {8, 8});
    ASSERT_TRUE(kept.has_value());
    EXPECT_EQ(Bytes(*kept), Bytes(coloured));
    // The folder holds the original file and nothing else: no copy set aside and no thumbnail. Its
    // bytes are then read through a layer without the denial, to show they are unchanged.
    EXPECT_EQ(testsupport::FilesIn(dir.Path()),
              std::vector<std::filesystem::path>{dir.Path() / "texture0_3.png"});
    EXPECT_EQ(platform::Files(dir.Path()).ReadAllBytes("texture0_3.png").Value(), saved);
}

} // namespace
} // namespace Mirabeck::Coloring
