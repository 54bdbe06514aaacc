// The shipped sticker scene's weather: each tap on the sun flips through the frames of a new weather.
#include "app/components.hpp"
#include "platform/core/node.hpp"
#include "platform/scene/scene.hpp"
#include "platform/ui/image.hpp"
#include "play_input.hpp"
#include "testing/test_runtime.hpp"
#include "util/image_extensions.hpp"

#include <gtest/gtest.h>
#include <set>
#include <string>

namespace Vantor::Pretend::Testing {
namespace {

// Eight taps are judged in turn, and each result is compared with the weather shown just before
// that tap, so an earlier weather may come round again.
TEST(StickerWeather, EachTapFlipsThroughANewWeatherAndNeverPicksTheOneShown) {
    testsupport::TestRuntime runtime(testsupport::BuiltAssetsPath());
    app::RegisterGameComponents(runtime->GetRegistry());
    ASSERT_TRUE(runtime->LoadScene("Sticker").Ok());
    runtime.Step(2);
    const platform::Node& weather = *runtime->GetActiveScene()->Find("Canvas/Main/Sky/Weather");
    // Reads the sprite anew at each call, because the image under the same node changes while the
    // weather flips.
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
            // The set keeps whole frame names, so a picture that stands still for all 30 steps
            // counts once and fails, while "rainbow_1" and "rainbow_2" count as two frames of one
            // row.
            shown.insert(frame());
        }
        EXPECT_GE(shown.size(), 2u) << "tap " << tap << ": the frames change within half a second";
        EXPECT_NE(row(frame()), before) << "tap " << tap;
        runtime.Step(30);
    }
}

} // namespace
} // namespace Vantor::Pretend::Testing
