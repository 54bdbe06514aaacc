/*
 * Plays the shipped colouring scene in process, by taps on node paths, and checks what follows:
 * sounds, scene changes, saved files, ad requests and error lines. A test first builds its assets
 * folder, altering it if it needs a gap in the scene, then makes a GameRun on it and reads the
 * run's nodes and services. Pictures are written off the frame, so a check that one was saved
 * pauses the runtime first, which waits for the write. The fixture's data folder outlives the runs
 * made in the test bodies.
 */
#include "audio/sfx_manager.hpp"
#include "coloring/coloring_persister.hpp"
#include "coloring/game/coloring_object.hpp"
#include "coloring/game/coloring_ui_controller.hpp"
#include "coloring_fixture.hpp"
#include "core/game_persisters.hpp"
#include "core/vantor_engine.hpp"
#include "platform/core/log.hpp"
#include "platform/core/rect_transform.hpp"
#include "platform/media/sprite.hpp"
#include "platform/media/texture.hpp"
#include "platform/scene/scene.hpp"
#include "platform/services/ad_mediation.hpp"
#include "platform/ui/image.hpp"
#include "testing/log_lines.hpp"

#include <algorithm>
#include <fstream>
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

namespace {

using gametest::GameAssets;
using gametest::GameRun;
using platform::Vector2;

constexpr const char* kPicture = "Canvas/Main/FrameView/FrameMask/Frame/Picture";

// Each step is dereferenced unchecked, so call this only while a run has the engine up; the
// watcher does so from inside a frame.
Mirabeck::Coloring::ColoringPersister& Progress() {
    return *Vantor::Core::VantorEngine::GetInstance()
                ->GetSystem<Vantor::Serialization::GamePersisters>()
                ->GetPersister<Mirabeck::Coloring::ColoringPersister>();
}

// Notes whether the sticker flag was up in a frame of the colouring scene (the colouring system clears
// it as soon as the sticker scene has loaded).
class StickerFlagWatcher final : public platform::Component {
public:
    std::string_view TypeName() const override { return "StickerFlagWatcher"; }
    explicit StickerFlagWatcher(bool& seen) : m_seen(seen) {}
    // The "or" latches: once the flag has been up, a later frame that finds it cleared cannot undo
    // the sighting, and Progress() is no longer asked.
    void OnUpdate(float) override { m_seen = m_seen || Progress().GetIsToStickerScene(); }

private:
    // Outlives the watcher, which goes with its scene.
    bool& m_seen;
};

// Takes every component of a type out of a scene file's nodes.
void RemoveComponents(nlohmann::json& nodes, const std::string& type) {
    for (nlohmann::json& node : nodes) {
        if (node.contains("components")) {
            nlohmann::json& components = node["components"];
            // remove_if moves the kept components to the front and erase cuts off the rest. A
            // component without a "type" reads as the empty string, so it stays unless that is the
            // type asked for.
            components.erase(
                std::remove_if(components.begin(), components.end(),
                               [&type](const nlohmann::json& c) { return c.value("type", "") == type; }),
                components.end());
        }
        // Works on references all the way down, so nested nodes change in the caller's JSON.
        if (node.contains("children")) {
            RemoveComponents(node["children"], type);
        }
    }
}

// Counts exact matches only; the int result compares with plain literals without a signed/unsigned
// mismatch.
int Count(const std::vector<std::string>& requests, const std::string& request) {
    return static_cast<int>(std::count(requests.begin(), requests.end(), request));
}

// Holds only the data folder. Each test makes its own GameRun, so it can choose the assets and the
// screen first.
class FlowTest : public ::testing::Test {
protected:
    testsupport::TempDir m_data;
    bool Saved(const char* file) { return std::filesystem::exists(m_data.Path() / file); }
};

TEST_F(FlowTest, ButtonsPopSpringBackAndActOnlyOnceSprungBack) {
    GameAssets assets;
    GameRun run(assets, m_data.Path());
    platform::RectTransform& button = run.Node("Canvas/Main/TopBar/Delete").GetRectTransform();
    // Press rather than Tap: it ends after two frames, while the 0.05 s feedback (three frames at
    // 60 per second) is still running, so the next checks see the button part-way.
    run.Press(run.PointOf("Canvas/Main/TopBar/Delete"));
    EXPECT_TRUE(run.Sfx().IsSoundPlaying("pop"));
    EXPECT_LT(button.GetLocalScale().x, 1.0f);
    EXPECT_FALSE(run.Node("Canvas/Popup").IsActiveSelf()) << "the action waits for the feedback";
    // Six frames are 0.1 s, past the feedback. The scale must then be exactly 1, not merely close
    // to it.
    run.Step(gametest::kSpringFrames);
    EXPECT_EQ(button.GetLocalScale().x, 1.0f);
    EXPECT_TRUE(run.Node("Canvas/Popup").IsActiveSelf());
}

TEST_F(FlowTest, HomeSavesEverythingAsksForAnInterstitialAndOpensTheLevelSelect) {
    GameAssets assets;
    GameRun run(assets, m_data.Path());
    // The whole list is compared, so opening the scene may ask for nothing but this.
    EXPECT_EQ(run.Get().GetAdMediation().GetRequests(), (std::vector<std::string>{"hide banner"}));
    run.Tap(run.PointOf(kPicture, 0.5f, 0.4f));
    // Clears away a progress file written before this point, so finding one at the end proves that
    // leaving the scene wrote it. Removing a file that is not there is no error.
    std::filesystem::remove(m_data.Path() / "coloring.txt");

    run.TapNode("Canvas/Main/TopBar/Home");
    EXPECT_EQ(run.Get().GetActiveScene()->GetName(), "LevelSelect");
    EXPECT_EQ(Count(run.Get().GetAdMediation().GetRequests(), "show interstitial"), 1);
    run.Get().SetPaused(true); // the picture is written off the frame; the pause waits for it
    EXPECT_TRUE(Saved("texture0_0.png"));
    EXPECT_TRUE(Saved("thumb0_0.png"));
    EXPECT_TRUE(Saved("coloring.txt"));
}

TEST_F(FlowTest, ToStickerSavesSetsTheFlagAndOpensTheStickerScene) {
    GameAssets assets;
    GameRun run(assets, m_data.Path());
    bool flagSeen = false;
    // The watcher has to sit in the colouring scene and run during the change, because by the time
    // TapNode returns the flag may be down again.
    run.Get().CreateNode("Watcher").AddComponent<StickerFlagWatcher>(flagSeen);
    run.Tap(run.PointOf(kPicture, 0.5f, 0.4f));
    // Weak, so the test itself does not keep the texture alive across the scene change. Had the
    // game let go of it, lock() would give null, which matches no texture the poster could show.
    const std::weak_ptr<platform::Texture> coloured = run.Level().GetColorObject()->GetTexture();
    run.TapNode("Canvas/Main/TopBar/ToSticker");
    EXPECT_EQ(run.Get().GetActiveScene()->GetName(), "Sticker");
    EXPECT_TRUE(flagSeen);
    const auto& poster = run.Get<platform::Image>("Canvas/Main/Poster/Picture").GetSprite();
    ASSERT_NE(poster, nullptr);
    EXPECT_EQ(poster->texture, coloured.lock()) << "the poster shows the coloured texture itself, no copy";
    run.Get().SetPaused(true);
    EXPECT_TRUE(Saved("texture0_0.png"));
    EXPECT_TRUE(Saved("thumb0_0.png"));
    EXPECT_EQ(Count(run.Get().GetAdMediation().GetRequests(), "show interstitial"), 1);
}

// Writing a picture costs a frame's time or more; one the child left as it was is on disk or is the line art.
TEST_F(FlowTest, LeavingAPictureThatWasNotChangedWritesNoPicture) {
    for (const char* button : {"Canvas/Main/TopBar/Home", "Canvas/Main/TopBar/ToSticker"}) {
        SCOPED_TRACE(button);
        // A new folder for each button, in place of the fixture's, so files from the first round
        // cannot affect the second.
        testsupport::TempDir data;
        GameAssets assets;
        GameRun run(assets, data.Path());
        run.TapNode(button);
        EXPECT_FALSE(std::filesystem::exists(data.Path() / "texture0_0.png"));
        EXPECT_FALSE(std::filesystem::exists(data.Path() / "thumb0_0.png"));
        EXPECT_TRUE(std::filesystem::exists(data.Path() / "coloring.txt"));
    }
}

TEST_F(FlowTest, OnceToStickerHasActedEveryButtonIsDead) {
    // With no sticker scene to open the colouring scene stays, and shows the lock.
    GameAssets::Options options;
    // Must be set before GameAssets is built, since the folder is made from the options.
    options.withStickerScene = false;
    GameAssets assets(options);
    GameRun run(assets, m_data.Path());
    run.TapNode("Canvas/Main/TopBar/ToSticker");
    ASSERT_EQ(run.Get().GetActiveScene()->GetName(), "Game");
    auto& ui = run.Get<Mirabeck::Coloring::ColoringUIController>("Canvas/Buttons");
    ASSERT_TRUE(ui.IsLocked());
    for (const char* button : {"Canvas/Main/TopBar/Home", "Canvas/Main/TopBar/Delete",
                               "Canvas/Main/TopBar/Undo", "Canvas/Main/TopBar/ToSticker"}) {
        // The pop of an earlier tap could still be sounding; with the audio stopped, a pop heard
        // after TapNode can only come from this button.
        run.Sfx().StopAllAudio();
        run.TapNode(button);
        EXPECT_FALSE(run.Sfx().IsSoundPlaying("pop")) << button;
        EXPECT_EQ(run.Node(button).GetRectTransform().GetLocalScale().x, 1.0f) << button;
    }
    // Delete was among the buttons tapped, and it opens this popup when it is live.
    EXPECT_FALSE(run.Node("Canvas/Popup").IsActiveSelf());
    EXPECT_EQ(run.Get().GetActiveScene()->GetName(), "Game");
}

// Takes every component of a type out of a shipped scene or template file of the assets.
void RemoveComponents(const GameAssets& assets, const std::string& file, const std::string& type) {
    // Rewrites the file inside the assets folder, so call it before making the GameRun that is to
    // load it.
    const std::filesystem::path path = assets.Path() / file;
    // The stream is a temporary that closes at the end of this statement, so the file is no longer
    // open for reading when it is written below.
    nlohmann::json json = nlohmann::json::parse(std::ifstream(path, std::ios::binary));
    if (json.contains("nodes")) {
        RemoveComponents(json["nodes"], type);
    } else { // a template is one node
        // Wrapped in an array of one, the top node has its own components filtered too, not just
        // those of its children. The array holds a copy, hence the assignment back.
        nlohmann::json top = nlohmann::json::array({json});
        RemoveComponents(top, type);
        json = top[0];
    }
    std::ofstream(path, std::ios::binary) << json.dump();
}

// A shipped file with one kind of component taken out: the scene still plays through its buttons and the
// gap is one error line for each component that misses it.
struct MissingPart {
    const char* file;
    const char* removed;
    // The number of error lines in the whole run, so an unrelated error fails the case as well.
    std::size_t lines;
    // Each error line must start with this and end with linePrefix's partner below; the text
    // between is free, which lets one case cover components on different nodes.
    const char* linePrefix;
    const char* lineSuffix;
};

// Takes the data folder from FlowTest and adds the parameter, so TEST_P can use both.
class MissingPartTest : public FlowTest, public testing::WithParamInterface<MissingPart> {};

TEST_P(MissingPartTest, IsOneLineForEachComponentMissingItAndTheButtonsStillWork) {
    const MissingPart& c = GetParam();
    GameAssets assets;
    RemoveComponents(assets, c.file, c.removed);

    GameRun run(assets, m_data.Path());
    // With ColoringObject removed there is nothing here to colour; the tap, the undo and the pause
    // must still pass without adding error lines.
    run.Tap(run.PointOf(kPicture, 0.5f, 0.4f));
    run.TapNode("Canvas/Main/TopBar/Undo");
    run.Get().SetPaused(true);
    run.Get().SetPaused(false);
    run.TapNode("Canvas/Main/TopBar/Home");
    EXPECT_EQ(run.Get().GetActiveScene()->GetName(), "LevelSelect");
    const std::vector<std::string> errors = testsupport::ErrorLines(run.Get().GetLog());
    EXPECT_EQ(errors.size(), c.lines);
    EXPECT_THAT(errors, testing::Each(testing::AllOf(testing::StartsWith(c.linePrefix),
                                                     testing::EndsWith(c.lineSuffix))));
}

// The audio case expects eight lines, one for each CSound left without its source, such as "CSound
// on '...': missing 'm_audioSource'". The first case expects one, from the level that looks for
// the picture.
INSTANTIATE_TEST_SUITE_P(
    Shipped, MissingPartTest,
    testing::Values(MissingPart{"scenes/Game.json", "ColoringObject", 1, "ColoringLevel on 'Canvas/Main': ",
                                "no ColoringObject below 'Canvas/Main/FrameView/FrameMask/Frame'"},
                    MissingPart{"templates/SystemAudio.json", "AudioSource", 8, "CSound on '",
                                "': missing 'm_audioSource'"}));

TEST_F(FlowTest, TheShippedSceneRunsWithoutErrors) {
    GameAssets assets;
    GameRun run(assets, m_data.Path());
    run.Tap(run.PointOf(kPicture, 0.5f, 0.4f));
    run.TapNode("Canvas/Main/ColorPicker/ButtonNext");
    run.TapNode("Canvas/Main/Style/StyleToggle");
    // Another second of frames, so errors that come after the taps are caught too. Entries below
    // the Error level do not fail the test.
    run.Step(60);
    for (const platform::LogEntry& entry : run.Get().GetLog().Entries()) {
        EXPECT_NE(entry.level, platform::LogLevel::Error) << entry.text;
    }
}

TEST_F(FlowTest, SquarerScreensShowTheContentSmaller) {
    struct Case {
        Vector2 screen;
        float scale;
    };
    GameAssets assets;
    // Width over height is 0.75, 0.5625 and about 0.67. The first and last share the scale 0.8
    // although their shapes differ, so the scale does not simply follow the ratio.
    for (const Case& c : {Case{{1536, 2048}, 0.8f}, Case{{1080, 1920}, 1.0f}, Case{{1200, 1800}, 0.8f}}) {
        // The screen size is fixed when a run is made, so each case needs a new one; the assets
        // and the data folder are shared.
        GameRun run(assets, m_data.Path(), c.screen);
        EXPECT_FLOAT_EQ(run.Node("Canvas/Main").GetRectTransform().GetLocalScale().x, c.scale) << c.screen.x;
    }
}

} // namespace
