/*
 * Tests the tweens that are authored as node components and the TweenChainer component that plays
 * them. A component holds its id, steps and flags as data and becomes playable only through Setup,
 * which registration with a CTweenChainer takes care of. After that it is started by name and
 * advanced by updates like a tween built in code. The sprite animation tests also pin down which
 * frame is on show after each update.
 */
#include "platform/core/node.hpp"
#include "platform/core/rect_transform.hpp"
#include "platform/media/sprite.hpp"
#include "platform/ui/image.hpp"
#include "tween/tween_chainer.hpp"
#include "tween/tween_fade.hpp"
#include "tween/tween_sprite_anim.hpp"
#include "tween/tween_step_components.hpp"

#include <gtest/gtest.h>

namespace Vantor::Tween {
namespace {

using platform::Vector2;

// Adds a move relative to the node's position at the start of play. The node owns the component,
// so the returned reference is good only as long as the node is.
TweenMove& AddMove(platform::Node& node, const std::string& id, Vector2 by, float duration) {
    auto& move = node.AddComponent<TweenMove>();
    move.GetTweenData().m_id = id;
    move.GetSteps().push_back(MoveData(by, duration, TweenType::By));
    return move;
}

TEST(TweenComponents, OtherTargetIsAnimatedInsteadOfTheOwnNode) {
    platform::Node root("Root");
    platform::Node& holder = root.CreateChild("Holder");
    platform::Node& other = root.CreateChild("Other");
    AddMove(holder, "tw_show", {40, 0}, 0.1f).GetTweenData().m_otherTarget = &other;
    CTweenChainer chainer;
    // The flag makes Add take in the children too; the tween sits on Holder, not on the root. Its
    // other target is kept as a plain pointer, so that node has to outlive the tween.
    chainer.Add(root, true);
    ASSERT_TRUE(chainer.PlayExistingTween({"tw_show"}));
    while (chainer.Update(0.25f)) {
    }
    EXPECT_EQ(other.GetRectTransform().GetAnchoredPosition(), (Vector2{40, 0}));
    EXPECT_EQ(holder.GetRectTransform().GetAnchoredPosition(), (Vector2{0, 0}));
}

TEST(TweenComponents, AreInertUntilRegisteredAndRebuiltOnEveryRegistration) {
    platform::Node node("Node");
    auto& move = AddMove(node, "tw_show", {10, 0}, 1.0f);
    // Play before registration is silently ignored, and the same call after Add works. The second
    // Add sets the component up anew, which loses its progress but does not create a second entry.
    move.Play();
    EXPECT_FALSE(move.IsPlaying());
    EXPECT_FALSE(move.UpdateTween(0.1f));
    CTweenChainer chainer;
    chainer.Add(node, false);
    move.Play();
    EXPECT_TRUE(move.IsPlaying());
    chainer.Add(node, false);
    EXPECT_FALSE(move.IsPlaying()) << "registering again drops the running tween";
    EXPECT_EQ(chainer.GetExistingTweens("tw_show").size(), 1u);
}

TEST(TweenComponents, WithoutStepsPlayNothing) {
    platform::Node node("Node");
    node.AddComponent<TweenScale>().GetTweenData().m_id = "tw_pulse";
    node.AddComponent<platform::Image>();
    node.AddComponent<TweenSpriteAnim>().GetTweenData().m_id = "tw_flap";
    CTweenChainer chainer;
    chainer.Add(node, false);
    // The components are registered, yet one has no steps and the other no clips. Playing them
    // must leave nothing running, so the very first update already returns false.
    chainer.PlayExistingAll();
    EXPECT_FALSE(chainer.IsTweensPlaying(std::vector<std::string>{"tw_pulse", "tw_flap"}));
    EXPECT_FALSE(chainer.Update(0.1f));
}

TEST(TweenComponents, SameIdUnderOneChainerStartsTogether) {
    platform::Node root("Root");
    AddMove(root.CreateChild("A"), "tw_show", {10, 0}, 0.5f);
    AddMove(root.CreateChild("B"), "TW_SHOW", {0, 10}, 0.5f);
    // Only the second child is switched off. It is registered second, so at(1) below is its tween,
    // and its id differs in case from the name that is played.
    root.GetChild(1).SetActive(false);
    CTweenChainer chainer;
    chainer.Add(root, true);
    ASSERT_TRUE(chainer.PlayExistingTween({"tw_show"}));
    EXPECT_EQ(chainer.GetPlayer().GetCount(), 1);
    EXPECT_TRUE(chainer.GetExistingTweens("tw_show").at(1)->IsPlaying())
        << "inactive nodes are registered too";
}

TEST(TweenFade, FlipOnStartComesFromTheAuthoredFlag) {
    platform::Node node("Popup");
    auto& image = node.AddComponent<platform::Image>();
    image.SetColor({1, 1, 1, 0.3f});
    auto& fade = node.AddComponent<TweenFade>();
    fade.GetTweenData().m_id = "tw_hide";
    fade.GetSteps().push_back(FadeData(0.0f, 0.5f));
    fade.SetShouldFlipOnStart(true);
    CTweenChainer chainer;
    chainer.Add(fade);
    chainer.PlayExistingTween({"tw_hide"});
    // No update has run yet: the jump from 0.3 to 1 comes from starting the tween, because a fade
    // to 0 that flips begins at the opposite end.
    EXPECT_EQ(image.GetColor().a, 1.0f);
}

// Gives each test a root with a TweenChainer and one child that moves by 100 in 1 s. The root owns
// both, so chainer is only a borrowed pointer. OnStart is left to the tests, since the
// play-on-awake list has to be filled before it runs.
class TweenChainerComponent : public ::testing::Test {
protected:
    TweenChainerComponent() {
        chainer = &root.AddComponent<TweenChainer>();
        AddMove(root.CreateChild("Panel"), "tw_show", {100, 0}, 1.0f);
    }
    Vector2 PanelPos() { return root.GetChild(0).GetRectTransform().GetAnchoredPosition(); }

