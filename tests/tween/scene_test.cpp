/*
 * Loads a scene through the test runtime and checks the tween components in it, first as data and
 * then as running behaviour. The fixture registers the component types and loads the scene anew
 * for each test. The second test steps the runtime by a fixed time and reads the outcome from the
 * nodes' rectangle and text, so loading, chainer and targets are covered together.
 */
#include "platform/core/node.hpp"
#include "platform/core/rect_transform.hpp"
#include "platform/scene/scene.hpp"
#include "platform/ui/image.hpp"
#include "platform/ui/text.hpp"
#include "testing/test_runtime.hpp"
#include "tween/register_components.hpp"
#include "tween/tween_chainer.hpp"
#include "tween/tween_fade.hpp"
#include "tween/tween_number.hpp"
#include "tween/tween_sprite_anim.hpp"
#include "tween/tween_step_components.hpp"

#include <gtest/gtest.h>

namespace Vantor::Tween {
namespace {

class TweenScene : public ::testing::Test {
protected:
    TweenScene() : runtime(testsupport::FixturePath("tween")) {
        // Registered before loading, so that the scene can create its tween components.
        RegisterComponents(runtime->GetRegistry());
        const auto loaded = runtime->LoadScene("Tweens");
        EXPECT_TRUE(loaded) << loaded.ErrorMessage();
    }
    platform::Node& Find(std::string_view path) {
        platform::Node* node = runtime->GetActiveScene()->Find(path);
        EXPECT_NE(node, nullptr) << path;
        return *node;
    }

    testsupport::TestRuntime runtime;
};

TEST_F(TweenScene, LoadsTheAuthoredFields) {
    auto& move = *Find("Canvas/Panel").GetComponent<TweenMove>();
    EXPECT_EQ(move.GetTweenData().m_otherTarget, &Find("Canvas/Target"));
    ASSERT_EQ(move.GetSteps().size(), 1u);
    EXPECT_EQ(move.GetSteps()[0].m_tween.m_tweenType, TweenType::By);
    EXPECT_EQ(move.GetSteps()[0].m_tween.m_timeData->m_duration.m_max, 0.25f);
    EXPECT_EQ(move.GetLoopData().m_loopType, Loop::Yoyo);
    auto& chainer = *Find("Canvas").GetComponent<TweenChainer>();
    EXPECT_EQ(chainer.GetTweenerType(), TweenerType::StepByStep);
    EXPECT_EQ(chainer.GetPlayOnAwake(), (std::vector<std::string>{"tw_show", "tw_count"}));
    platform::Node& badge = Find("Canvas/Badge");
    EXPECT_TRUE(badge.GetComponent<TweenFade>()->GetShouldFlipOnStart());
    EXPECT_EQ(badge.GetComponent<TweenSpriteAnim>()->GetClipPositions(),
              (std::vector<platform::Vector2>{{1, 2}}));
    EXPECT_NE(badge.GetComponent<TweenScale>(), nullptr);
    EXPECT_NE(badge.GetComponent<TweenRotation>(), nullptr);
    EXPECT_NE(badge.GetComponent<TweenColor>(), nullptr);
}

// The chainer starts both names in one chunk when the scene starts: the move on the other target turns
// once, the number counts up from its own start.
TEST_F(TweenScene, ChainerPlaysItsNamesWhenTheSceneStarts) {
    std::vector<float> xs;
    std::vector<std::string> shown;
    for (int frame = 0; frame < 8; ++frame) {
        // The move lasts 0.25, so a step of 0.125 is half of it: 0, 50, 100, then a hand-over
        // update and the same way back. The number gains 2.5 per step and is rounded for display,
        // so 2.5 shows as 3 and 7.5 as 8.
        runtime.Step(1, 0.125f);
        xs.push_back(Find("Canvas/Target").GetRectTransform().GetAnchoredPosition().x);
        shown.push_back(Find("Canvas/Score").GetComponent<platform::Text>()->GetText());
    }
    EXPECT_EQ(xs, (std::vector<float>{0, 50, 100, 100, 100, 50, 0, 0}));
    EXPECT_EQ(shown, (std::vector<std::string>{"0", "3", "5", "8", "10", "10", "10", "10"}));
    // The component sits on the panel but moves its other target, so the panel itself stays.
    EXPECT_EQ(Find("Canvas/Panel").GetRectTransform().GetAnchoredPosition().x, 0.0f);
    auto* tweener = Find("Canvas").GetComponent<TweenChainer>()->GetTweener();
    // The eighth update is the one that finishes the move, after which nothing plays.
    EXPECT_FALSE(tweener->IsPlaying());
    EXPECT_NE(tweener->GetExistingTween("tw_flap"), nullptr) << "every tween component below is registered";
}

} // namespace
} // namespace Vantor::Tween
