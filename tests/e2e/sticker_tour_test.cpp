// The shipped sticker scene played end to end by the built game: a tour of its play, a second visit that
// finds everything where it was left, and a long random play that stays well.
#include "platform/io/files.hpp"
#include "platform/media/png.hpp"
#include "testing/game_process.hpp"
#include "testing/test_runtime.hpp"
#include "testing/tree_dump.hpp"

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <map>
#include <nlohmann/json.hpp>
#include <random>
#include <sstream>
#include <string>

namespace {

namespace fs = std::filesystem;
using nlohmann::json;

json ReadJson(const fs::path& path) {
    std::ifstream in(path);
    return json::parse(in);
}

testsupport::TreeDump ReadDump(const fs::path& file) {
    testsupport::TreeDump dump;
    EXPECT_TRUE(testsupport::ReadTreeDump(file, dump)) << file;
    return dump;
}

// The pairs of one saved object of the sticker scene.
std::map<std::string, std::string> Record(const json& saves, const std::string& id) {
    std::map<std::string, std::string> pairs;
    for (const json& scene : saves["m_sceneData"]) {
        for (const json& object : scene["m_saveables"]) {
            if (object["id"] == id) {
                for (const json& kv : object["kv"]) {
                    pairs[kv["k"]] = kv["v"];
                }
            }
        }
    }
    return pairs;
}

std::string RunSticker(const fs::path& script, const testsupport::TempDir& dir, const std::string& shots) {
    const testsupport::GameRun run = testsupport::RunHeadlessGame(
        "--scene Sticker --fixed-dt 0.0166667 --seed 7 --script " + script.string() + " --data-dir " +
        (dir.Path() / "data").string() + " --screenshot-dir " + (dir.Path() / shots).string() +
        " --pictures-dir " + (dir.Path() / "pictures").string());
    EXPECT_EQ(run.exitCode, 0) << run.output;
    EXPECT_EQ(run.output.find("error"), std::string::npos) << run.output;
    return run.output;
}

TEST(StickerTour, EveryPlaceTakesItsStickerAndTheNextVisitFindsThemThere) {
    testsupport::TempDir dir;
    fs::create_directories(dir.Path() / "pictures");
    RunSticker(fs::path(MIRABECK_E2E_DIR) / "sticker_tour.script", dir, "tour");

    const testsupport::TreeDump tour = ReadDump(dir.Path() / "tour" / "tree.json");
    for (const char* path : {"Canvas/Main/Shelf/Row/Cat", "Canvas/Main/ToyBox/Stack/Bunny",
                             "Canvas/Main/Poster/Picture/Stickers/Duck",
                             "Canvas/Main/Drawer/StickerPanel/Tray/Bear", "Canvas/Main/Basket/Apple1"}) {
        EXPECT_NE(tour.FindPath(path), nullptr) << path;
    }
    const json saves = ReadJson(dir.Path() / "data" / "ptddata.txt");
    EXPECT_EQ(Record(saves, "Cat")["parent"], "Shelf");
    EXPECT_EQ(Record(saves, "Bunny")["collider_area"], "spot_toybox");
    EXPECT_EQ(Record(saves, "Apple1")["parent"], "Basket");
    std::map<std::string, std::string> store;
    for (const json& kv : saves["m_records"]["kv"]) {
        store[kv["k"]] = kv["v"];
    }
    EXPECT_EQ(store["binned"], "1");
    EXPECT_EQ(store["stuck"], "3");
    EXPECT_EQ(std::distance(fs::directory_iterator(dir.Path() / "pictures"), fs::directory_iterator{}), 1);

    testsupport::TempDir scripts;
    scripts.Write("visit.script", "wait 0.5\ndump tree\n");
    RunSticker(scripts.Path() / "visit.script", dir, "again");
    const testsupport::TreeDump again = ReadDump(dir.Path() / "again" / "tree.json");
    for (const char* path : {"Canvas/Main/Shelf/Row/Cat", "Canvas/Main/ToyBox/Stack/Bunny",
                             "Canvas/Main/Poster/Picture/Stickers/Duck", "Canvas/Main/Basket/Apple1"}) {
        const testsupport::DumpedNode* before = tour.FindPath(path);
        const testsupport::DumpedNode* after = again.FindPath(path);
        ASSERT_TRUE(before != nullptr && after != nullptr) << path;
        for (int i = 0; i < 2; ++i) {
            EXPECT_NEAR(after->rect[i], before->rect[i], 1.0f) << path;
        }
    }
    // What the child made without moving it: the bloom, the lit lanterns, the flowers, the star, the stamp
    // and the drawing show again, each where it was.
    const auto shownUnder = [](const testsupport::TreeDump& dump, const std::string& parent,
                               const std::string& name) {
        std::vector<std::vector<float>> rects;
        const testsupport::DumpedNode* node = dump.FindPath(parent);
        for (const testsupport::DumpedNode& child :
             node != nullptr ? node->children : std::vector<testsupport::DumpedNode>{}) {
            if (child.active && child.name.starts_with(name)) {
                rects.push_back(child.rect);
            }
        }
        return rects;
    };
    for (const char* path : {"Canvas/Main/FlowerPot/Seed", "Canvas/Main/FlowerPot/Bud",
                             "Canvas/Main/Lanterns/Lantern1/Glow", "Canvas/Main/Lanterns/Lantern3/Glow"}) {
        const testsupport::DumpedNode* node = again.FindPath(path);
        ASSERT_NE(node, nullptr) << path;
        EXPECT_EQ(node->active, tour.FindPath(path)->active) << path;
    }
    EXPECT_TRUE(tour.FindPath("Canvas/Main/FlowerPot/Bud")->active) << "watered twice";
    EXPECT_TRUE(tour.FindPath("Canvas/Main/Lanterns/Lantern3/Glow")->active);
    for (const auto& [parent, name] :
         std::vector<std::pair<std::string, std::string>>{{"Canvas/Main/FlowerBed/Row", "Flower"},
                                                          {"Canvas/Main/Sky", "StarStamp"},
                                                          {"Canvas/Main/Meadow", "StampTemplate"},
                                                          {"Canvas/Main/Chalkboard/Surface", "Dot"}}) {
        const auto before = shownUnder(tour, parent, name);
        const auto after = shownUnder(again, parent, name);
        EXPECT_FALSE(before.empty()) << parent;
        ASSERT_EQ(after.size(), before.size()) << parent;
        for (std::size_t i = 0; i < before.size(); ++i) {
            EXPECT_NEAR(after[i][0], before[i][0], 1.5f) << parent << " " << i;
            EXPECT_NEAR(after[i][1], before[i][1], 1.5f) << parent << " " << i;
        }
    }
    EXPECT_EQ(Record(saves, "Basket")["text2"], "1");
}

// The tray at the bottom of the screen (y 1720 in screenshot pixels) swiped sideways three times, more than
// its whole length: it stops at its far end, where the last sticker can be pulled out onto the shelf.
TEST(StickerTray, ScrollsToItsFarEndWhereTheStarCanBePulledOntoTheShelf) {
    testsupport::TempDir dir;
    fs::create_directories(dir.Path() / "pictures");
    dir.Write("tray.script", "wait 0.5\n"
                             "drag 1000 1720 100 1720 0.3\nwait 0.3\n"
                             "drag 1000 1720 100 1720 0.3\nwait 0.3\n"
                             "drag 1000 1700 100 1740 0.3\nwait 1\n"
                             "drag @Tray/Star @Shelf/Row 0.4\nwait 1\ndump tree\n");
    RunSticker(dir.Path() / "tray.script", dir, "shots");
    const testsupport::TreeDump dump = ReadDump(dir.Path() / "shots" / "tree.json");
    const testsupport::DumpedNode* tray = dump.FindPath("Canvas/Main/Drawer/StickerPanel/Tray");
    ASSERT_NE(tray, nullptr);
    EXPECT_NEAR(tray->rect[0] + tray->rect[2], 1080.0f, 1.0f) << "the tray's right end meets the screen's";
    EXPECT_NE(dump.FindPath("Canvas/Main/Shelf/Row/Star"), nullptr);
    EXPECT_EQ(Record(ReadJson(dir.Path() / "data" / "ptddata.txt"), "Star")["parent"], "Shelf");
}

// Pulled up a little and let go over the open drawer, the Duck goes back into its tray and shows there.
TEST(StickerTray, AStickerLetGoOverTheOpenDrawerComesBackIntoTheTray) {
    testsupport::TempDir dir;
    fs::create_directories(dir.Path() / "pictures");
    dir.Write("drawer.script", "wait 0.5\ndrag @Tray/Duck @Tray/Duck 0.5 -0.3 0.3\nwait 3\ndump tree\n");
    RunSticker(dir.Path() / "drawer.script", dir, "shots");
    const testsupport::TreeDump dump = ReadDump(dir.Path() / "shots" / "tree.json");
    const testsupport::DumpedNode* duck = dump.FindPath("Canvas/Main/Drawer/StickerPanel/Tray/Duck");
    ASSERT_NE(duck, nullptr) << "the Duck is back in the tray";
    EXPECT_TRUE(duck->active);
    EXPECT_NEAR(duck->rect[2], 200.0f, 1.0f) << "at full size";
}

// A sticker let go high in the sky and one let go far past the screen's left edge, where it has a long way
// to slide back, the scene paused at once: the next run finds each where it comes to rest, the first on the
// floor where a full fall puts it and the second wholly on the screen.
TEST(StickerSave, WhatIsStillFallingOrOffTheScreenIsSavedAtRestOnTheScreen) {
    const char* drops = "wait 0.5\ndrag @Tray/Duck 540 1000 0.2\nwait 1.5\n"
                        "drag @Tray/Cat 300 300 0.2\ndrag @Layer/Duck -600 1000 0.2\n";
    testsupport::TempDir landed;
    fs::create_directories(landed.Path() / "pictures");
    landed.Write("landed.script", std::string(drops) + "wait 4\ndump tree\n");
    RunSticker(landed.Path() / "landed.script", landed, "shots");
    const testsupport::TreeDump settled = ReadDump(landed.Path() / "shots" / "tree.json");
    const testsupport::DumpedNode* rest = settled.FindName("Cat");
    const testsupport::DumpedNode* duckRest = settled.FindName("Duck");
    ASSERT_TRUE(rest != nullptr && duckRest != nullptr);

    testsupport::TempDir dir;
    fs::create_directories(dir.Path() / "pictures");
    dir.Write("paused.script", std::string(drops) + "pause\n");
    dir.Write("visit.script", "wait 0.1\ndump tree\n");
    RunSticker(dir.Path() / "paused.script", dir, "paused");
    RunSticker(dir.Path() / "visit.script", dir, "shots");
    const testsupport::TreeDump dump = ReadDump(dir.Path() / "shots" / "tree.json");
    const testsupport::DumpedNode* cat = dump.FindName("Cat");
    const testsupport::DumpedNode* duck = dump.FindName("Duck");
    ASSERT_TRUE(cat != nullptr && duck != nullptr);
    EXPECT_NEAR(cat->rect[0], rest->rect[0], 2.0f);
    EXPECT_NEAR(cat->rect[1], rest->rect[1], 2.0f) << "the Cat rests on the floor, not in the sky";
    EXPECT_NEAR(duck->rect[1], duckRest->rect[1], 2.0f);
    EXPECT_GE(duck->rect[0], 0.0f);
    EXPECT_LE(duck->rect[0] + duck->rect[2], 1080.0f);
}

// Photos count towards the rate prompt but never open it: the third one would otherwise hold it.
TEST(StickerCamera, ThreePhotosLeaveThreePicturesAndNoPrompt) {
    testsupport::TempDir dir;
    fs::create_directories(dir.Path() / "pictures");
    dir.Write("photos.script", "wait 0.5\ntap @Camera\nwait 2.2\ntap @Camera\nwait 2.2\ntap @Camera\n"
                               "wait 1\ndump tree\n");
    RunSticker(dir.Path() / "photos.script", dir, "shots");
    EXPECT_EQ(std::distance(fs::directory_iterator(dir.Path() / "pictures"), fs::directory_iterator{}), 3);
    const testsupport::TreeDump dump = ReadDump(dir.Path() / "shots" / "tree.json");
    const testsupport::DumpedNode* prompt = dump.FindPath("Engine/RateGameManager/View");
    ASSERT_NE(prompt, nullptr);
    EXPECT_FALSE(prompt->active);
}

// On a landscape screen the photo holds the scene alone, not the empty bars beside it.
TEST(StickerCamera, ALandscapePhotoHoldsTheSceneWithoutTheBars) {
    testsupport::TempDir dir;
    fs::create_directories(dir.Path() / "pictures");
    dir.Write("photo.script", "wait 0.5\ntap @Camera\nwait 1\ndump tree\n");
    const testsupport::GameRun run = testsupport::RunHeadlessGame(
        "--scene Sticker --screen 1920x1080 --script " + (dir.Path() / "photo.script").string() +
        " --data-dir " + (dir.Path() / "data").string() + " --screenshot-dir " +
        (dir.Path() / "shots").string() + " --pictures-dir " + (dir.Path() / "pictures").string());
    ASSERT_EQ(run.exitCode, 0) << run.output;
    const fs::directory_iterator photos(dir.Path() / "pictures");
    ASSERT_NE(photos, fs::directory_iterator{});
    const platform::Texture photo =
        platform::DecodePng(
            platform::Files(dir.Path() / "pictures").ReadAllBytes(photos->path().filename().string()).Value())
            .Value();
    const testsupport::TreeDump dump = ReadDump(dir.Path() / "shots" / "tree.json");
    const testsupport::DumpedNode* scene = dump.FindPath("Canvas/Main");
    ASSERT_NE(scene, nullptr);
    EXPECT_EQ(photo.GetHeight(), 1080);
    EXPECT_NEAR(photo.GetWidth(), scene->rect[2], 1.0f);
    EXPECT_LT(photo.GetWidth(), 1920);
}

// The mean colour inside a dumped rectangle of a screenshot (top left origin).
platform::Color MeanColour(const platform::Texture& shot, const std::vector<float>& rect) {
    platform::Color sum{0.0f, 0.0f, 0.0f, 0.0f};
    float count = 0.0f;
    for (int y = static_cast<int>(rect[1]); y < static_cast<int>(rect[1] + rect[3]); ++y) {
        for (int x = static_cast<int>(rect[0]); x < static_cast<int>(rect[0] + rect[2]); ++x) {
            const platform::Color c = shot.GetPixel(x, shot.GetHeight() - 1 - y);
            sum = {sum.r + c.r, sum.g + c.g, sum.b + c.b, 0.0f};
            count += 1.0f;
        }
    }
    return {sum.r / count, sum.g / count, sum.b / count, 1.0f};
}

TEST(StickerDrawer, EachBackdropCardShowsItsOwnPictureInsideThePanel) {
    testsupport::TempDir dir;
    fs::create_directories(dir.Path() / "pictures");
    dir.Write("cards.script", "wait 0.5\ntap @TabBackdrops\nwait 0.5\nshot cards\ndump tree\n");
    RunSticker(dir.Path() / "cards.script", dir, "shots");
    const testsupport::TreeDump dump = ReadDump(dir.Path() / "shots" / "tree.json");
    const platform::Texture shot =
        platform::DecodePng(platform::Files(dir.Path() / "shots").ReadAllBytes("cards.png").Value()).Value();
    const testsupport::DumpedNode* panel = dump.FindPath("Canvas/Main/Drawer/BackdropPanel");
    ASSERT_NE(panel, nullptr);
    std::vector<platform::Color> means;
    for (const char* card : {"bg_beach", "bg_day", "bg_night", "bg_snow"}) {
        const testsupport::DumpedNode* picture =
            dump.FindPath(std::string("Canvas/Main/Drawer/BackdropPanel/BackdropStrip/") + card + "/Picture");
        ASSERT_NE(picture, nullptr) << card;
        EXPECT_GE(picture->rect[1], panel->rect[1]) << card;
        EXPECT_LE(picture->rect[1] + picture->rect[3], panel->rect[1] + panel->rect[3]) << card;
        means.push_back(MeanColour(shot, picture->rect));
    }
    for (std::size_t i = 0; i < means.size(); ++i) {
        for (std::size_t j = i + 1; j < means.size(); ++j) {
            const float apart = std::fabs(means[i].r - means[j].r) + std::fabs(means[i].g - means[j].g) +
                                std::fabs(means[i].b - means[j].b);
            EXPECT_GT(apart, 0.05f) << "cards " << i << " and " << j << " look alike";
        }
    }
}

// A run begun in the sticker scene, then four pictures each followed by a visit here: the rate prompt that
// opens on the fourth arrival is drawn over the scene, not left unseen.
TEST(StickerRate, APromptOpenedInARunBegunHereIsSeen) {
    testsupport::TempDir dir;
    fs::create_directories(dir.Path() / "pictures");
    std::string script = "wait 0.5\nkey Escape\nwait 1.5\n";
    for (int slot = 1; slot <= 4; ++slot) {
        script += "tap @Slot" + std::to_string(slot) + "\nwait 1\ntap @ToSticker\nwait 2\n";
        script += slot < 4 ? "key Escape\nwait 1.5\n" : "shot prompt\ndump tree\n";
    }
    dir.Write("prompt.script", script);
    RunSticker(dir.Path() / "prompt.script", dir, "shots");
    const testsupport::TreeDump dump = ReadDump(dir.Path() / "shots" / "tree.json");
    const testsupport::DumpedNode* panel = dump.FindPath("Engine/RateGameManager/View/Panel");
    ASSERT_TRUE(panel != nullptr && panel->active);
    const platform::Texture shot =
        platform::DecodePng(platform::Files(dir.Path() / "shots").ReadAllBytes("prompt.png").Value()).Value();
    // The panel's white between its question and its buttons.
    const platform::Color seen = MeanColour(shot, {500.0f, 925.0f, 80.0f, 40.0f});
    EXPECT_GT(std::min({seen.r, seen.g, seen.b}), 0.9f) << seen.r << " " << seen.g << " " << seen.b;
}

// Random taps and drags all over the play area (the top bar, which leaves the scene, is left alone).
std::string RandomPlay(int steps) {
    std::mt19937 random(20261225);
    std::uniform_real_distribution<float> x(10.0f, 1070.0f);
    std::uniform_real_distribution<float> y(240.0f, 1910.0f);
    std::ostringstream script;
    for (int i = 0; i < steps; ++i) {
        switch (random() % 4) {
        case 0:
        case 1:
            script << "tap " << x(random) << " " << y(random) << "\n";
            break;
        case 2:
            script << "drag " << x(random) << " " << y(random) << " " << x(random) << " " << y(random)
                   << " 0.1\n";
            break;
        default:
            script << "wait 0.05\n";
        }
    }
    script << "wait 3\ndump tree\n";
    return script.str();
}

TEST(StickerSoak, TwentyThousandRandomStepsEndCleanWithABoundedScene) {
    testsupport::TempDir dir;
    fs::create_directories(dir.Path() / "pictures");
    dir.Write("soak.script", RandomPlay(20000));
    testsupport::TempDir firstDump;
    // The first dump is overwritten by the last; keep the start's count from a short run of the same scene.
    firstDump.Write("start.script", "wait 1\ndump tree\n");
    RunSticker(firstDump.Path() / "start.script", firstDump, "shots");
    const std::size_t atStart = ReadDump(firstDump.Path() / "shots" / "tree.json").CountNodes();
    RunSticker(dir.Path() / "soak.script", dir, "shots");
    const std::size_t atEnd = ReadDump(dir.Path() / "shots" / "tree.json").CountNodes();
    // Stamps, stars and clones are made once or capped; nothing grows with play.
    EXPECT_LE(atEnd, atStart + 200) << atStart << " nodes at the start";
}

} // namespace