    platform::Node root{"Root"};
    TweenChainer* chainer = nullptr;
};

TEST_F(TweenChainerComponent, WithNothingToPlayOnAwakeRegistersAndPlaysNothing) {
    // The play-on-awake list is empty, so this only registers the child's tween. Play then finds
    // it by name, whatever the case.
    chainer->OnStart();
    ASSERT_NE(chainer->GetTweener(), nullptr);
    EXPECT_NE(chainer->GetTweener()->GetExistingTween("tw_show"), nullptr);
    EXPECT_FALSE(chainer->GetTweener()->IsPlaying());
    chainer->Play("TW_SHOW");
    EXPECT_TRUE(chainer->GetTweener()->IsTweenPlaying("tw_show"));
}

TEST_F(TweenChainerComponent, ReplayFinishesRunningNamesBeforeStartingThemAgain) {
    chainer->GetPlayOnAwake().push_back("tw_show");
    chainer->OnStart();
    chainer->OnUpdate(0.25f);
    chainer->OnUpdate(0.25f);
    EXPECT_EQ(PanelPos(), (Vector2{25, 0}));
    // At 25 the running tween is first brought to its end at 100 and then started again. The new
    // By step therefore counts from 100 and ends at 200, not at 125.
    chainer->Replay();
    EXPECT_EQ(PanelPos(), (Vector2{100, 0}));
    EXPECT_TRUE(chainer->GetTweener()->IsTweenPlaying("tw_show"));
    // Six updates would do: one for the delay, four for the 1 s and one to finish. The rest show
    // that it stays there.
    for (int i = 0; i < 10; ++i) {
        chainer->OnUpdate(0.25f);
    }
    EXPECT_EQ(PanelPos(), (Vector2{200, 0})) << "the By step runs again from where the first play ended";
}

std::shared_ptr<platform::Sprite> MakeSprite(const char* name, float width, float height) {
    auto sprite = std::make_shared<platform::Sprite>();
    sprite->name = name;
    sprite->rect = {0, 0, width, height};
    return sprite;
}

TEST(TweenSpriteAnim, ShowsEachFrameAndPlacesTheOnesWithPositions) {
    platform::Node node("Bird");
    auto& image = node.AddComponent<platform::Image>();
    // A start position unlike any clip position makes it visible that the first frame is placed as
    // well.
    node.GetRectTransform().SetAnchoredPosition({7, 7});
    auto& anim = node.AddComponent<TweenSpriteAnim>();
    anim.GetTweenData().m_id = "tw_flap";
    anim.GetClips() = {{MakeSprite("f0", 10, 10), 0.2f, 0.0f},
                       {MakeSprite("f1", 10, 10), 0.2f, 0.0f},
                       {MakeSprite("f2", 200, 50), 0.2f, 100.0f}};
    // There are three clips but only two positions, so the last frame stays where the second one
    // was put, at (2, 2).
    anim.GetClipPositions() = {{1, 1}, {2, 2}};
    CTweenChainer chainer;
    chainer.Add(anim);
    chainer.PlayExistingTween({"tw_flap"});

    struct Shown {
        std::string sprite;
        Vector2 pos;
        bool operator==(const Shown&) const = default;
    };
    std::vector<Shown> shown;
    // Eleven updates return true, 3 for f0 and 4 each for the other two. The twelfth finishes the
    // animation and ends the loop.
    while (chainer.Update(0.1f)) {
        shown.push_back({image.GetSprite()->name, node.GetRectTransform().GetAnchoredPosition()});
    }
    // Each 0.2 s frame: the update that ends its delay, two that interpolate, then the update that moves on
    // already shows the next frame.
    const std::vector<Shown> expected{{"f0", {1, 1}}, {"f0", {1, 1}}, {"f0", {1, 1}}, {"f1", {2, 2}},
                                      {"f1", {2, 2}}, {"f1", {2, 2}}, {"f1", {2, 2}}, {"f2", {2, 2}},
                                      {"f2", {2, 2}}, {"f2", {2, 2}}, {"f2", {2, 2}}};
    // This has to stop the test on a mismatch, because the loop below indexes both lists by the
    // expected size.
    ASSERT_EQ(shown.size(), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i) {
        EXPECT_EQ(shown[i].sprite, expected[i].sprite) << "update " << i + 1;
        EXPECT_EQ(shown[i].pos, expected[i].pos) << "update " << i + 1;
    }
    EXPECT_EQ(image.GetSprite()->name, "f2");
    // A limit of 100 halves the 200 by 50 sprite to 100 by 25, so its proportions are kept.
    EXPECT_EQ(node.GetRectTransform().GetSizeDelta(), (Vector2{100, 25}))
        << "the last frame is limited to 100";
}

TEST(TweenSpriteAnim, YoyoPlaysTheTurningFrameTwice) {
    platform::Node node("Bird");
    auto& image = node.AddComponent<platform::Image>();
    auto& anim = node.AddComponent<TweenSpriteAnim>();
    anim.GetClips() = {{MakeSprite("f0", 1, 1), 0.1f, 0.0f}, {MakeSprite("f1", 1, 1), 0.1f, 0.0f}};
    anim.SetLoopData(LoopData(1, Loop::Yoyo));
    // Without a chainer the test has to call Setup itself before Play. No id is needed, as nothing
    // looks the tween up by name.
    anim.Setup();
    anim.Play();
    std::vector<std::string> frames;
    while (anim.UpdateTween(0.25f)) {
        frames.push_back(image.GetSprite()->name);
    }
    // The update that finishes returns false and leaves the loop before its frame is stored, so
    // the eighth entry is added here.
    frames.push_back(image.GetSprite()->name);
    // Two updates a frame (delay end, finish); f1 turns and is shown for both of its plays.
    EXPECT_EQ(frames, (std::vector<std::string>{"f0", "f1", "f1", "f1", "f1", "f0", "f0", "f0"}));
}

} // namespace
} // namespace Vantor::Tween
