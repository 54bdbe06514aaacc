/*
 * Tries the ways out of the sticker scene and the things that run beside them: the buttons to
 * other scenes, the link behind the grown-up check, the rate prompt and the drifting clouds. A
 * navigation tap saves, plays its sound and asks for its advertisement at once, while the scene
 * changes in the next frame, so those effects are checked before stepping. The remaining tests
 * step frame by frame to see when something opens or moves.
 */
#include "audio/audio_system.hpp"
#include "audio/c_sound.hpp"
#include "audio/sfx_manager.hpp"
#include "coloring/coloring_persister.hpp"
#include "core/vantor_engine.hpp"
#include "monetization/gate/grown_up_gate.hpp"
#include "monetization/rate/rate_game_manager.hpp"
#include "platform/core/node.hpp"
#include "platform/core/rect_transform.hpp"
#include "platform/scene/scene.hpp"
#include "platform/ui/input.hpp"
#include "pretend/core/paths/ptd_movable.hpp"
#include "sticker_visit.hpp"
#include "testing/scene_queries.hpp"

#include <algorithm>
#include <filesystem>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace Vantor::Pretend::Testing {
namespace {

struct NavigationCase {
    const char* button;
    const char* event;
    const char* scene;
    bool interstitial;
    const char* sound; // played on the way, or empty
};

class StickerNavigation : public ::testing::TestWithParam<NavigationCase> {
protected:
    bool SoundIsPlaying(std::string_view clip) {
        auto* audio = Core::VantorEngine::GetInstance()->GetSystem<Audio::AudioSystem>();
        const auto& sounds = audio->GetManager<Audio::SfxManager>()->GetSources();
        return std::any_of(sounds.begin(), sounds.end(), [clip](const Audio::CSound* sound) {
            // A source must be active as well as carry the name, so one that is switched off does
            // not count as playing.
            return sound->GetNode().IsActiveSelf() && sound->GetAudioName() == clip;
        });
    }

