/*
 * Starts the built game headless with command-line arguments and judges it from outside, by its
 * exit code, its output and the files it leaves. Scripts do the tapping and take the screenshots;
 * the tests then read the PNG files back and sample them at fractions of the picture. What carries
 * over between two runs is the data folder alone, so a test shares it to check reopening and gives
 * each run a new one when runs must not affect each other.
 */
#include "platform/media/texture.hpp"
#include "testing/game_process.hpp"
#include "testing/test_runtime.hpp"

#include <cmath>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <iterator>
#include <string>
#include <utility>
#include <vector>

namespace {

namespace fs = std::filesystem;
using platform::Color;
using platform::Texture;

// Runs the built game headless on the colouring scene with one of this folder's scripts.
testsupport::GameRun RunScript(const char* script, const fs::path& data, const fs::path& shots) {
    // MIRABECK_E2E_DIR has to come from the build as a string literal, so scripts are found
    // whatever the working directory is.
    return testsupport::RunHeadlessGame("--scene Game --script " +
                                        (fs::path(MIRABECK_E2E_DIR) / script).string() + " --data-dir " +
                                        data.string() + " --screenshot-dir " + shots.string());
}

// A picture's pixel at fractions of its width and height from the top-left corner, as the scripts name them.
Color At(const Texture& picture, float u, float v) {
    // GetPixel counts rows from the bottom, hence 1 - v. Scaling by the size less one keeps u = 1
    // on the last column; in a picture 2000 wide, u = 0.5 gives 999.5, cut to column 999.
    return picture.GetPixel(static_cast<int>(u * static_cast<float>(picture.GetWidth() - 1)),
                            static_cast<int>((1.0f - v) * static_cast<float>(picture.GetHeight() - 1)));
}

// The colouring scene at 1080 x 1920 shows the 1000 x 750 picture centred 270 pixels above the middle.
constexpr int kPictureLeft = 40, kPictureBottom = 855, kPictureWidth = 1000, kPictureHeight = 750;

// The mean difference of two screenshots over the picture, per channel. A saved picture is drawn with the
// renderer's default sampling, a fresh one with nearest pixels, so the two are close, not equal.
float PictureDifference(const Texture& a, const Texture& b) {
    double sum = 0.0;
    int count = 0;
    // Rows count from the bottom: 855 is 960 for the middle, plus 270, less half the height, 375.
    // Steps of 3 both ways compare 250 x 334 = 83,500 pixels, about a ninth of the picture.
    for (int y = kPictureBottom; y < kPictureBottom + kPictureHeight; y += 3) {
        for (int x = kPictureLeft; x < kPictureLeft + kPictureWidth; x += 3) {
            const Color p = a.GetPixel(x, y);
            const Color q = b.GetPixel(x, y);
            sum += std::abs(p.r - q.r) + std::abs(p.g - q.g) + std::abs(p.b - q.b);
            // Three channels went into the sum, so the result is a mean per channel on the 0 to 1
            // scale.
            count += 3;
        }
    }
    return static_cast<float>(sum / count);
}

TEST(ColoringRun, ColoursAPictureGoesHomeAndFindsItAgainNextTime) {
    testsupport::TempDir dir;
    const fs::path data = dir.Path() / "data";
    const testsupport::GameRun first = RunScript("coloring_first_visit.script", data, dir.Path() / "first");
    ASSERT_EQ(first.exitCode, 0) << first.output;

    const Texture artwork = testsupport::ReadPngFile(data / "texture0_0.png");
    ASSERT_EQ(artwork.GetWidth(), 2000);
    const Color face = At(artwork, 0.5f, 0.4f);
    EXPECT_NEAR(face.r, 0.93f, 0.01f);
    EXPECT_NEAR(face.g, 0.17f, 0.01f);
    const Color belly = At(artwork, 0.5f, 0.69f);
    // Glitter and pencil have a random grain, so these places are checked by which channel is
    // stronger, not by an exact colour as the face is.
    EXPECT_GT(belly.b, belly.r) << "glitter blue";
    const Color background = At(artwork, 0.1f, 0.1f);
    EXPECT_GT(background.g, background.b) << "pencil green";
    EXPECT_LT(background.r, 0.9f);

    // The thumbnail is 210 pixels wide against the artwork's 2000, so the same face colour gets a
    // wider tolerance, 0.05 instead of 0.01.
    const Texture thumb = testsupport::ReadPngFile(data / "thumb0_0.png");
    ASSERT_EQ(thumb.GetWidth(), 210);
    EXPECT_NEAR(At(thumb, 0.5f, 0.4f).r, 0.93f, 0.05f);
    EXPECT_NEAR(At(thumb, 0.5f, 0.4f).g, 0.17f, 0.05f);

    // Same data folder, other screenshot folder: the second run has only the saved files to show
    // the picture from.
    const testsupport::GameRun second =
        RunScript("coloring_second_visit.script", data, dir.Path() / "second");
    ASSERT_EQ(second.exitCode, 0) << second.output;
    const Texture coloured = testsupport::ReadPngFile(dir.Path() / "first" / "coloured.png");
    const Texture reopened = testsupport::ReadPngFile(dir.Path() / "second" / "reopened.png");
    // The face again, now on the screen: x is 40 + 500 = 540 and y is 855 + 450 = 1305. Six tenths
    // up from the bottom is the 0.4 from the top used above.
    const Color shownFace =
        reopened.GetPixel(kPictureLeft + kPictureWidth / 2, kPictureBottom + kPictureHeight * 6 / 10);
    EXPECT_NEAR(shownFace.r, 0.93f, 0.02f);
    EXPECT_NEAR(shownFace.g, 0.17f, 0.02f);
    EXPECT_LT(PictureDifference(coloured, reopened), 0.02f);
}

// Binary mode keeps the bytes as they are on disk. A file that cannot be opened gives an empty
// vector, not an error.
std::vector<char> ReadBytes(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

TEST(ColoringRun, AScreenshotFolderThatCannotBeMadeStopsTheRunWhichStillSavesThePicture) {
    testsupport::TempDir dir;
    // No folder can be made below a plain file, whoever runs the test, which permissions alone
    // would not ensure.
    dir.Write("in-the-way", "a file where the screenshot folder's parent should be");
    // The shot is the fourth line, the number the error message must name, and it comes after the
    // tap, so there is a coloured picture to save when the run stops.
    dir.Write("tap.script", "wait 0.2\ntap @Picture 0.5 0.4\nwait 0.1\nshot coloured\n");
    const fs::path data = dir.Path() / "data";
    const testsupport::GameRun run = testsupport::RunHeadlessGame(
        "--scene Game --script " + (dir.Path() / "tap.script").string() + " --data-dir " + data.string() +
        " --screenshot-dir " + (dir.Path() / "in-the-way" / "x").string());
    EXPECT_EQ(run.exitCode, 1) << run.output;
    EXPECT_NE(run.output.find("script line 4: cannot make the screenshot folder"), std::string::npos)
        << run.output;
    const Texture artwork = testsupport::ReadPngFile(data / "texture0_0.png");
    EXPECT_NEAR(At(artwork, 0.5f, 0.4f).r, 0.93f, 0.01f) << "the tapped face, saved at the pause";
}

// Without limits, parsing either needs gigabytes; the game would stop at every start and never again play.
TEST(ColoringRun, AnOversizedOrOverNestedSaveIsKeptAsideAndTheGameStarts) {
    // Each save breaks one limit: 50 << 20 is 52,428,800 brackets, far above 4 MiB, while 100
    // brackets are tiny but nest 100 deep, above 64.
    const std::pair<std::string, const char*> cases[] = {{std::string(50 << 20, '['), "larger than 4 MiB"},
                                                         {std::string(100, '['), "nested deeper than 64"}};
    for (const auto& [save, reason] : cases) {
        testsupport::TempDir dir;
        const fs::path data = dir.Path() / "data";
        // The game has not run yet, so the folder must be made here or the save could not be
        // written.
        fs::create_directories(data);
        std::ofstream(data / "coloring.txt") << save;
        const testsupport::GameRun run =
            testsupport::RunHeadlessGame("--frames 3 --data-dir " + data.string());
        EXPECT_EQ(run.exitCode, 0) << run.output;
        EXPECT_NE(run.output.find("coloring.txt\" is unreadable (" + std::string(reason)), std::string::npos)
            << run.output;
        bool keptAside = false;
        for (const fs::path& file : testsupport::FilesIn(data)) {
            // The file's name goes on after this prefix, so only its start is compared. The equal
            // size shows that the save was kept whole and not cut at the limit.
            keptAside = keptAside || (file.filename().string().starts_with("coloring.txt.unreadable-") &&
                                      fs::file_size(file) == save.size());
        }
        EXPECT_TRUE(keptAside) << run.output;
    }
}

// Glitter and pencil draw their grain from the run's generators: with a seed, a run repeats to the byte.
TEST(ColoringRun, TheSameSeedPaintsTheSamePicture) {
    testsupport::TempDir dir;
    std::vector<std::vector<char>> artworks;
    for (const char* seed : {"7", "7", "8"}) {
        // The number of artworks read so far names the folder: data0, data1, data2. Starting
        // without a saved picture matters, since a run that reopened the previous artwork would
        // paint over it.
        const fs::path data = dir.Path() / ("data" + std::to_string(artworks.size()));
        const testsupport::GameRun run = testsupport::RunHeadlessGame(
            std::string("--seed ") + seed + " --scene Game --script " +
            (fs::path(MIRABECK_E2E_DIR) / "coloring_first_visit.script").string() + " --data-dir " +
            data.string() + " --screenshot-dir " + (dir.Path() / "shots").string());
        ASSERT_EQ(run.exitCode, 0) << run.output;
        artworks.push_back(ReadBytes(data / "texture0_0.png"));
    }
    EXPECT_EQ(artworks[0], artworks[1]);
    // Shows that the seed reaches the grain. It also guards the check above, because three
    // unreadable files would all compare equal and fail here.
    EXPECT_NE(artworks[0], artworks[2]);
}

} // namespace
