/*
 * Checks how a CTweenChainer starts, advances and stops tweens, with fake tweens where only the
 * bookkeeping matters and real scale and move tweens where values count. Tweens are registered
 * with Add and started by name, or handed straight to PlayOnly. Each start forms a chunk in the
 * chainer's player, and nothing moves until Update is called with a time step.
 */
#include "fake_tween.hpp"
#include "platform/core/node.hpp"
#include "platform/core/rect_transform.hpp"
#include "tween/c_tween_chainer.hpp"
#include "tween/c_tween_move.hpp"
#include "tween/c_tween_scale.hpp"

#include <gtest/gtest.h>

namespace Vantor::Tween {
namespace {

using Testing::FakeTween;

TEST(CTweenChainer, PlayExistingTweenWithNoNamesOrNoIdleMatchReportsFalse) {
    CTweenChainer chainer;
    auto show = std::make_shared<FakeTween>("tw_show", 3);
    chainer.Add(show);
    int callbacks = 0;
    // The refused calls carry a callback and the successful one does not, so a count of 0 at the
    // end shows that a refused start drops its callback.
    EXPECT_FALSE(chainer.PlayExistingTween(std::span<const std::string>{}, [&] { ++callbacks; }));
    EXPECT_FALSE(chainer.PlayExistingTween({"tw_unknown"}, [&] { ++callbacks; }));
    EXPECT_TRUE(chainer.PlayExistingTween({"tw_show"}));
    EXPECT_FALSE(chainer.PlayExistingTween({"tw_show"}, [&] { ++callbacks; }))
        << "a running tween is not restarted";
    while (chainer.Update(0.1f)) {
    }
    EXPECT_EQ(callbacks, 0);
    EXPECT_EQ(show->plays, 1);
    EXPECT_EQ(chainer.GetPlayer().GetCount(), 0);
}

TEST(CTweenChainer, NamesDifferingInCaseStartTogetherAndCallBackOnce) {
    CTweenChainer chainer;
    auto lower = std::make_shared<FakeTween>("tw_show", 3);
    auto mixed = std::make_shared<FakeTween>("Tw_Show", 6);
    chainer.Add(lower).Add(mixed).Add(std::make_shared<FakeTween>("tw_show_more", 2));
    std::vector<int> calledAt;
    int frame = 0;
    // The lambda captures frame by reference, so it records the update in which it ran. Both
    // tweens share one chunk, which ends with the longer one: 3 and 6 updates give a single call
    // at 6.
    ASSERT_TRUE(chainer.PlayExistingTween({"TW_SHOW"}, [&] { calledAt.push_back(frame); }));
    EXPECT_EQ(chainer.GetPlayer().GetCount(), 1);
    EXPECT_TRUE(lower->IsPlaying() && mixed->IsPlaying());
    EXPECT_TRUE(chainer.IsTweenPlaying("tW_sHoW"));
    EXPECT_FALSE(chainer.IsTweenPlaying("tw_show_more"));
    for (frame = 1; frame <= 8; ++frame) {
        chainer.Update(0.1f);
    }
    EXPECT_EQ(calledAt, std::vector<int>{6});
    EXPECT_EQ(chainer.GetExistingTweens("TW_SHOW").size(), 2u);
    // With several matches the single lookup gives the one added first, and a mere prefix such as
    // "tw_sho" matches nothing.
    EXPECT_EQ(chainer.GetExistingTween("TW_SHOW"), lower.get());
    EXPECT_EQ(chainer.GetExistingTween("tw_sho"), nullptr);
}

TEST(CTweenChainer, PlayOnlyPlaysUnregisteredTweensThatNamedQueriesDoNotSee) {
    CTweenChainer chainer;
    auto loose = std::make_shared<FakeTween>("tw_touch", 3);
    chainer.PlayOnly({loose});
    EXPECT_TRUE(chainer.IsPlaying());
    EXPECT_FALSE(chainer.IsTweenPlaying("tw_touch"));
    EXPECT_FALSE(chainer.IsTweensPlaying(std::vector<std::string>{"tw_touch", "tw_move"}));
    EXPECT_EQ(chainer.GetExistingTween("tw_touch"), nullptr);
}

TEST(CTweenChainer, StopDuringATouchLeavesTheScaleAndSkipsTheCallback) {
    platform::Node button("Button");
    button.GetRectTransform().SetLocalScale({0.9f, 0.9f, 1.0f});
    CTweenChainer chainer;
    bool called = false;
    auto touch = std::make_shared<CTweenScale>("tw_touch", button, platform::Vector2{1, 1}, 0.05f);
    chainer.PlayOnly({touch}, [&] { called = true; });
    chainer.Update(0.02f);
    // The first update only ends the delay. This one reaches 0.02 / 0.05 = 0.4 of the way from 0.9
    // to 1, which is 0.94, and Stop must keep that value.
    chainer.Update(0.02f);
    const float scale = button.GetRectTransform().GetLocalScale().x;
    chainer.Stop();
    for (int i = 0; i < 5; ++i) {
        chainer.Update(0.02f);
    }
    EXPECT_FLOAT_EQ(button.GetRectTransform().GetLocalScale().x, scale);
    EXPECT_FLOAT_EQ(scale, 0.94f);
    EXPECT_FALSE(called);
    EXPECT_FALSE(chainer.IsPlaying());
}

TEST(CTweenChainer, AddRunsSetupEveryTimeButRegistersOnce) {
    CTweenChainer chainer;
    FakeTween owned("tw_show", 2);
    chainer.Add(owned).Add(owned);
    EXPECT_EQ(owned.setups, 2);
    EXPECT_EQ(chainer.GetExistingTweens("tw_show").size(), 1u);
}

TEST(CTweenChainer, StopTweenTakesOutOnlyThatName) {
    CTweenChainer chainer;
    auto a = std::make_shared<FakeTween>("a", 5);
    auto b = std::make_shared<FakeTween>("b", 5);
    chainer.Add(a).Add(b);
    chainer.PlayExistingAll();
    // The capital letter is deliberate: stopping by name ignores case, as starting does.
    chainer.StopTween("A");
    EXPECT_FALSE(a->IsPlaying());
    EXPECT_TRUE(b->IsPlaying());
    chainer.Update(0.1f);
    EXPECT_EQ(a->updates, 0);
    EXPECT_EQ(b->updates, 1);
}

// A tween placed in a second chunk while it runs in the first restarts and is then advanced by both.
TEST(CTweenChainer, TweenInTwoChunksRunsAtDoubleSpeed) {
    platform::Node panel("Panel");
    CTweenChainer chainer;
    auto move = std::make_shared<CTweenMove>("tw_move", panel, platform::Vector2{100, 0}, 1.0f);
    chainer.Add(move);
    ASSERT_TRUE(chainer.PlayExistingTween({"tw_move"}));
    chainer.PlayExistingAll();
    std::vector<float> xs;
    // Update 1 spends one chunk's advance on the delay and the other's on 0.25 s, giving 25.
    // Update 2 advances twice to 75, and update 3 reaches 100. The update that returns false is
    // not recorded.
    while (chainer.Update(0.25f)) {
        xs.push_back(panel.GetRectTransform().GetAnchoredPosition().x);
    }
    EXPECT_EQ(xs, (std::vector<float>{25, 75, 100}));
    EXPECT_FALSE(move->IsPlaying());
}

} // namespace
} // namespace Vantor::Tween
