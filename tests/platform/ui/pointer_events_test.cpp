/*
 * Drives touches through Input and PointerEventSystem and checks which element gets which pointer
 * events, and in what order. PointerFixture holds a scene, the input and the system; its Frame
 * runs one frame and returns the events delivered in it as text. Tests push touches, call Frame
 * and compare. The gesture table covers how one touch becomes a click or a drag, the hit table
 * which of several overlapping elements is chosen, and the rest cover event data, two fingers and
 * a node destroyed during an event.
 */
#include "platform/core/node.hpp"
#include "platform/core/rect_transform.hpp"
#include "platform/ui/canvas.hpp"
#include "platform/ui/canvas_group.hpp"
#include "platform/ui/image.hpp"
#include "platform/ui/input.hpp"
#include "platform/ui/mask.hpp"
#include "platform/ui/pointer_events.hpp"
#include "platform/ui/text.hpp"

#include <functional>
#include <gtest/gtest.h>
#include <ostream>
#include <string>
#include <vector>

namespace platform {
namespace {

// Indexed by the event type's numeric value, so both the order and the number of names must follow
// the enum.
constexpr const char* kEventNames[] = {"Down", "Up", "Click", "BeginDrag", "Drag", "EndDrag"};
constexpr PointerEventType kAllTypes[] = {PointerEventType::Down,  PointerEventType::Up,
                                          PointerEventType::Click, PointerEventType::BeginDrag,
                                          PointerEventType::Drag,  PointerEventType::EndDrag};

// One screen of 1000 x 1000 pixels with canvases whose elements record the events they get as
// "Name:Event" (with "#id" for pointers other than 0).
class PointerFixture {
public:
    PointerFixture() {
        m_scene.MarkSceneRoot(nullptr);
        AddCanvas("Canvas", 0);
    }

    Node& AddCanvas(const char* name, int sortOrder) {
        Node& node = m_scene.CreateChild(name);
        auto& canvas = node.AddComponent<Canvas>();
        canvas.SetSortOrder(sortOrder);
        canvas.ApplyScreen({1000, 1000});
        return node;
    }
    Node& GetCanvas() { return *m_scene.Find("Canvas"); }

    // A touch-catching element over `screenRect` (the parent neither scaled nor turned).
    Node& AddElement(Node& parent, const char* name, Rect screenRect) {
        Node& node = parent.CreateChild(name);
        RectTransform& rt = node.GetRectTransform();
        // With anchors and pivot in the lower left corner, the anchored position is the way from
        // the parent's lower left corner to this one's. Subtracting the parent's corner turns
        // screen coordinates into that: (100, 100) under a parent at (40, 0) becomes (60, 100).
        rt.SetAnchorMin({0, 0});
        rt.SetAnchorMax({0, 0});
        rt.SetPivot({0, 0});
        Vector2 parentCorners[4];
        parent.GetRectTransform().GetWorldCorners(parentCorners);
        rt.SetAnchoredPosition(screenRect.Min() - parentCorners[0]);
        rt.SetSizeDelta(screenRect.Size());
        node.AddComponent<Image>();
        return node;
    }
    PointerEvents& Listen(Node& node) {
        auto& events = node.AddComponent<PointerEvents>();
        for (PointerEventType type : kAllTypes) {
            // The callback keeps the fixture's address, so the fixture must not be copied or moved
            // once a node listens. The name is stored by value in the callback.
            events.AddListener(type, [this, name = node.GetName(), type](const PointerEventData& data) {
                m_log.push_back(name + ':' + kEventNames[static_cast<int>(type)] +
                                (data.pointerId != 0 ? "#" + std::to_string(data.pointerId) : ""));
                m_data.push_back(data);
            });
        }
        return events;
    }
    Node& AddButton(Node& parent, const char* name, Rect screenRect) {
        Node& node = AddElement(parent, name, screenRect);
        Listen(node);
        return node;
    }

    // Runs one frame and gives what it delivered, space-separated.
    std::string Frame() {
        m_input.BeginFrame();
        // Collected anew each frame, after any changes by the test or by the previous frame's
        // listeners, so that the system works on the current canvases.
        CollectCanvasRoots(m_scene, m_roots);
        // Only the event log starts over; m_data keeps growing, so GetData covers all frames so
        // far.
        m_log.clear();
        m_system.Process(m_input, m_roots);
        m_scene.FlushDestroyed(); // as a runtime does at the end of its frame
        std::string out;
        for (const std::string& s : m_log) {
            out += (out.empty() ? "" : " ") + s;
        }
        return out;
    }

