/*
 * Tests the UI components on nodes built in memory, without a scene file or a renderer. FieldNames
 * visits a component's fields the way a scene reader or writer would, which pins down the keys,
 * their order and that a written value takes effect. The other tests cover how canvas groups
 * combine down the tree, how an image takes its sprite's size and how the camera converts between
 * pixels and viewport fractions.
 */
#include "platform/core/fields.hpp"
#include "platform/core/node.hpp"
#include "platform/core/rect_transform.hpp"
#include "platform/media/sprite.hpp"
#include "platform/ui/canvas.hpp"
#include "platform/ui/canvas_group.hpp"
#include "platform/ui/image.hpp"
#include "platform/ui/mask.hpp"
#include "platform/ui/screen.hpp"
#include "platform/ui/text.hpp"

#include <functional>
#include <gtest/gtest.h>
#include <optional>

namespace platform {
namespace {

// Records the field names a component lists; writes `boolValue` into bool fields when set.
class FieldNames final : public FieldVisitor {
public:
    std::vector<std::string> names;
    // Left empty, the visitor only reads, and bool fields keep their values.
    std::optional<bool> boolValue;

    // The field arrives by reference, so the assignment changes the component itself, as loading a
    // scene would.
    void Visit(std::string_view name, bool& value) override {
        Add(name);
        value = boolValue.value_or(value);
    }
    void Visit(std::string_view name, int&) override { Add(name); }
    void Visit(std::string_view name, float&) override { Add(name); }
    void Visit(std::string_view name, std::string&) override { Add(name); }
    void Visit(std::string_view name, Vector2&) override { Add(name); }
    void Visit(std::string_view name, Vector3&) override { Add(name); }
    void Visit(std::string_view name, Color&) override { Add(name); }
    void Visit(std::string_view name, Node*&) override { Add(name); }
    void Visit(std::string_view name, ComponentRef&) override { Add(name); }
    void Visit(std::string_view name, Template&) override { Add(name); }
    void Visit(std::string_view name, std::shared_ptr<Sprite>&) override { Add(name); }
    void Visit(std::string_view name, std::shared_ptr<Texture>&) override { Add(name); }
    void Visit(std::string_view name, std::shared_ptr<AudioClip>&) override { Add(name); }
    // An enum travels as an int with its value names beside it; an empty list would leave a value
    // without a name to be written by.
    void VisitEnum(std::string_view name, int&, std::span<const std::string_view> enumNames) override {
        Add(name);
        EXPECT_FALSE(enumNames.empty()) << name << " is written without value names";
    }
    void VisitRecord(std::string_view name, RecordRef&) override { Add(name); }
    void VisitList(std::string_view name, ListRef&) override { Add(name); }

private:
    // Copies the characters, so the list stays valid whatever the view pointed to.
    void Add(std::string_view name) { names.emplace_back(name); }
};

struct KeysCase {
    const char* type;
    // Adds the component to the given node and returns it as its base class, so components of
    // different types fit one table.
    std::function<Component&(Node&)> add;
    std::vector<std::string> keys;
};

TEST(UiElements, EachComponentListsTheSceneFileKeysInOrder) {
    const std::vector<KeysCase> cases{
        {"Canvas", [](Node& n) -> Component& { return n.AddComponent<Canvas>(); }, {"sortOrder"}},
        {"CanvasScaler",
         [](Node& n) -> Component& { return n.AddComponent<CanvasScaler>(); },
         {"referenceResolution", "matchMode", "match"}},
        {"Image",
         [](Node& n) -> Component& { return n.AddComponent<Image>(); },
         {"sprite", "color", "catchesTouches", "fit", "fitPivot"}},
        {"Text",
         [](Node& n) -> Component& { return n.AddComponent<Text>(); },
         {"text", "color", "size", "minSize", "wrap", "alignment"}},
        {"CanvasGroup",
         [](Node& n) -> Component& { return n.AddComponent<CanvasGroup>(); },
         {"alpha", "interactable", "blocksTouches"}},
        {"Mask", [](Node& n) -> Component& { return n.AddComponent<Mask>(); }, {"enabled"}},
    };
    for (const KeysCase& c : cases) {
        // A new node for each case, so no component sees another one's beside it.
        Node node("Node");
        Component& component = c.add(node);
        FieldNames visitor;
        component.VisitFields(visitor);
        EXPECT_EQ(component.TypeName(), c.type);
        // Compares order as well as content: swapping two fields in a component's VisitFields
        // fails here, even with the same set of keys.
        EXPECT_EQ(visitor.names, c.keys) << c.type;
    }
}

// The visitor writes false and then true through the "enabled" field, and IsEnabled must follow
// both times. A field that wrote to a copy would fail one of the two checks.
TEST(UiElements, TheMaskKeyIsTheComponentsOwnSwitch) {
    Node node("Clip");
    Mask& mask = node.AddComponent<Mask>();
    FieldNames off;
    off.boolValue = false;
    mask.VisitFields(off);
    EXPECT_FALSE(mask.IsEnabled());
    FieldNames on;
    on.boolValue = true;
    mask.VisitFields(on);
    EXPECT_TRUE(mask.IsEnabled());
}

TEST(UiElements, AlphaAndInputSwitchesMultiplyDownThroughGroups) {
    Node root("Root");
    auto& rootGroup = root.AddComponent<CanvasGroup>();
    rootGroup.SetAlpha(0.5f);
    Node& middle = root.CreateChild("Middle");
    auto& middleGroup = middle.AddComponent<CanvasGroup>();
    middleGroup.SetAlpha(0.4f);
    Node& leaf = middle.CreateChild("Leaf");
    Node& side = root.CreateChild("Side");

    // Both groups count for the leaf, 0.5 * 0.4 = 0.2, while its uncle-side node Side has just the
    // root's 0.5 above it.
    EXPECT_FLOAT_EQ(EffectiveAlpha(leaf), 0.2f);
    EXPECT_FLOAT_EQ(EffectiveAlpha(side), 0.5f);
    EXPECT_TRUE(IsInteractable(leaf));
    EXPECT_TRUE(BlocksTouches(leaf));

    // The two switches are set on different groups to show their reach: the middle group's stops
    // at its own branch, so Side stays interactable, while the root's comes down to Side as well.
    middleGroup.SetInteractable(false);
    rootGroup.SetBlocksTouches(false);
    EXPECT_FALSE(IsInteractable(leaf));
    EXPECT_TRUE(IsInteractable(side));
    EXPECT_FALSE(BlocksTouches(side));

    // A switched-off group has no say.
    middleGroup.SetEnabled(false);
    // With the middle group off, its 0.4 and its interactable switch both drop out, leaving the
    // root's 0.5 alone.
    EXPECT_FLOAT_EQ(EffectiveAlpha(leaf), 0.5f);
    EXPECT_TRUE(IsInteractable(leaf));
}

TEST(UiElements, NativeSizeIsTheSpriteRectOverPixelsPerUnitAroundThePivot) {
    Node node("Picture");
    RectTransform& rt = node.GetRectTransform();
    // With the pivot in the corner the rect starts at 0,0, which keeps the expected numbers below
    // simple.
    rt.SetPivot({0, 0});
    rt.SetAnchoredPosition({10, 20});
    Image& image = node.AddComponent<Image>();

    image.SetNativeSize();
    EXPECT_EQ(rt.GetSizeDelta(), (Vector2{100, 100})) << "no sprite, no change";

    auto sprite = std::make_shared<Sprite>();
    // The rect's position in the texture, 16 and 32, must not matter. The size gives 200 / 2 = 100
    // by 120 / 2 = 60; as the width was 100 before, it is the height that shows the change.
    sprite->rect = {16, 32, 200, 120};
    sprite->pixelsPerUnit = 2.0f;
    image.SetSprite(sprite);
    image.SetNativeSize();
    EXPECT_EQ(rt.GetRect(), (Rect{0, 0, 100, 60}));
    // Resizing leaves the element where it was placed.
    EXPECT_EQ(rt.GetAnchoredPosition(), (Vector2{10, 20}));
}

TEST(UiElements, CameraViewportPointsSpanTheScreen) {
    const Camera camera({1080, 1920});
    // 540 / 1080 is 0.5 and 480 / 1920 is 0.25. Both are exact in binary, so plain equality works
    // here and on the way back.
    EXPECT_EQ(camera.ScreenToViewportPoint({540, 480}), (Vector2{0.5f, 0.25f}));
    EXPECT_EQ(camera.ViewportToScreenPoint({0.5f, 0.25f}), (Vector2{540, 480}));
    EXPECT_EQ(camera.GetPixelWidth(), 1080);
    EXPECT_EQ(camera.GetPixelHeight(), 1920);
    // A screen without size gives the zero point instead of the infinity that 5 / 0 would yield.
    EXPECT_EQ(Camera({0, 0}).ScreenToViewportPoint({5, 5}), (Vector2{}));
}

} // namespace
} // namespace platform
