/*
 * Checks how tween values reach UI elements and are read back. The factory pairs a kind of element
 * with a property, given by the data type, and returns null where they do not fit; the target it
 * creates writes float arrays into the node's component or rectangle. Make() and Apply() shorten
 * these two steps, so the tests run on a bare node without a player or a scene.
 */
#include "platform/core/node.hpp"
#include "platform/core/rect_transform.hpp"
#include "platform/ui/canvas_group.hpp"
#include "platform/ui/image.hpp"
#include "platform/ui/text.hpp"
#include "tween/c_tween.hpp"
#include "tween/tween_target_factory.hpp"
#include "tween/tween_targets.hpp"

#include <gtest/gtest.h>
#include <string>

namespace Vantor::Tween {
namespace {

// T selects the property and `type` the element. The result is null when the factory has no match,
// so a caller that writes through it needs a fitting pair.
template <class T> std::unique_ptr<ITweenTarget<T>> Make(TargetType type, platform::Node& node) {
    return TweenTargetFactory<T>().Create(type, node);
}

// The array goes through a T first, because a target accepts only its own data type.
template <class T> void Apply(ITweenTarget<T>& target, std::vector<float> values) {
    T data;
    data.SetTargetData(values);
    target.SetTargetData(data);
}

// The node has both elements, so a null for Text or Image comes from the property and not from a
// missing component.
TEST(TargetFactory, GivesNullWhereTheTypeDoesNotSupportTheProperty) {
    platform::Node node("Node");
    node.AddComponent<platform::Image>();
    node.AddComponent<platform::Text>();
    EXPECT_EQ(Make<TweenMoveData>(TargetType::Text, node), nullptr);
    EXPECT_EQ(Make<TweenNumberData>(TargetType::Image, node), nullptr);
    EXPECT_EQ(Make<TweenColorData>(TargetType::RectTransform, node), nullptr);
    EXPECT_EQ(Make<TweenScaleData>(TargetType::CanvasGroup, node), nullptr);
    EXPECT_EQ(Make<TweenMoveData>(static_cast<TargetType>(7), node), nullptr);
    EXPECT_NE(Make<TweenMoveData>(TargetType::Image, node), nullptr);
    EXPECT_NE(Make<TweenNumberData>(TargetType::Text, node), nullptr);
}

TEST(TargetFactory, AddsAMissingCanvasGroupButNoOtherElement) {
    platform::Node node("Node");
    EXPECT_EQ(Make<TweenFadeData>(TargetType::Image, node), nullptr);
    EXPECT_EQ(Make<TweenFadeData>(TargetType::Text, node), nullptr);
    EXPECT_NE(Make<TweenFadeData>(TargetType::CanvasGroup, node), nullptr);
    EXPECT_NE(node.GetComponent<platform::CanvasGroup>(), nullptr);
}

// The group takes input exactly when the alpha written is at least 1.
TEST(TargetCanvasGroup, TakesInputOnlyAtFullAlpha) {
    struct Case {
        float alpha;
        bool takesInput;
    };
    platform::Node node("Node");
    auto target = Make<TweenFadeData>(TargetType::CanvasGroup, node);
    // Fetched after Make(), because the factory is what adds the group to this node.
    const auto& group = *node.GetComponent<platform::CanvasGroup>();
    // 0.999 shows that there is no tolerance below 1, and the last 0.5 that input is switched off
    // again.
    for (const Case c :
         {Case{0.0f, false}, Case{0.5f, false}, Case{0.999f, false}, Case{1.0f, true}, Case{0.5f, false}}) {
        Apply(*target, {c.alpha});
        EXPECT_EQ(group.GetAlpha(), c.alpha);
        EXPECT_EQ(group.GetInteractable(), c.takesInput) << c.alpha;
        EXPECT_EQ(group.GetBlocksTouches(), c.takesInput) << c.alpha;
    }
}

TEST(TargetCanvasGroup, FadeInStaysDeafUntilTheLastStepWritesOne) {
    platform::Node node("Node");
    node.AddComponent<platform::CanvasGroup>().SetAlpha(0.0f);
    CTween<TweenFadeData> tween(TargetType::CanvasGroup, node, "fade");
    tween.Play(TweenLerpData(0.0f, 1.0f, 1.0f, 0.0f), LoopData{});
    const auto& group = *node.GetComponent<platform::CanvasGroup>();
    std::vector<bool> interactable;
    // Five updates write 0, 0.25, 0.5, 0.75 and 1 and return true. The sixth returns false and
    // ends the loop before its state is recorded, hence the extra entry afterwards.
    while (tween.UpdateTween(0.25f)) {
        interactable.push_back(group.GetInteractable());
    }
    interactable.push_back(group.GetInteractable());
    // The p = 1 update already writes exactly 1.
    EXPECT_EQ(interactable, (std::vector<bool>{false, false, false, false, true, true}));
}

TEST(TargetImage, ColourArraysReplaceOnlyTheirChannels) {
    platform::Node node("Node");
    auto& image = node.AddComponent<platform::Image>();
    image.SetColor({0.1f, 0.2f, 0.3f, 0.4f});
    auto target = Make<TweenColorData>(TargetType::Image, node);
    // Three values cover red, green and blue; alpha stays 0.4 until the fade target writes it
    // alone.
    Apply(*target, {1.0f, 0.5f, 0.0f});
    EXPECT_EQ(image.GetColor(), (platform::Color{1.0f, 0.5f, 0.0f, 0.4f}));
    auto fade = Make<TweenFadeData>(TargetType::Image, node);
    Apply(*fade, {0.25f});
    EXPECT_EQ(image.GetColor(), (platform::Color{1.0f, 0.5f, 0.0f, 0.25f}));
}

TEST(TargetImage, MovesScalesAndTurnsTheImagesRectangle) {
    platform::Node node("Node");
    node.AddComponent<platform::Image>();
    // The image type acts on the rectangle of the image's node, and what was written stays after
    // the temporary target is gone.
    Apply(*Make<TweenMoveData>(TargetType::Image, node), {30.0f, -40.0f});
    Apply(*Make<TweenScaleData>(TargetType::Image, node), {2.0f, 0.5f});
    Apply(*Make<TweenRotationData>(TargetType::Image, node), {90.0f});
    const auto& rt = node.GetRectTransform();
    EXPECT_EQ(rt.GetAnchoredPosition(), (platform::Vector2{30.0f, -40.0f}));
    EXPECT_EQ(rt.GetLocalScale().XY(), (platform::Vector2{2.0f, 0.5f}));
    EXPECT_NEAR(rt.GetWorldRotation(), 90.0f, 1e-4f);
}

TEST(TargetRectTransform, ReadsRotationInWholeDegreesFrom0To360) {
    struct Case {
        float angle;
        float read;
    };
    // The angle is brought into 0 to 360 first and rounded afterwards, so -10 reads as 350, but
    // 359.6 as 360 and not 0. The half in 12.5 goes down to 12, unlike in the number text below,
    // where 2.5 shows as 3.
    for (const Case c :
         {Case{359.6f, 360.0f}, Case{-10.0f, 350.0f}, Case{12.5f, 12.0f}, Case{45.2f, 45.0f}}) {
        platform::Node node("Node");
        node.GetRectTransform().SetWorldRotation(c.angle);
        TweenRotationData data;
        Make<TweenRotationData>(TargetType::RectTransform, node)->GetTargetData(data);
        EXPECT_EQ(data.GetTargetData(), std::vector<float>{c.read}) << c.angle;
    }
}

TEST(TargetText, ShowsNumbersRoundedToWholeNumbers) {
    struct Case {
        float value;
        const char* shown;
    };
    platform::Node node("Node");
    auto& text = node.AddComponent<platform::Text>();
    text.SetText("before");
    auto target = Make<TweenNumberData>(TargetType::Text, node);
    TweenNumberData read;
    // The data stays empty, so a number tween has to get its start value from elsewhere.
    target->GetTargetData(read);
    EXPECT_TRUE(read.GetTargetData().empty()) << "a number is never read from the text";
    // Halves go away from zero, so 2.5 gives 3 and -2.5 gives -3. A small negative shows as 0
    // without a minus sign, and a large value is written out in full with no exponent.
    for (const Case c : {Case{2.4f, "2"}, Case{2.6f, "3"}, Case{12.2f, "12"}, Case{2.5f, "3"},
                         Case{-0.4f, "0"}, Case{-2.5f, "-3"}, Case{1234567.0f, "1234567"}}) {
        Apply(*target, {c.value});
        EXPECT_EQ(text.GetText(), c.shown) << c.value;
    }
}

TEST(TargetText, FadesAndTintsTheTextColour) {
    platform::Node node("Node");
    auto& text = node.AddComponent<platform::Text>();
    text.SetColor({0.0f, 0.0f, 0.0f, 1.0f});
    Apply(*Make<TweenFadeData>(TargetType::Text, node), {0.5f});
    // One value replaces red only; green, blue and the alpha from the fade are kept.
    Apply(*Make<TweenColorData>(TargetType::Text, node), {1.0f});
    EXPECT_EQ(text.GetColor(), (platform::Color{1.0f, 0.0f, 0.0f, 0.5f}));
}

} // namespace
} // namespace Vantor::Tween
