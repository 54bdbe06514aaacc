/*
 * Drives the item strips of the Records scene by touch and checks which item is chosen and how far
 * a strip scrolls. The same tests run on two strips, one of stamps and one of backdrops. Positions
 * are given relative to the strip and turned into screen points, and the choice is read from the
 * events that Party has heard.
 */
#include "event_probe.hpp"
#include "platform/core/node.hpp"
#include "platform/core/rect_transform.hpp"
#include "play_input.hpp"
#include "pretend_rig.hpp"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace Vantor::Pretend::Testing {
namespace {

using Strings = std::vector<std::string>;

// The ids cover just the first two items, the ones that LayOut puts within reach of the taps; the
// tests need at least these two.
struct StripCase {
    const char* strip;
    Strings items; // the node of each item, in sprite order
    Strings ids;   // what choosing each sends
};

class SelectionStrip : public ::testing::TestWithParam<StripCase> {
protected:
    void SetUp() override { rig.Load("Records"); }
    platform::Node& Strip() { return rig.Node(std::string("Canvas/Main/Drawer/") + GetParam().strip); }
    platform::Node& Item(std::size_t i) { return rig.Node(Strip().GetPath() + "/" + GetParam().items.at(i)); }
    // The strip leaves the layout to the scene: the first two items 270 units apart, the rest far off.
    void LayOut() {
        // With two items the positions are 0 and 270; any further item goes to 3000, too far away
        // to win a tap.
        for (std::size_t i = 0; i < GetParam().items.size(); ++i) {
            Item(i).GetRectTransform().SetAnchoredPosition(
                {i < 2 ? 270.0f * static_cast<float>(i) : 3000.0f, 0.0f});
        }
    }

    PretendRig rig;
};

TEST_P(SelectionStrip, MakesOneItemPerSpriteOfTheFolder) {
    for (std::size_t i = 0; i < GetParam().items.size(); ++i) {
        EXPECT_TRUE(Item(i).IsActiveSelf()) << GetParam().items[i];
    }
}

TEST_P(SelectionStrip, ATapPicksTheNearestItemWithinReach) {
    LayOut();
    // The tap at 150 lies 150 from the first item and 120 from the second, so the second is
    // picked.
    Tap(rig.Runtime(), ScreenPoint(Strip(), {150.0f, 0.0f}));
    EXPECT_EQ(Got("Party"), Strings{GetParam().ids.at(1)}) << "120 units beat 150";
    // At -250 the nearest item is the first, 250 away and out of reach, so the list of heard
    // events stays as it was.
    Tap(rig.Runtime(), ScreenPoint(Strip(), {-250.0f, 0.0f}));
    EXPECT_EQ(Got("Party"), Strings{GetParam().ids.at(1)}) << "250 units from every item: nothing";
    // 135 is halfway between 0 and 270.
    Tap(rig.Runtime(), ScreenPoint(Strip(), {135.0f, 0.0f}));
    EXPECT_EQ(Got("Party"), (Strings{GetParam().ids.at(1), GetParam().ids.at(0)}))
        << "a tie goes to the first";
}

TEST_P(SelectionStrip, ScrollsWithAFingerAndStopsWithinItsLimits) {
    const platform::Vector2 start = ScreenPoint(Strip(), {0.0f, 0.0f});
    Drag(rig.Runtime(), start, start + platform::Vector2{-150.0f, 0.0f}, 10);
    const float moved = Strip().GetRectTransform().GetAnchoredPosition().x;
    EXPECT_LT(moved, -100.0f);
    // The start is a fixed screen point taken before any scrolling, so this drag begins at the
    // same place although the strip has moved. It pulls far beyond the end, and after 120 frames
    // the strip must rest at its limit of -400.
    Drag(rig.Runtime(), start, start + platform::Vector2{-2000.0f, 0.0f}, 5);
    rig.Step(120);
    EXPECT_FLOAT_EQ(Strip().GetRectTransform().GetAnchoredPosition().x, -400.0f);
    EXPECT_EQ(Got("Party"), Strings{}) << "a swipe picks nothing";
}

// Stamp items are named after the template with a running number, while backdrop items carry the
// very name that they send.
INSTANTIATE_TEST_SUITE_P(Strips, SelectionStrip,
                         ::testing::Values(StripCase{"StampPanel/StampStrip",
                                                     {"StampTemplate", "StampTemplate1", "StampTemplate2",
                                                      "StampTemplate3", "StampTemplate4", "StampTemplate5",
                                                      "StampTemplate6", "StampTemplate7"},
                                                     {"stamp_fish", "stamp_flower"}},
                                           StripCase{"BackdropPanel/BackdropStrip",
                                                     {"bg_beach", "bg_day", "bg_night", "bg_snow"},
                                                     {"bg_beach", "bg_day"}}));

} // namespace
} // namespace Vantor::Pretend::Testing