    Input& GetInput() { return m_input; }
    PointerEventSystem& GetSystem() { return m_system; }
    const std::vector<PointerEventData>& GetData() const { return m_data; }

private:
    Node m_scene{"Scene"};
    std::vector<Node*> m_roots;
    Input m_input;
    PointerEventSystem m_system;
    std::vector<std::string> m_log;
    std::vector<PointerEventData> m_data;
};

struct Push {
    char kind; // 'd' down, 'm' move, 'u' up, 'c' cancel
    Vector2 p;
};

struct GestureCase {
    const char* name;
    std::vector<std::vector<Push>> frames;
    std::vector<std::string> expected;
    // How far in pixels a touch may move and still click; the table's last case raises it to 40.
    float dragThreshold = 10.0f;
};

// Names the case in test listings in place of its bytes.
void PrintTo(const GestureCase& c, std::ostream* os) {
    *os << c.name;
}

class PointerGestureTest : public ::testing::TestWithParam<GestureCase> {};

// A button over (100, 100)-(200, 200).
TEST_P(PointerGestureTest, TouchesBecomeDownUpClickOrDrags) {
    const GestureCase& c = GetParam();
    PointerFixture f;
    f.GetSystem().SetDragThreshold(c.dragThreshold);
    f.AddButton(f.GetCanvas(), "Button", {100, 100, 100, 100});
    ASSERT_EQ(c.frames.size(), c.expected.size());
    for (std::size_t i = 0; i < c.frames.size(); ++i) {
        for (const Push& e : c.frames[i]) {
            e.kind == 'd'   ? f.GetInput().PushTouchDown(0, e.p)
            : e.kind == 'm' ? f.GetInput().PushTouchMove(0, e.p)
            : e.kind == 'u' ? f.GetInput().PushTouchUp(0, e.p)
                            : f.GetInput().PushTouchCancel(0, e.p);
        }
        EXPECT_EQ(f.Frame(), c.expected[i]) << "frame " << i;
    }
}

// A click needs a release on the pressed element without a drag. The wobble of (8, 6) is 10 pixels
// in a straight line and still clicks, while 15 pixels start a drag. A release at x 203 is only 8
// away from the press but off the button, so it gives Up alone. A drag stays with the element it
// began on, wherever the finger goes, and finishes with EndDrag after Up, also when canceled. A
// release that is itself 30 away first delivers BeginDrag and Drag.
INSTANTIATE_TEST_SUITE_P(
    Frames, PointerGestureTest,
    ::testing::Values(
        GestureCase{
            "tap", {{{'d', {150, 150}}}, {{'u', {150, 150}}}}, {"Button:Down", "Button:Up Button:Click"}},
        GestureCase{"tapWithinOneFrame",
                    {{{'d', {150, 150}}, {'u', {150, 150}}}, {}},
                    {"Button:Down", "Button:Up Button:Click"}},
        GestureCase{"wobbleWithinTheThresholdStillClicks",
                    {{{'d', {150, 150}}}, {{'m', {158, 156}}}, {{'u', {158, 156}}}},
                    {"Button:Down", "", "Button:Up Button:Click"}},
        GestureCase{
            "dragPastTheThreshold",
            {{{'d', {150, 150}}}, {{'m', {165, 150}}}, {}, {{'m', {190, 150}}}, {{'u', {190, 150}}}},
            {"Button:Down", "Button:BeginDrag Button:Drag", "", "Button:Drag", "Button:Up Button:EndDrag"}},
        GestureCase{"dragOutsideTheButtonStillEndsOnIt",
                    {{{'d', {150, 150}}}, {{'m', {400, 150}}}, {{'u', {400, 150}}}},
                    {"Button:Down", "Button:BeginDrag Button:Drag", "Button:Up Button:EndDrag"}},
        GestureCase{"flickWithinTheReleaseFrameIsADrag",
                    {{{'d', {150, 150}}}, {{'u', {180, 150}}}},
                    {"Button:Down", "Button:BeginDrag Button:Drag Button:Up Button:EndDrag"}},
        GestureCase{"releasedOffTheButtonGivesNoClick",
                    {{{'d', {195, 150}}}, {{'m', {203, 150}}}, {{'u', {203, 150}}}},
                    {"Button:Down", "", "Button:Up"}},
        GestureCase{"canceledGivesUpButNoClick",
                    {{{'d', {150, 150}}}, {{'c', {150, 150}}}},
                    {"Button:Down", "Button:Up"}},
        GestureCase{"canceledAfterADragStillEndsIt",
                    {{{'d', {150, 150}}}, {{'m', {180, 150}}}, {{'c', {180, 150}}}},
                    {"Button:Down", "Button:BeginDrag Button:Drag", "Button:Up Button:EndDrag"}},
        GestureCase{"pressedBesideItNeverReachesIt",
                    {{{'d', {50, 150}}}, {{'m', {150, 150}}}, {{'u', {150, 150}}}},
                    {"", "", ""}},
        GestureCase{"aLargerThresholdWaitsLonger",
                    {{{'d', {110, 150}}}, {{'m', {140, 150}}}, {{'m', {160, 150}}}},
                    {"Button:Down", "", "Button:BeginDrag Button:Drag"},
                    40.0f}),
    [](const auto& p) { return std::string(p.param.name); });

TEST(PointerEvents, EventsCarryPositionsDeltasAndThePressPosition) {
    PointerFixture f;
    f.AddButton(f.GetCanvas(), "Button", {100, 100, 100, 100});
    Input& in = f.GetInput();
    in.PushTouchDown(0, {150, 150});
    f.Frame();
    in.PushTouchMove(0, {170, 150});
    f.Frame();
    in.PushTouchMove(0, {175, 160});
    f.Frame();
    in.PushTouchUp(0, {175, 160});
    f.Frame();

    const auto& d = f.GetData(); // Down, BeginDrag, Drag, Drag, Up, EndDrag
    ASSERT_EQ(d.size(), 6u);
    EXPECT_EQ(d[0].position, (Vector2{150, 150}));
    // BeginDrag already carries the travel from the press, 170 - 150, and the Drag delivered with
    // it has the same delta.
    EXPECT_EQ(d[1].delta, (Vector2{20, 0}));
    EXPECT_EQ(d[2].delta, (Vector2{20, 0})) << "the first drag step covers the way from the press";
    // Later steps count from the previous position: 175 - 170 and 160 - 150.
    EXPECT_EQ(d[3].delta, (Vector2{5, 10}));
    EXPECT_EQ(d[3].position, (Vector2{175, 160}));
    EXPECT_EQ(d[5].position, (Vector2{175, 160}));
    for (const PointerEventData& e : d) {
        EXPECT_EQ(e.pressPosition, (Vector2{150, 150}));
    }
}

// A dragged item follows the finger: the wobble inside the threshold is not lost from the first step.
TEST(PointerEvents, AfterAWobbleTheFirstDragStepCarriesTheWholeTravelFromThePress) {
    PointerFixture f;
    f.AddButton(f.GetCanvas(), "Button", {100, 100, 100, 100});
    Input& in = f.GetInput();
    in.PushTouchDown(0, {150, 150});
    f.Frame();
    // About 7.2 pixels from the press, below the threshold of 10, so nothing is delivered yet.
    in.PushTouchMove(0, {156, 154});
    EXPECT_EQ(f.Frame(), "");
    in.PushTouchMove(0, {175, 160});
    EXPECT_EQ(f.Frame(), "Button:BeginDrag Button:Drag");

    const auto& d = f.GetData(); // Down, BeginDrag, Drag
    ASSERT_EQ(d.size(), 3u);
    // Measured from the press: 175 - 150 and 160 - 150. From the previous position it would be
    // only (19, 6).
    EXPECT_EQ(d[2].delta, (Vector2{25, 10}));
    EXPECT_EQ(d[2].position, (Vector2{175, 160}));
}

struct HitCase {
    const char* name;
    std::function<void(PointerFixture&)> build; // the scene; a tap lands at (150, 150)
    std::string expected;
};

// Names the case in test listings in place of its bytes.
void PrintTo(const HitCase& c, std::ostream* os) {
    *os << c.name;
}

class PointerHitTest : public ::testing::TestWithParam<HitCase> {};

TEST_P(PointerHitTest, TheTopmostCatcherGetsTheTap) {
    PointerFixture f;
    GetParam().build(f);
    // Input spreads a press and release queued together over two frames, hence the two calls of
    // Frame below.
    f.GetInput().PushTouchDown(0, {150, 150});
    f.GetInput().PushTouchUp(0, {150, 150});
    std::string log = f.Frame();
    // A statement of its own, because within one expression the order of the two Frame calls would
    // not be fixed.
    log += " | " + f.Frame();
    EXPECT_EQ(log, GetParam().expected);
}

// Both rects contain the tap at (150, 150), so only the scene's rules decide which element gets
// it.
constexpr Rect kUnder{0, 0, 300, 300};
constexpr Rect kOver{100, 100, 100, 100};
const std::string kUnderTap = "Under:Down | Under:Up Under:Click";
const std::string kOverTap = "Over:Down | Over:Up Over:Click";

// Later siblings lie above earlier ones, children above their parent, and a canvas's sort order
// counts before sibling order. The tap goes to the topmost element that catches it.
INSTANTIATE_TEST_SUITE_P(
    Scenes, PointerHitTest,
    ::testing::Values(
        HitCase{"laterSiblingIsOnTop",
                [](PointerFixture& f) {
                    f.AddButton(f.GetCanvas(), "Under", kUnder);
                    f.AddButton(f.GetCanvas(), "Over", kOver);
                },
                kOverTap},
        HitCase{"earlierSiblingIsUnder",
                [](PointerFixture& f) {
                    f.AddButton(f.GetCanvas(), "Over", kOver).SetAsLastSibling();
                    // Added last but moved to the front, so the place among the siblings decides
                    // and not the time of creation.
                    f.AddButton(f.GetCanvas(), "Under", kUnder).SetAsFirstSibling();
                },
                kOverTap},
        HitCase{"childIsAboveItsParent",
                [](PointerFixture& f) {
                    f.AddButton(f.AddButton(f.GetCanvas(), "Under", kUnder), "Over", kOver);
                },
                kOverTap},
        HitCase{"aChildWithoutDispatcherReportsToItsParent",
                [](PointerFixture& f) {
                    // Over is hit but has no PointerEvents, so the events go up to Under.
                    f.AddElement(f.AddButton(f.GetCanvas(), "Under", kUnder), "Over", kOver);
                },
                kUnderTap},
        HitCase{"anImageThatCatchesNothingIsSkipped",
                [](PointerFixture& f) {
                    f.AddButton(f.GetCanvas(), "Under", kUnder);
                    f.AddButton(f.GetCanvas(), "Over", kOver).GetComponent<Image>()->SetCatchesTouches(false);
                },
                kUnderTap},
        HitCase{"aCatchingTextIsHit",
                [](PointerFixture& f) {
                    f.AddButton(f.GetCanvas(), "Under", kUnder);
                    Node& label = f.AddButton(f.GetCanvas(), "Over", kOver);
                    label.GetComponent<Image>()->SetEnabled(false);
                    label.AddComponent<Text>().SetCatchesTouches(true);
                },
                kOverTap},
        HitCase{"anInactiveNodeIsSkipped",
                [](PointerFixture& f) {
                    f.AddButton(f.GetCanvas(), "Under", kUnder);
                    f.AddButton(f.GetCanvas(), "Over", kOver).SetActive(false);
                },
                kUnderTap},
        HitCase{"aHigherSortOrderCanvasIsOnTop",
                [](PointerFixture& f) {
                    // The Top canvas is moved to the first place, so sibling order alone would put
                    // it underneath; its sort order of 3 decides.
                    f.AddButton(f.AddCanvas("Top", 3), "Over", kOver).GetParent()->SetAsFirstSibling();
                    f.AddButton(f.GetCanvas(), "Under", kUnder);
                },
                kOverTap},
        HitCase{"aLowerSortOrderCanvasIsUnderThoughLater",
                [](PointerFixture& f) {
                    f.AddButton(f.GetCanvas(), "Under", kUnder);
                    f.AddButton(f.AddCanvas("Back", -1), "Over", kOver);
                },
                kUnderTap},
        HitCase{"aBlockingGroupHidesWhatIsUnderIt",
                [](PointerFixture& f) {
                    f.AddButton(f.GetCanvas(), "Under", kUnder);
                    f.AddButton(f.GetCanvas(), "Over", kOver).AddComponent<CanvasGroup>();
                },
                kOverTap},
        HitCase{"aGroupThatLetsTouchesThroughHidesItsSubtree",
                [](PointerFixture& f) {
                    f.AddButton(f.GetCanvas(), "Under", kUnder);
                    Node& panel = f.GetCanvas().CreateChild("Panel");
                    // Applies to what is below the panel: Over catches touches itself and is still
                    // passed over.
                    panel.AddComponent<CanvasGroup>().SetBlocksTouches(false);
                    f.AddButton(panel, "Over", kOver);
                },
                kUnderTap},
        HitCase{
            "aNonInteractableGroupBlocksButDeliversNothing",
            [](PointerFixture& f) {
                f.AddButton(f.GetCanvas(), "Under", kUnder);
                // The tap is swallowed: Over gets no events, and the tap does not fall through to
                // Under, so both frames are empty.
                f.AddButton(f.GetCanvas(), "Over", kOver).AddComponent<CanvasGroup>().SetInteractable(false);
            },
            " | "},
        HitCase{"aMaskCutsHitsOutsideItsRect",
                [](PointerFixture& f) {
                    f.AddButton(f.GetCanvas(), "Under", kUnder);
                    // Ends at 120, so the tap at 150 is outside it although inside Over, its
                    // child.
                    Node& clip = f.AddElement(f.GetCanvas(), "Clip", {0, 0, 120, 120});
                    clip.GetComponent<Image>()->SetCatchesTouches(false);
                    clip.AddComponent<Mask>();
                    f.AddButton(clip, "Over", kOver);
                },
                kUnderTap},
        HitCase{"aSwitchedOffMaskCutsNothing",
                [](PointerFixture& f) {
                    f.AddButton(f.GetCanvas(), "Under", kUnder);
                    Node& clip = f.AddElement(f.GetCanvas(), "Clip", {0, 0, 120, 120});
                    clip.GetComponent<Image>()->SetCatchesTouches(false);
                    clip.AddComponent<Mask>().SetEnabled(false);
                    f.AddButton(clip, "Over", kOver);
                },
                kOverTap}),
    [](const auto& p) { return std::string(p.param.name); });

TEST(PointerEvents, TwoTouchesAtOnceAreFollowedApart) {
    PointerFixture f;
    f.AddButton(f.GetCanvas(), "Left", {0, 0, 100, 100});
    f.AddButton(f.GetCanvas(), "Right", {500, 0, 100, 100});
    Input& in = f.GetInput();
    in.PushTouchDown(0, {50, 50});
    in.PushTouchDown(1, {550, 50});
    EXPECT_EQ(f.Frame(), "Left:Down Right:Down#1");
    in.PushTouchMove(1, {580, 50});
    EXPECT_EQ(f.Frame(), "Right:BeginDrag#1 Right:Drag#1");
    // Each pointer keeps its own press and drag: Left clicks in the same frame in which Right's
    // drag goes on.
    in.PushTouchUp(0, {50, 50});
    in.PushTouchMove(1, {590, 50});
    EXPECT_EQ(f.Frame(), "Left:Up Left:Click Right:Drag#1");
    in.PushTouchUp(1, {590, 50});
    EXPECT_EQ(f.Frame(), "Right:Up#1 Right:EndDrag#1");
}

TEST(PointerEvents, ADispatcherDestroyedMidPressGetsNothingMore) {
    PointerFixture f;
    Node& button = f.AddButton(f.GetCanvas(), "Button", {100, 100, 100, 100});
    // Runs after the listener added by AddButton, so Up is logged before the node is destroyed.
    button.GetComponent<PointerEvents>()->AddListener(
        PointerEventType::Up, [&button](const PointerEventData&) { button.Destroy(); });
    f.GetInput().PushTouchDown(0, {150, 150});
    f.Frame();
    f.GetInput().PushTouchMove(0, {180, 150});
    EXPECT_EQ(f.Frame(), "Button:BeginDrag Button:Drag");
    f.GetInput().PushTouchUp(0, {180, 150});
    // The drag had begun, so EndDrag would follow Up here if the node were still there.
    EXPECT_EQ(f.Frame(), "Button:Up");
    // By now the flush at the end of Frame has taken the node out of the canvas, so the button
    // reference must not be used any more.
    EXPECT_EQ(f.GetCanvas().GetChildCount(), 0u);
}

} // namespace
} // namespace platform