    StickerVisit visit;
};

TEST_P(StickerNavigation, AButtonLeavesForItsSceneAfterSavingWithAnInterstitialOnlyOnTheWayBackToPlay) {
    const NavigationCase c = GetParam();
    visit.Arrive(0);
    // Held by reference, so the counter below also sees requests that are added after this line.
    const auto& requests = visit.rig.Runtime().GetAdMediation().GetRequests();
    const auto interstitials = [&] {
        return std::count(requests.begin(), requests.end(), "show interstitial");
    };
    // Only the difference is compared, because the arrival may already have asked for an
    // interstitial.
    const auto before = interstitials();
    // Removes any earlier save, so that finding the file after the tap proves that the tap wrote
    // it.
    std::filesystem::remove(visit.rig.DataDir() / "ptddata.txt");

    visit.Tap(std::string("Canvas/Main/TopBar/") + c.button, c.event);
    EXPECT_EQ(interstitials() - before, c.interstitial ? 1 : 0);
    if (*c.sound != '\0') {
        EXPECT_TRUE(SoundIsPlaying(c.sound));
    }
    EXPECT_TRUE(std::filesystem::exists(visit.rig.DataDir() / "ptddata.txt")) << "saved before leaving";
    visit.rig.Step();
    EXPECT_EQ(visit.rig.Runtime().GetActiveScene()->GetName(), c.scene);
}

// The two Home rows press the same button with different events, so it is the event that decides
// on scene, sound and advertisement.
INSTANTIATE_TEST_SUITE_P(Buttons, StickerNavigation,
                         ::testing::Values(NavigationCase{"Paint", "ev_paint", "Game", true, ""},
                                           NavigationCase{"Home", "ev_home", "LevelSelect", true, "pop"},
                                           NavigationCase{"Home", "ev_menu", "Menu", false, ""}));

TEST(StickerLinks, TheLinkButtonOpensTheGrownUpCheckAndNotTheLink) {
    StickerVisit visit;
    visit.Arrive(0);
    Monetization::GrownUpGate& gate = *visit.Rate().GetGrownUpGate();
    std::vector<std::string> opened;
    // The replacement opener only notes the address and reports success, so a link that got
    // through would show up in the list.
    gate.SetUrlOpener(
        std::make_unique<platform::UrlOpener>(visit.rig.Runtime().GetLog(), [&](const std::string& url) {
            opened.push_back(url);
            return true;
        }));
    const platform::Vector2 at = testsupport::ScreenCentre(visit.rig.Node("Canvas/Main/TopBar/MoreGames"));
    // A real touch is used here instead of a sent event; press and release fall into different
    // frames.
    visit.rig.Runtime().GetInput().PushTouchDown(0, at);
    visit.rig.Step();
    visit.rig.Runtime().GetInput().PushTouchUp(0, at);
    visit.rig.Step(2);
    EXPECT_TRUE(gate.IsOpen());
    EXPECT_TRUE(opened.empty());
    gate.Cancel();
    // Frames are run after the cancel, so a link that was merely held back would have time to
    // open.
    visit.rig.Step(2);
    EXPECT_TRUE(opened.empty()) << "a cancelled check drops the link";
}

TEST(StickerLinks, TheLinkButtonPulsesBetweenItsScaleAndTenPercentMore) {
    StickerVisit visit;
    visit.Arrive(0);
    const platform::RectTransform& button = visit.rig.Node("Canvas/Main/TopBar/MoreGames").GetRectTransform();
    // Both start values lie outside the range of the pulse, so the first frame replaces them.
    float largest = 0.0f;
    float smallest = 2.0f;
    for (int frame = 0; frame < 150; ++frame) {
        visit.rig.Step();
        largest = std::max(largest, button.GetLocalScale().x);
        smallest = std::min(smallest, button.GetLocalScale().x);
    }
    // The scale is sampled once per frame and may miss the exact turning points, hence the
    // tolerances.
    EXPECT_NEAR(largest, 1.1f, 0.01f);
    EXPECT_NEAR(smallest, 1.0f, 0.02f) << "and back again";
}

TEST(StickerRate, TheThirdPhotoAsksForThePromptWhichOpensAtTheThreshold) {
    StickerVisit visit;
    visit.Arrive(0);
    for (int photo = 1; photo <= 3; ++photo) {
        // Also checked before the third photo, so neither the first nor the second can have opened
        // the prompt.
        EXPECT_FALSE(visit.Rate().IsShowing()) << "before photo " << photo;
        visit.Tap("Canvas/Main/TopBar/Camera", "ev_photo");
        visit.rig.Step();
    }
    EXPECT_TRUE(visit.Rate().IsShowing());
}

TEST(StickerRate, AfterEnoughDifferentPicturesThePromptOpensOnArrival) {
    StickerVisit visit;
    // Level 1 comes twice but counts once, so the list reaches three only with level 2. That
    // arrival does not open the prompt yet; the next one finds three pictures, opens it and starts
    // the list again with "5".
    for (int level : {0, 1, 1, 2}) {
        visit.Arrive(level);
        EXPECT_FALSE(visit.Rate().IsShowing()) << "with picture " << level;
    }
    visit.Arrive(5);
    EXPECT_TRUE(visit.Rate().IsShowing()) << "three different pictures have been here";
    EXPECT_EQ(visit.Progress().GetData().SelectedLevels, std::vector<std::string>{"5"})
        << "the count starts again, with the picture of this visit";
}

TEST(StickerClouds, CloudsDriftAlongTheirRouteAndWaitAFrameWhenOneIsAdded) {
    StickerVisit visit;
    visit.Arrive(0);
    platform::Node& clouds = visit.rig.Node("Canvas/Main/Sky/Clouds");
    const platform::RectTransform& cloud = visit.rig.Node("Canvas/Main/Sky/Clouds/Cloud2").GetRectTransform();
    // Lets the movement get under way before the first position is taken.
    visit.rig.Step(2);
    const float x = cloud.GetAnchoredPosition().x;
    visit.rig.Step(10);
    EXPECT_GT(cloud.GetAnchoredPosition().x, x);
    // The route is level here, so only x may change.
    EXPECT_EQ(cloud.GetAnchoredPosition().y, 700.0f);

    // The new child makes the group rebuild its units, which takes up the next frame. Cloud2
    // itself is kept, so the reference to its transform stays usable.
    visit.rig.Runtime().CreateNode("Cloud3", &clouds);
    const platform::Vector2 before = cloud.GetAnchoredPosition();
    visit.rig.Step();
    EXPECT_EQ(cloud.GetAnchoredPosition(), before) << "the units are made again, nothing moves";
    EXPECT_EQ(clouds.GetComponent<PtdMovable>()->GetChildren().size(), 3u);
    visit.rig.Step();
    // The frame after the rebuild moves the cloud on from where it stood.
    EXPECT_GT(cloud.GetAnchoredPosition().x, before.x);
}

} // namespace
} // namespace Vantor::Pretend::Testing
