// The shipped sticker scene played: the weather's flip-through, a quick tap on the pump, a party's confetti.
#include "app/components.hpp"
#include "platform/core/node.hpp"
#include "platform/core/rect_transform.hpp"
#include "platform/scene/scene.hpp"
#include "platform/ui/image.hpp"
#include "play_input.hpp"
#include "pretend/core/objects/ptd_object.hpp"
#include "pretend/core/scene/ptd_game_controller.hpp"
#include "testing/test_runtime.hpp"
#include "util/image_extensions.hpp"

#include <algorithm>
#include <gtest/gtest.h>
#include <set>
#include <string>

namespace Vantor::Pretend::Testing {
namespace {

class StickerPlay : public ::testing::Test {
protected:
    StickerPlay() : runtime(testsupport::BuiltAssetsPath()) {
        app::RegisterGameComponents(runtime->GetRegistry());
        EXPECT_TRUE(runtime->LoadScene("Sticker").Ok());
        runtime.Step(2);
    }

    testsupport::TestRuntime runtime;
};

TEST_F(StickerPlay, EachTapOnTheSunFlipsThroughANewWeatherAndNeverPicksTheOneShown) {
    const platform::Node& weather = *runtime->GetActiveScene()->Find("Canvas/Main/Sky/Weather");
    const auto frame = [&weather] {
        return ImageExtensions::SpriteName(*weather.GetComponent<platform::Image>());
    };
    // The rows' names: "sun_1", "rainbow_2", ...
    const auto row = [](const std::string& sprite) { return sprite.substr(0, sprite.find('_')); };
    for (int tap = 0; tap < 8; ++tap) {
        const std::string before = row(frame());
        Tap(runtime.Get(), ScreenPoint(weather));
        std::set<std::string> shown;
        for (int step = 0; step < 30; ++step) {
            runtime.Step(1);
            shown.insert(frame());
        }
        EXPECT_GE(shown.size(), 2u) << "tap " << tap << ": the frames change within half a second";
        EXPECT_NE(row(frame()), before) << "tap " << tap;
        runtime.Step(30);
    }
}

TEST_F(StickerPlay, AQuickTapOnThePumpIsASmallPuff) {
    const platform::Node& pump = *runtime->GetActiveScene()->Find("Canvas/Main/Pump");
    const platform::Node& balloon = *runtime->GetActiveScene()->Find("Canvas/Main/Balloon");
    Tap(runtime.Get(), ScreenPoint(pump));
    float pumpX = 1.0f;
    float balloonX = 1.0f;
    for (int step = 0; step < 20; ++step) {
        runtime.Step(1);
        pumpX = std::max(pumpX, pump.GetRectTransform().GetLocalScale().x);
        balloonX = std::max(balloonX, balloon.GetRectTransform().GetLocalScale().x);
    }
    EXPECT_GT(pumpX, 1.02f) << "the pump squashes";
    EXPECT_GT(balloonX, 1.02f) << "the balloon wobbles";
    runtime.Step(30);
    EXPECT_FLOAT_EQ(pump.GetRectTransform().GetLocalScale().x, 1.0f);
}

TEST_F(StickerPlay, APartyShowsNearlyAllItsConfettiAtOnce) {
    platform::Scene& scene = *runtime->GetActiveScene();
    auto& controller = *scene.Find("Controllers/Game")->GetComponent<PtdGameController>();
    controller.BroadcastEvent(*controller.GetObjects().back(), BaseSenderEv("Bridges", "party_go_test"));
    runtime.Step(180);
    const platform::Node& party = *scene.Find("Canvas/Main/Party");
    const platform::Rect screen{0.0f, 0.0f, runtime->GetScreenSize().x, runtime->GetScreenSize().y};
    int inSight = 0;
    int pieces = 0;
    for (std::size_t i = 0; i < party.GetChildCount(); ++i) {
        const platform::Node& piece = party.GetChild(i);
        if (piece.GetName().starts_with("confetti")) {
            ++pieces;
            const platform::Rect r = piece.GetRectTransform().GetWorldBounds();
            inSight +=
                piece.IsActiveInHierarchy() && screen.Contains({r.x + r.width / 2.0f, r.y + r.height / 2.0f})
                    ? 1
                    : 0;
        }
    }
    EXPECT_EQ(pieces, 40);
    EXPECT_GE(inSight, 32) << "three seconds into the party";
}

} // namespace
} // namespace Vantor::Pretend::Testing
