/*
 * Checks how app::FindAssets chooses the asset folder from a list of candidates relative to the
 * executable's folder. Each layout is built in a temporary directory of its own, and the result is
 * compared with the folder expected there.
 */
#include "app/asset_folder.hpp"
#include "testing/test_runtime.hpp"

#include <filesystem>
#include <gtest/gtest.h>
#include <vector>

namespace {

namespace fs = std::filesystem;

struct LayoutCase {
    const char* name;
    std::vector<const char*> folders; // made below the root; the executable is in root/bin
    const char* found;                // below the root; "" for none
};

class AssetFolder : public ::testing::TestWithParam<LayoutCase> {};

TEST_P(AssetFolder, IsTheFirstCandidateBesideTheExecutableThatHoldsScenes) {
    testsupport::TempDir root;
    fs::create_directories(root.Path() / "bin");
    for (const char* folder : GetParam().folders) {
        fs::create_directories(root.Path() / folder);
    }
    // Path comparison is lexical, so the result must come back without the "bin/.." part to equal
    // the expected path.
    const fs::path found = app::FindAssets(root.Path() / "bin", {"../share/game", "../assets"});
    // Joining root and "" would give the root with a trailing separator, so "none" needs its own
    // empty path.
    const fs::path expected = *GetParam().found == '\0' ? fs::path{} : root.Path() / GetParam().found;
    EXPECT_EQ(found, expected);
}

INSTANTIATE_TEST_SUITE_P(
    Layouts, AssetFolder,
    ::testing::Values(
        LayoutCase{"Installed", {"share/game/scenes"}, "share/game"},
        LayoutCase{"BuildTree", {"assets/scenes"}, "assets"},
        LayoutCase{"BothTheFirstWins", {"assets/scenes", "share/game/scenes"}, "share/game"},
        LayoutCase{"FolderWithoutScenesIsPassedOver", {"share/game/templates", "assets/scenes"}, "assets"},
        LayoutCase{"None", {"share/other/scenes"}, ""}),
    [](const auto& p) { return std::string(p.param.name); });

TEST(AssetFolder, IsNoneWhenTheExecutablesFolderIsUnknown) {
    testsupport::TempDir root;
    // The candidate is absolute and does hold scenes, so only the empty executable folder can lead
    // to an empty result.
    fs::create_directories(root.Path() / "scenes");
    EXPECT_EQ(app::FindAssets({}, {root.Path()}), fs::path{});
}

} // namespace
