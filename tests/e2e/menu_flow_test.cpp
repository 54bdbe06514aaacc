/*
 * Plays a script through the built game from launch, then inspects the save files and screenshots
 * it leaves. Colour is measured by counting clearly coloured pixels, in the saved thumbnail and in
 * the same menu page shot before and after painting, so the test needs no exact positions on the
 * page.
 */
#include "platform/io/files.hpp"
#include "platform/media/png.hpp"
#include "platform/media/texture.hpp"
#include "testing/game_process.hpp"
#include "testing/test_runtime.hpp"

#include <algorithm>
#include <filesystem>
#include <gtest/gtest.h>
#include <string>

namespace {

// The shipped game, headless, from launch through a script of tests/e2e.
testsupport::GameRun PlayScript(const char* script, const testsupport::TempDir& dir) {
    const std::filesystem::path source = std::filesystem::path(MIRABECK_E2E_DIR) / script;
    // No scene is named here, so the run begins where the game itself begins.
    return testsupport::RunHeadlessGame("--assets " + testsupport::BuiltAssetsPath().string() +
                                        " --data-dir " + (dir.Path() / "data").string() +
                                        " --screenshot-dir " + (dir.Path() / "shots").string() +
                                        " --script " + source.string());
}

// Pixels whose channels differ clearly: paint, not black line art on white.
int CountColoured(const platform::Texture& texture) {
    int coloured = 0;
    for (const platform::Color& c : texture.GetPixels()) {
        // Black, white and every grey have a spread of 0, so line art and its soft edges do not
        // count, while pure red has a spread of 1.
        const float spread = std::max({c.r, c.g, c.b}) - std::min({c.r, c.g, c.b});
        coloured += spread > 0.3f ? 1 : 0;
    }
    return coloured;
}

TEST(MenuFlow, FromLaunchToAPictureAndBackTheThumbnailShowsTheNewColours) {
    testsupport::TempDir dir;
    const testsupport::GameRun run = PlayScript("menu_flow.script", dir);
    ASSERT_EQ(run.exitCode, 0) << run.output;
    EXPECT_EQ(run.output.find("error: "), std::string::npos) << run.output;

    platform::Files files(dir.Path() / "data");
    // The script must leave all of these; the loop names each one that is missing instead of
    // stopping at the first.
    for (const char* save :
         {"coloring.txt", "ptddata.txt", "ratedata.txt", "texture0_0.png", "thumb0_0.png"}) {
        EXPECT_TRUE(files.Exists(save)) << save;
    }
    const auto thumb = platform::DecodePng(files.ReadAllBytes("thumb0_0.png").Value());
    ASSERT_TRUE(thumb.Ok());
    EXPECT_GT(CountColoured(thumb.Value()), 500) << "both fills reach the saved thumbnail";

    // The level select after the picture shows that thumbnail where page 1 showed the catalogue's.
    platform::Files shots(dir.Path() / "shots");
    const auto before = platform::DecodePng(shots.ReadAllBytes("page-1.png").Value());
    const auto after = platform::DecodePng(shots.ReadAllBytes("back-from-picture.png").Value());
    ASSERT_TRUE(before.Ok() && after.Ok());
    // The page has colours of its own, which count in both shots. Only the rise shows new paint,
    // and it must exceed 500 pixels.
    EXPECT_GT(CountColoured(after.Value()), CountColoured(before.Value()) + 500);
}

} // namespace
