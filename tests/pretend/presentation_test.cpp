/*
 * Checks what the child sees and hears in the Presentation scene: star stamps on the sky, the
 * changing weather, the dog's poses, and tweens with their sounds. Taps and sent events go in; the
 * tests then read component state, node flags and the ids the Party probe got. Steps between them
 * stand for time, and a check placed directly after an event or a load shows that the effect needs
 * no frame. Where a pose or a weather must last, the test saves through the controller before it
 * loads the scene again.
 */
#include "audio/audio_system.hpp"
#include "audio/sfx_manager.hpp"
#include "core/vantor_engine.hpp"
#include "event_probe.hpp"
#include "platform/core/node.hpp"
#include "platform/core/rect_transform.hpp"
#include "platform/ui/image.hpp"
#include "play_input.hpp"
#include "pretend/behaviours/presentation/ptd_renderer.hpp"
#include "pretend/behaviours/selection/ptd_arrayable.hpp"
#include "pretend/core/objects/ptd_object.hpp"
#include "pretend/core/scene/ptd_game_controller.hpp"
#include "pretend_rig.hpp"
#include "util/image_extensions.hpp"

#include <algorithm>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace Vantor::Pretend::Testing {
namespace {

using Strings = std::vector<std::string>;

// Looked up on every call, so after a reload it gives the component of the new scene and not a
// stale one.
PtdRenderer& Renderer(PretendRig& rig) {
    return *rig.Node("Canvas/Main/Sky").GetComponent<PtdRenderer>();
}

// Points of the sky band away from the weather.
platform::Vector2 SkyPoint(PretendRig& rig, int i) {
    // Forty points, 15 units apart from x = -450 to 135; i = 40 starts again at the first, so long
    // runs stamp the same places repeatedly.
    return ScreenPoint(rig.Node("Canvas/Main/Sky"), {-450.0f + static_cast<float>(i % 40) * 15.0f, -60.0f});
}

// Counts the copies, hidden ones included; the template has another name and is left out.
int NamedStamps(PretendRig& rig) {
    const platform::Node& sky = rig.Node("Canvas/Main/Sky");
    int count = 0;
    for (std::size_t i = 0; i < sky.GetChildCount(); ++i) {
        count += sky.GetChild(i).GetName() == "renderer" ? 1 : 0;
    }
    return count;
}

// The stamps the child sees: the template and its copies that are shown.
int ShownStamps(PretendRig& rig) {
    const platform::Node& sky = rig.Node("Canvas/Main/Sky");
    int count = 0;
    for (std::size_t i = 0; i < sky.GetChildCount(); ++i) {
        const platform::Node& child = sky.GetChild(i);
        // The sky has other children too, such as Weather, so the name decides what is a stamp.
        const bool stamp = child.GetName() == "renderer" || child.GetName() == "StarStamp";
        count += stamp && child.IsActiveSelf() ? 1 : 0;
    }
    return count;
}

std::string WeatherSprite(PretendRig& rig) {
    return ImageExtensions::SpriteName(*rig.Node("Canvas/Main/Sky/Weather").GetComponent<platform::Image>());
}

TEST(Renderer, StampsWhereTappedClearsOnAWeatherChangeAndReusesItsStamps) {
    PretendRig rig;
    rig.Load("Presentation");
    for (int i = 0; i < 5; ++i) {
        Tap(rig.Runtime(), SkyPoint(rig, i));
    }
    EXPECT_EQ(Renderer(rig).GetShownCount(), 5u);
    EXPECT_EQ(ShownStamps(rig), 5);
    EXPECT_EQ(NamedStamps(rig), 4) << "the template is the first stamp";
    EXPECT_EQ(Got("Party"), Strings(5, "star_stamped"));
    // Takes the last child for the fifth stamp, which relies on new copies being added at the end.
    const platform::Vector2 last = rig.Node("Canvas/Main/Sky")
                                       .GetChild(rig.Node("Canvas/Main/Sky").GetChildCount() - 1)
                                       .GetRectTransform()
                                       .GetPosition();
    EXPECT_NEAR(last.x, SkyPoint(rig, 4).x, 0.01f);
    EXPECT_NEAR(last.y, SkyPoint(rig, 4).y, 0.01f);

    Send(rig, "Canvas/Main/Sky/Weather", "sky_2");
    EXPECT_EQ(Renderer(rig).GetShownCount(), 0u);
    EXPECT_EQ(ShownStamps(rig), 0) << "the clear sky hides the stamps themselves";
    for (int i = 0; i < 5; ++i) {
        Tap(rig.Runtime(), SkyPoint(rig, i));
    }
    // Hidden stamps are still in this count: 5 after ten taps means the second round made none.
    EXPECT_EQ(Renderer(rig).GetStampCount(), 5u) << "hidden stamps are used again";
    EXPECT_EQ(NamedStamps(rig), 4) << "and no new one is made";
    EXPECT_EQ(ShownStamps(rig), 5);
}

TEST(Renderer, ALongPlayStaysAtTheCapByMovingTheOldestStamp) {
    PretendRig rig;
    rig.Load("Presentation");
    // The taps must outnumber kDefaultMaxStamps; with a cap above 500 the counts below would stop
    // at 500 and fail.
    for (int i = 0; i < 500; ++i) {
        Tap(rig.Runtime(), SkyPoint(rig, i));
    }
    EXPECT_EQ(Renderer(rig).GetStampCount(), static_cast<std::size_t>(PtdRenderer::kDefaultMaxStamps));
    EXPECT_EQ(Renderer(rig).GetShownCount(), static_cast<std::size_t>(PtdRenderer::kDefaultMaxStamps));
    // A tap that only moves an old stamp still reports.
    EXPECT_EQ(Count(Got("Party"), "star_stamped"), 500);
}

TEST(Tappable, RefusesTapsForAWhileAfterEachAcceptedOne) {
    PretendRig rig;
    rig.Load("Presentation");
    const platform::Vector2 sun = ScreenPoint(rig.Node("Canvas/Main/Sky/Weather"));
    Tap(rig.Runtime(), sun);
    rig.Step(16);
    Tap(rig.Runtime(), sun);
    EXPECT_EQ(Got("Party").size(), 1u) << "0.3 s later: refused";
    // A tap takes two frames, so the third one starts 2 + 16 + 2 + 36 = 56 frames after the first,
    // but only 38 after the refused one.
    rig.Step(36);
    Tap(rig.Runtime(), sun);
    EXPECT_EQ(Got("Party").size(), 2u) << "0.9 s after the first: accepted";
}

TEST(Weather, TheChosenWeatherFlipsThroughItsRowAndComesBackAfterAReload) {
    PretendRig rig;
    rig.Load("Presentation");
    Tap(rig.Runtime(), ScreenPoint(rig.Node("Canvas/Main/Sky/Weather")));
    // Which weather comes up is not fixed here, so the test takes it from the report and compares
    // everything later with it.
    const std::string chosen = Got("Party").at(0);
    const std::string key = rig.Node("Canvas/Main/Sky/Weather").GetComponent<PtdArrayable>()->GetKey();
    EXPECT_EQ(key, chosen);
    const std::string shown = WeatherSprite(rig);
    EXPECT_TRUE(shown.ends_with("_1")) << shown;

    Send(rig, "Canvas/Main/Party", "weather_flip");
    rig.Step(30);
    EXPECT_FALSE(rig.Node("Canvas/Main/Sky/Weather").GetComponent<PtdArrayable>()->IsAnimating());
    // Swaps the last character only: a name ending in "_1" must now end in "_3".
    EXPECT_EQ(WeatherSprite(rig), shown.substr(0, shown.size() - 1) + "3")
        << "the flip-through ends on the last";

    rig.Controller().Save();
    rig.Load("Presentation");
    EXPECT_EQ(rig.Node("Canvas/Main/Sky/Weather").GetComponent<PtdArrayable>()->GetKey(), key);
    // Saved while the third picture was showing, yet the first is back: the chosen row is
    // restored, not the place within it.
    EXPECT_EQ(WeatherSprite(rig), shown);
}

// The head's turn relative to its parent, in degrees.
float HeadTurn(PretendRig& rig) {
    return rig.Node("Canvas/Main/Dog/Head").GetRectTransform().GetLocalEulerAngles().z;
}

TEST(AudioVisual, TheDogKeepsItsPoseAcrossAReloadAndItsTailKeepsWagging) {
    PretendRig rig;
    rig.Load("Presentation");
    EXPECT_TRUE(rig.Object("Canvas/Main/Dog").GetTweener().IsTweenPlaying("tw_tail"));
    Tap(rig.Runtime(), ScreenPoint(rig.Node("Canvas/Main/Dog")));
    rig.Step(30);
    EXPECT_NEAR(HeadTurn(rig), 20.0f, 0.01f);
    EXPECT_EQ(Got("Party"), Strings{"dog_posed"});

    rig.Controller().Save();
    rig.Load("Presentation");
    // Read before any step, so a pose that had to be tweened in again would fail here.
    EXPECT_NEAR(HeadTurn(rig), 20.0f, 0.01f) << "the begging pose at once";
    EXPECT_TRUE(rig.Object("Canvas/Main/Dog").GetTweener().IsTweenPlaying("tw_tail"));
    // The journal outlives the reload, so the one entry is still that of the first tap.
    EXPECT_EQ(Got("Party"), Strings{"dog_posed"}) << "the restored pose reports nothing";
    Tap(rig.Runtime(), ScreenPoint(rig.Node("Canvas/Main/Dog")));
    rig.Step(30);
    // Had the place in the cycle been lost, this tap would beg again and leave the head at 20.
    EXPECT_NEAR(HeadTurn(rig), 0.0f, 0.01f) << "the saved tap position continues the cycle: sit";
}

// Goes through the engine's global instance, not the rig, and checks no pointer on the way, so the
// engine must be running with its audio system.
Audio::SfxManager& Sfx() {
    return *Core::VantorEngine::GetInstance()
                ->GetSystem<Audio::AudioSystem>()
                ->GetManager<Audio::SfxManager>();
}

TEST(Visual, APlayingTweenIsLeftAloneAndTheGroupReportsWhenItsOwnTweensEnd) {
    PretendRig rig;
    rig.Load("Presentation");
    Send(rig, "Canvas/Main/Party", "pulse");
    // The photo starts a flash while the pulse already runs on the same object. After 16 frames
    // only the flash has ended, so its group did not wait for the pulse, which reports for itself
    // by frame 36.
    Send(rig, "Canvas/Main/Party", "ev_photo");
    rig.Step();
    EXPECT_TRUE(Sfx().IsSoundPlaying("pop")) << "the flash's sound";
    rig.Step(15);
    EXPECT_EQ(Got("Party"), Strings{"flash_done"}) << "the flash alone was started, and it is over";
    EXPECT_TRUE(rig.Object("Canvas/Main/Flash").GetTweener().IsTweenPlaying("tw_pulse"));
    rig.Step(20);
    EXPECT_EQ(Got("Party"), (Strings{"flash_done", "pulse_done"}));
}

TEST(Visual, StoppingTwoTweensReportsTwiceAtOnce) {
    PretendRig rig;
    rig.Load("Presentation");
    Send(rig, "Canvas/Main/Party", "ev_photo");
    // No pulse was sent here, so the photo started both tweens itself. Stopping them gives one
    // report each, within the call and without a step.
    Send(rig, "Canvas/Main/Party", "flash_stop");
    EXPECT_EQ(Got("Party"), Strings(2, "flash_stopped"));
    EXPECT_FALSE(rig.Object("Canvas/Main/Flash").GetTweener().IsTweenPlaying("tw_flash"));
    EXPECT_FALSE(rig.Object("Canvas/Main/Flash").GetTweener().IsTweenPlaying("tw_pulse"));
}

TEST(AudioVisual, WithoutATweenNamePlaysItsSoundsAndNeverReportsDone) {
    PretendRig rig;
    rig.Load("Presentation");
    Send(rig, "Canvas/Main/Party", "bark");
    rig.Step();
    EXPECT_TRUE(Sfx().IsSoundPlaying("toggle"));
    // A full second passes, so a late done report would still be caught.
    rig.Step(60);
    EXPECT_EQ(Got("Party"), Strings{});
}

} // namespace
} // namespace Vantor::Pretend::Testing
