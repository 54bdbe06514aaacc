/*
 * Drives each code-built tween by hand, without a chainer, and compares what it writes to a node
 * or its UI component after each update. A tween has to be started before UpdateTween moves it,
 * and Start reads the current value of the element. The first update of a step only ends its
 * delay, so progress shows from the second one on. A step whose time is used up exactly still
 * needs one more update to finish, which is why the expected lists repeat their end values.
 */
#include "platform/core/node.hpp"
#include "platform/core/rect_transform.hpp"
#include "platform/ui/canvas_group.hpp"
#include "platform/ui/image.hpp"
#include "platform/ui/text.hpp"
#include "timeline.hpp"
#include "tween/c_tween_color.hpp"
#include "tween/c_tween_fade.hpp"
#include "tween/c_tween_move.hpp"
#include "tween/c_tween_number.hpp"
#include "tween/c_tween_rotation.hpp"
#include "tween/c_tween_scale.hpp"

#include <gtest/gtest.h>

namespace Vantor::Tween {
namespace {

using platform::Vector2;
using Testing::Frame;

std::vector<float> PosOf(const platform::Node& node) {
    const Vector2 p = node.GetRectTransform().GetAnchoredPosition();
    return {p.x, p.y};
}

// A To step to (100, 0) and a By step of (0, 50), 0.5 s each, from (0, 0) at 0.25 s steps: the positions
// of the updates that play forwards through both.
const std::vector<std::vector<float>> kChainedForward{{0, 0},   {50, 0},   {100, 0}, {100, 0},
                                                      {100, 0}, {100, 25}, {100, 50}};

// Marks every position as one where UpdateTween returned true. The list is taken by value so that
// its entries can be moved out.
std::vector<Frame> Playing(std::vector<std::vector<float>> positions) {
    std::vector<Frame> frames;
    for (std::vector<float>& position : positions) {
        frames.push_back({true, std::move(position)});
    }
    return frames;
}

// The By step counts from where the To step ends, so the pair finishes at (100, 50) when it starts
// from (0, 0).
CTweenMove ChainedSteps(platform::Node& node, LoopData loop) {
    return CTweenMove("tw_move", TargetType::RectTransform, node,
                      {MoveData({100, 0}, 0.5f), MoveData({0, 50}, 0.5f, TweenType::By)}, loop);
}

TEST(CTweenMove, StepsChainToAndByFromTheCurrentPosition) {
    platform::Node node("Panel");
    CTweenMove move = ChainedSteps(node, LoopData{});
    move.Start();
    EXPECT_EQ(PosOf(node), (std::vector<float>{0, 0})) << "nothing is applied before the first update";
    std::vector<Frame> expected = Playing(kChainedForward);
    // Seven updates play, the eighth finishes and returns false, and the ninth shows that a
    // finished tween stays put.
    expected.insert(expected.end(), {{false, {100, 50}}, {false, {100, 50}}});
    EXPECT_EQ(Testing::Record(
                  9, [&] { return move.UpdateTween(0.25f); }, [&] { return PosOf(node); }),
              expected);
}

// Turning exchanges every node's own start and end, so the way back retraces both steps: the update that
// finishes the last step turns, and the backward pass mirrors the forward one.
TEST(CTweenMove, YoyoOverTwoChainedStepsRetracesThem) {
    platform::Node node("Panel");
    CTweenMove move = ChainedSteps(node, LoopData(1, Loop::Yoyo));
    move.Start();
    std::vector<Frame> expected = Playing(kChainedForward);
    expected.push_back({true, {100, 50}});
    // Reversed iterators build the way back. With 7 updates forward, 1 that turns, 7 back and 1
    // that finishes at the start, the recording needs 16.
    const std::vector<Frame> back = Playing({kChainedForward.rbegin(), kChainedForward.rend()});
    expected.insert(expected.end(), back.begin(), back.end());
    expected.push_back({false, {0, 0}});
    EXPECT_EQ(Testing::Record(
                  16, [&] { return move.UpdateTween(0.25f); }, [&] { return PosOf(node); }),
              expected);
}

TEST(CTweenMove, PlayReadsTheElementAgainSoByRunsTwiceAsFar) {
    platform::Node node("Panel");
    CTweenMove move("tw_move", TargetType::RectTransform, node, {MoveData({10, 0}, 0.1f, TweenType::By)});
    for (int pass = 0; pass < 2; ++pass) {
        // Each Start takes the present position as the new origin, so the By step goes from 0 to
        // 10 and then from 10 to 20. Every pass takes two updates, since 0.25 s outruns the 0.1 s
        // duration as soon as the delay has ended.
        move.Start();
        while (move.UpdateTween(0.25f)) {
        }
    }
    EXPECT_EQ(PosOf(node), (std::vector<float>{20, 0}));
}

TEST(CTweenMove, WithoutAnIdIsNamedAfterItsNode) {
    platform::Node node("Backdrop");
    // Both duration forms of the move constructor, a fixed time and a range, must fall back to the
    // node's name, and so must the scale tween.
    EXPECT_EQ(CTweenMove(node, {1, 2}, 0.5f).GetTweenId(), "Backdrop");
    EXPECT_EQ(CTweenMove(node, {1, 2}, RangeData(0.2f, 0.4f)).GetTweenId(), "Backdrop");
    EXPECT_EQ(CTweenScale(node, {1, 1}, 0.5f).GetTweenId(), "Backdrop");
}

TEST(CTweenFade, FlipOnStartJumpsToTheOppositeEndFirst) {
    struct Case {
        float from;
        float to;
        float flippedStart;
    };
    // The alpha before the start does not matter once flipped: fading to 0 begins at 1, and fading
    // to 1 begins at 0. The starting alphas 0.3 and 0.7 would show up in the checks if the flip
    // were left out.
    for (const Case c : {Case{0.3f, 0.0f, 1.0f}, Case{0.7f, 1.0f, 0.0f}}) {
        platform::Node node("Pop");
        auto& image = node.AddComponent<platform::Image>();
        image.SetColor({1, 1, 1, c.from});
        CTweenFade fade(node, c.to, 0.5f, TargetType::Image, true);
        fade.Start();
        EXPECT_EQ(image.GetColor().a, c.flippedStart) << "the flip is applied at once";
        fade.UpdateTween(0.25f);
        // This update only ended the delay, so the alpha has not moved yet. The next one is at
        // 0.25 / 0.5, halfway, which is 0.5 in both cases.
        EXPECT_EQ(image.GetColor().a, c.flippedStart);
        fade.UpdateTween(0.25f);
        EXPECT_FLOAT_EQ(image.GetColor().a, (c.flippedStart + c.to) / 2.0f);
    }
}

// Starts above 180 degrees count from below 0, so a To step takes the short way to angles near 0. A By step
// turns by its own angle from there, not by an extra turn.
TEST(CTweenRotation, NormalisesStartsAbove180) {
    struct Case {
        const char* name;
        RotationData step;
        float startRead;
        float endRead;
    };
    const Case cases[] = {
        {"ToZeroFrom350", RotationData(0.0f, 0.5f), -10.0f, 0.0f},
        {"By20From350",
         RotationData(20.0f, TweenData(TweenType::By, Easing::Linear, std::make_shared<TimeData>(0.5f))),
         -10.0f, 10.0f},
    };
    // A start of 350 is read as -10. Going to 0 passes -5 at the halfway check, while turning by
    // 20 passes 0 and ends at 10. Without the shift the first case would pass 175.
    for (const Case& c : cases) {
        platform::Node node("Wheel");
        node.GetRectTransform().SetWorldRotation(350.0f);
        CTweenRotation rotation("spin", TargetType::RectTransform, node, c.step);
        rotation.Start();
        rotation.UpdateTween(0.25f);
        // Both sides are normalised because 350 and -10 are the same angle, and the test should
        // not depend on which of them the transform reports.
        EXPECT_NEAR(platform::NormalizeDegrees(node.GetRectTransform().GetWorldRotation()),
                    platform::NormalizeDegrees(c.startRead), 1e-3f)
            << c.name;
        rotation.UpdateTween(0.25f);
        EXPECT_NEAR(platform::NormalizeDegrees(node.GetRectTransform().GetWorldRotation()),
                    platform::NormalizeDegrees((c.startRead + c.endRead) / 2.0f), 1e-3f)
            << c.name << ": halfway along the short way";
        rotation.FastForward();
        EXPECT_NEAR(platform::NormalizeDegrees(node.GetRectTransform().GetWorldRotation()),
                    platform::NormalizeDegrees(c.endRead), 1e-3f)
            << c.name;
    }
}

TEST(CTween, FastForwardAppliesTheLastEndOnlyWhilePlaying) {
    platform::Node node("Panel");
    CTweenMove move("tw_move", TargetType::RectTransform, node,
                    {MoveData({10, 0}, 1.0f), MoveData({10, 30}, 1.0f)});
    // Before Start there is nothing to finish, so this call must leave the node at (0, 0).
    move.FastForward();
    EXPECT_EQ(PosOf(node), (std::vector<float>{0, 0}));
    move.Start();
    move.UpdateTween(0.25f);
    // The first step is still running here, yet the jump goes to the end of the last step, (10,
    // 30), and not to (10, 0).
    move.FastForward();
    EXPECT_EQ(PosOf(node), (std::vector<float>{10, 30}));
    EXPECT_FALSE(move.IsPlaying());
}

TEST(CTween, PauseFreezesAndResumeContinuesFromTheSameProgress) {
    platform::Node node("Panel");
    CTweenMove move("tw_move", TargetType::RectTransform, node, {MoveData({100, 0}, 1.0f)});
    move.Start();
    move.UpdateTween(0.25f);
    move.UpdateTween(0.25f);
    move.GetTween().Pause();
    for (int i = 0; i < 10; ++i) {
        // A paused tween still reports true, so a loop that runs until UpdateTween returns false
        // would not end while it is paused.
        EXPECT_TRUE(move.UpdateTween(0.25f));
    }
    EXPECT_TRUE(move.IsPlaying());
    EXPECT_EQ(PosOf(node), (std::vector<float>{25, 0}));
    move.GetTween().Resume();
    // The ten paused updates add no time: 0.25 s had been played before them, so this one makes it
    // 0.5 s and 50.
    move.UpdateTween(0.25f);
    EXPECT_EQ(PosOf(node), (std::vector<float>{50, 0}));
}

TEST(CTweenBase, BuilderCallsChainAndAnEndlessYoyoNeverCompletes) {
    platform::Node node("Button");
    int completions = 0;
    CTweenScale pulse(node, {1.2f, 1.2f}, 0.3f);
    // A loop count of -1 means no end. The 500 updates cover 25 s against passes of 0.3 s, so a
    // limit on the number of turns would show up as a false return or a completion.
    pulse.SetLoop(-1, Loop::Yoyo).SetCompleteCallback([&] { ++completions; }).Start();
    for (int i = 0; i < 500; ++i) {
        ASSERT_TRUE(pulse.UpdateTween(0.05f));
    }
    EXPECT_EQ(completions, 0);
    const float scale = node.GetRectTransform().GetLocalScale().x;
    EXPECT_TRUE(scale >= 1.0f && scale <= 1.2f) << scale;
}

// Finishing does not clear the callback. Update 5 moves nothing and still calls it, so an action
// that must happen once has to guard itself.
TEST(CTweenBase, CallbackRunsOnEveryUpdateThatFindsTheTweenFinished) {
    platform::Node node("Button");
    std::vector<int> completedAt;
    int frame = 0;
    CTweenScale touch("tw_touch", node, {1, 1}, 0.05f);
    node.GetRectTransform().SetLocalScale({0.9f, 0.9f, 1});
    touch.SetCompleteCallback([&] { completedAt.push_back(frame); }).Start();
    for (frame = 1; frame <= 5; ++frame) {
        touch.UpdateTween(0.02f);
    }
    // Update 1 ends the delay, updates 2 and 3 interpolate (p = 0.4, 0.8), update 4 finishes.
    EXPECT_EQ(completedAt, (std::vector<int>{4, 5}));
    EXPECT_EQ(node.GetRectTransform().GetLocalScale().XY(), (Vector2{1, 1}));
}

// The callback runs from a copy, so it may drop the tween that calls it or replace itself.
TEST(CTweenBase, CallbackMayDropItsTweenOrReplaceItself) {
    platform::Node node("Button");
    auto dropped = std::make_shared<CTweenScale>("tw_touch", node, Vector2{1, 1}, 0.05f);
    // Resetting the last owner destroys the tween while its own UpdateTween is still running, so
    // that method must not touch members after the callback. The loop condition checks the pointer
    // before it is used again.
    dropped->SetCompleteCallback([&dropped] { dropped.reset(); }).Start();
    for (int i = 0; i < 10 && dropped != nullptr; ++i) {
        dropped->UpdateTween(0.02f);
    }
    EXPECT_EQ(dropped, nullptr);

    std::vector<int> calls;
    CTweenScale replaced("tw_touch", node, Vector2{1, 1}, 0.05f);
    replaced.SetCompleteCallback([&] {
        calls.push_back(1);
        replaced.SetCompleteCallback([&] { calls.push_back(2); });
    });
    replaced.Start();
    for (int i = 0; i < 6; ++i) {
        replaced.UpdateTween(0.02f);
    }
    // Updates 4, 5 and 6 find the tween finished. The first of them runs the old callback to its
    // end, and the replacement takes over from the next update.
    EXPECT_EQ(calls, (std::vector<int>{1, 2, 2}));
}

TEST(CTweenColor, ByStepsAddChannelsWithoutClamping) {
    platform::Node node("Sticker");
    auto& image = node.AddComponent<platform::Image>();
    image.SetColor({0.8f, 0.5f, 0.0f, 1.0f});
    CTweenColor tint("tint", TargetType::Image, node,
                     {ColorData({0.5f, 0.0f, 0.25f, 0.0f},
                                TweenData(TweenType::By, Easing::Linear, std::make_shared<TimeData>(0.5f)))});
    tint.Start();
    tint.FastForward();
    // 0.8 + 0.5 stays at 1.3 although it is above full red. Blue goes from 0 to 0.25, and alpha
    // keeps its 1 because its step is 0.
    EXPECT_FLOAT_EQ(image.GetColor().r, 1.3f);
    EXPECT_FLOAT_EQ(image.GetColor().b, 0.25f);
    EXPECT_FLOAT_EQ(image.GetColor().a, 1.0f);
}

TEST(CTweenNumber, StartsFromItsOwnValueWhateverTheTextShowed) {
    platform::Node node("Score");
    auto& text = node.AddComponent<platform::Text>();
    text.SetText("57");
    CTweenNumber count("count", TargetType::Text, node,
                       NumberData(0, 100, Easing::Linear, std::make_shared<TimeData>(1.0f)));
    count.Start();
    std::vector<std::string> shown;
    // The loop records the updates that return true, and the push after it adds the text left by
    // the finishing update, hence "100" twice. The first entry is "0" and not "57", since the
    // tween brings its own start value.
    while (count.UpdateTween(0.25f)) {
        shown.push_back(text.GetText());
    }
    shown.push_back(text.GetText());
    EXPECT_EQ(shown, (std::vector<std::string>{"0", "25", "50", "75", "100", "100"}));
}

TEST(CTween, WithoutItsElementDoesNothing) {
    platform::Node node("Bare");
    // The node has no component to fade, so Start has to leave the tween stopped instead of
    // failing.
    CTweenFade fade(node, 0.0f, 0.5f);
    fade.Start();
    EXPECT_FALSE(fade.IsPlaying());
    EXPECT_FALSE(fade.UpdateTween(0.25f));
}

} // namespace
} // namespace Vantor::Tween
