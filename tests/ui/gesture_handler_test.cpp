/*
 * Checks how pointer events turn into taps, swipes and presses. Most tests send events straight to
 * the node's dispatcher and compare the words a Recorder collected from the handler's listeners;
 * the last one pushes touches through a running frame loop instead. A handler reports only the
 * families chosen with SetTappable, SetDraggable and SetPressable, so each test picks those first,
 * except the one that checks the silence without them.
 */
#include "platform/core/node.hpp"
#include "platform/core/rect_transform.hpp"
#include "platform/ui/canvas.hpp"
#include "platform/ui/image.hpp"
#include "platform/ui/input.hpp"
#include "platform/ui/pointer_events.hpp"
#include "testing/test_runtime.hpp"
#include "ui/event_trigger.hpp"
#include "ui/gesture_handler.hpp"

#include <gtest/gtest.h>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

namespace Vantor::UI {
namespace {

using platform::PointerEventType;
using platform::Vector2;

// Writes what a handler reports as words: "tap", "start", "swipe", "end", "press", "pressing", "release".
class Recorder {
public:
    // The listeners are bound to this recorder itself, so it must stay in place while the handler
    // can still report.
    void Listen(CGestureHandler& handler) {
        handler.GetOnTapListeners().Add(OnTap::Bind<&Recorder::Tap>(*this));
        handler.GetOnStartSwipeListeners().Add(OnStartSwipe::Bind<&Recorder::Start>(*this));
        handler.GetOnSwipingListeners().Add(OnSwiping::Bind<&Recorder::Swipe>(*this));
        handler.GetOnEndSwipeListeners().Add(OnEndSwipe::Bind<&Recorder::End>(*this));
        handler.GetOnStartPressListeners().Add(OnStartPress::Bind<&Recorder::Press>(*this));
        handler.GetOnPressingListeners().Add(OnPressing::Bind<&Recorder::Pressing>(*this));
        handler.GetOnEndPressListeners().Add(OnEndPress::Bind<&Recorder::Release>(*this));
    }
    // Taking the words also empties the log, so the next call returns only what was heard since.
    // The taps, swipes and pressTimes lists are not cleared.
    std::string Take() { return std::exchange(m_log, {}); }

    std::vector<Vector2> taps;
    std::vector<SwipeEventData> swipes;
    std::vector<float> pressTimes;

private:
    void Note(const char* word) { m_log += (m_log.empty() ? "" : " ") + std::string(word); }
    void Tap(Vector2 pos) {
        taps.push_back(pos);
        Note("tap");
    }
    void Start(SwipeEventData ev) {
        swipes.push_back(ev);
        Note("start");
    }
    void Swipe(SwipeEventData ev) {
        swipes.push_back(ev);
        Note("swipe");
    }
    void End(SwipeEventData ev) {
        swipes.push_back(ev);
        Note("end");
    }
    void Press() { Note("press"); }
    void Pressing(float) { Note("pressing"); }
    void Release(float total) {
        pressTimes.push_back(total);
        Note("release");
    }
    std::string m_log;
};

// A node whose dispatcher is fed events by hand, with a handler that takes part in every family.
class GestureTest : public ::testing::Test {
protected:
    // node is declared before handler because the handler is built on it; it also outlives the
    // handler on the way out.
    GestureTest() : node("Button"), handler(node) { recorder.Listen(handler); }
    // The lookup relies on the node having a PointerEvents component once the handler exists,
    // which NoFamilyListensUntilChosen asserts.
    void Send(PointerEventType type, Vector2 pos = {}, Vector2 delta = {}) {
        node.GetComponent<platform::PointerEvents>()->Dispatch(type, {0, pos, delta, pos});
    }

    platform::Node node;
    CGestureHandler handler;
    Recorder recorder;
};

// One event that would open each family is sent, Down for presses, Click for taps and BeginDrag
// for swipes, and none may be heard.
TEST_F(GestureTest, NoFamilyListensUntilChosen) {
    ASSERT_NE(node.GetComponent<platform::PointerEvents>(), nullptr);
    for (PointerEventType type :
         {PointerEventType::Down, PointerEventType::Click, PointerEventType::BeginDrag}) {
        Send(type);
    }
    EXPECT_EQ(recorder.Take(), "");
}

struct EventCase {
    const char* name;
    std::vector<PointerEventType> events;
    std::string heard;
};

// GoogleTest finds this by argument type and prints the case's name in its messages instead of the
// raw bytes.
void PrintTo(const EventCase& c, std::ostream* os) {
    *os << c.name;
}

class GestureSequenceTest : public GestureTest, public ::testing::WithParamInterface<EventCase> {};

// With all three families on, one event stream feeds them together, so the words also show how
// their reports interleave.
TEST_P(GestureSequenceTest, EventsBecomeGestures) {
    handler.SetTappable();
    handler.SetDraggable();
    handler.SetPressable();
    for (PointerEventType type : GetParam().events) {
        Send(type);
    }
    EXPECT_EQ(recorder.Take(), GetParam().heard);
}

using T = PointerEventType;
// In "drag" the Up comes before EndDrag, so "release" is heard before "end". A Click between
// BeginDrag and EndDrag gives no word, while the same Click after EndDrag gives "tap". The lambda
// turns the case name into part of the test name, so names must be unique and hold only letters
// and digits.
INSTANTIATE_TEST_SUITE_P(
    Sequences, GestureSequenceTest,
    ::testing::Values(
        EventCase{"plainTap", {T::Down, T::Up, T::Click}, "press release tap"},
        EventCase{"drag",
                  {T::Down, T::BeginDrag, T::Drag, T::Drag, T::Up, T::EndDrag},
                  "press start swipe swipe release end"},
        EventCase{
            "clickDuringSwipeIsDropped", {T::BeginDrag, T::Click, T::Drag, T::EndDrag}, "start swipe end"},
        EventCase{"clickAfterTheSwipeEndsCounts", {T::BeginDrag, T::EndDrag, T::Click}, "start end tap"}),
    [](const auto& p) { return std::string(p.param.name); });

// The setter is held as a member pointer, so one test body can cover all three families.
struct TwiceCase {
    const char* name;
    void (CGestureHandler::*set)();
    std::vector<PointerEventType> events;
    std::string heard;
};

void PrintTo(const TwiceCase& c, std::ostream* os) {
    *os << c.name;
}

class GestureTwiceTest : public GestureTest, public ::testing::WithParamInterface<TwiceCase> {};

// If the second call added another listener, the words would come out doubled, such as "tap tap"
// for a single Click.
TEST_P(GestureTwiceTest, ChoosingAFamilyTwiceDeliversEachEventOnce) {
    (handler.*GetParam().set)();
    (handler.*GetParam().set)();
    for (PointerEventType type : GetParam().events) {
        Send(type);
    }
    EXPECT_EQ(recorder.Take(), GetParam().heard);
}

INSTANTIATE_TEST_SUITE_P(
    Twice, GestureTwiceTest,
    ::testing::Values(TwiceCase{"tappable", &CGestureHandler::SetTappable, {T::Click}, "tap"},
                      TwiceCase{"draggable",
                                &CGestureHandler::SetDraggable,
                                {T::BeginDrag, T::Drag, T::EndDrag},
                                "start swipe end"},
                      TwiceCase{
                          "pressable", &CGestureHandler::SetPressable, {T::Down, T::Up}, "press release"}),
    [](const auto& p) { return std::string(p.param.name); });

// BeginDrag fills swipes[0], so the Drag under test is swipes[1], with delta 5, 2 and position 15,
// 22.
TEST_F(GestureTest, SwipeListenersGetTheEventsDeltaAndPosition) {
    handler.SetDraggable();
    Send(T::BeginDrag, {10, 20}, {12, 0});
    Send(T::Drag, {15, 22}, {5, 2});
    ASSERT_EQ(recorder.swipes.size(), 2u);
    EXPECT_EQ(recorder.swipes[1].Delta, (Vector2{5, 2}));
    EXPECT_EQ(recorder.swipes[1].Pos, (Vector2{15, 22}));
    // A family can be added in the middle of a swipe. EndDrag has to go out before the Click,
    // because a click during a swipe is dropped.
    handler.SetTappable();
    Send(T::EndDrag);
    Send(T::Click, {7, 8});
    ASSERT_EQ(recorder.taps.size(), 1u);
    EXPECT_EQ(recorder.taps[0], (Vector2{7, 8}));
}

// Five updates of 0.1 s between Down and Up give five "pressing" words and a total of 0.5 s. The
// updates before Down and after Up add neither words nor time.
TEST_F(GestureTest, PressHeldHalfASecondReportsEveryFrameAndTheTotal) {
    handler.SetPressable();
    handler.UpdateHandler(0.1f); // not down: nothing counted
    Send(T::Down);
    for (int frame = 0; frame < 5; ++frame) {
        handler.UpdateHandler(0.1f);
    }
    Send(T::Up);
    handler.UpdateHandler(0.1f);
    EXPECT_EQ(recorder.Take(), "press pressing pressing pressing pressing pressing release");
    ASSERT_EQ(recorder.pressTimes.size(), 1u);
    // Adding 0.1f five times may not give exactly 0.5f, hence the tolerance.
    EXPECT_NEAR(recorder.pressTimes[0], 0.5f, 1e-5f);
    Send(T::Down);
    Send(T::Up);
    EXPECT_FLOAT_EQ(recorder.pressTimes.back(), 0.0f); // the count starts again with each press
}

// The inner scope destroys the handler while the node and its dispatcher live on, so the Click
// that follows must reach nobody.
TEST(GestureLifetimeTest, HandlerGoneBeforeItsNodeLeavesNoListener) {
    platform::Node node("Button");
    Recorder recorder;
    {
        CGestureHandler handler(node);
        recorder.Listen(handler);
        handler.SetTappable();
    }
    node.GetComponent<platform::PointerEvents>()->Dispatch(T::Click, {});
    EXPECT_EQ(recorder.Take(), "");
}

// The second handler has to reuse the PointerEvents component the first one works with. Both must
// hear the single Click, and the node must still hold exactly one dispatcher.
TEST(GestureLifetimeTest, HandlersOnOneNodeShareItsDispatcher) {
    platform::Node node("Button");
    Recorder first;
    Recorder second;
    CGestureHandler a(node);
    CGestureHandler b(node);
    first.Listen(a);
    second.Listen(b);
    a.SetTappable();
    b.SetTappable();
    node.GetComponent<platform::PointerEvents>()->Dispatch(T::Click, {});
    EXPECT_EQ(first.Take(), "tap");
    EXPECT_EQ(second.Take(), "tap");
    std::vector<platform::PointerEvents*> dispatchers;
    node.GetComponents(dispatchers);
    EXPECT_EQ(dispatchers.size(), 1u);
}

struct AxisCase {
    Vector2 delta;
    SwipeAxis axis;
    int direction;
};

class SwipeAxisTest : public ::testing::TestWithParam<AxisCase> {};

TEST_P(SwipeAxisTest, AxisAndDirectionFollowTheLargerComponent) {
    const SwipeEventData ev{GetParam().delta, {}, {}};
    EXPECT_EQ(ev.GetAxis(), static_cast<int>(GetParam().axis));
    EXPECT_EQ(ev.GetDirection(), GetParam().direction);
}

// Equal sizes count as vertical, as 3, -3 shows. A horizontal direction keeps the sign of x, so -5
// gives -1 and 6 gives 1. A vertical one is the opposite of the sign of y, so -3 gives 1 and 4
// gives -1. A zero delta is vertical with direction 0.
INSTANTIATE_TEST_SUITE_P(Deltas, SwipeAxisTest,
                         ::testing::Values(AxisCase{{3, -3}, SwipeAxis::Vertical, 1},
                                           AxisCase{{-5, 2}, SwipeAxis::Horizontal, -1},
                                           AxisCase{{1, 4}, SwipeAxis::Vertical, -1},
                                           AxisCase{{6, -1}, SwipeAxis::Horizontal, 1},
                                           AxisCase{{0, 0}, SwipeAxis::Vertical, 0}));

// Touches pushed through a running frame loop reach the handler through the host's raycast.
TEST(GestureInputTest, TouchesThroughTheFrameLoopBecomeTapsAndSwipes) {
    testsupport::TestRuntime runtime(testsupport::FixturePath("ui"), {400, 400});
    platform::Node& canvas = runtime->CreateNode("Canvas");
    canvas.AddComponent<platform::Canvas>();
    platform::Node& button = runtime->CreateNode("Button", &canvas);
    button.GetRectTransform().SetSizeDelta({200, 200});
    button.AddComponent<platform::Image>();
    CGestureHandler handler(button);
    handler.SetTappable();
    handler.SetDraggable();
    Recorder recorder;
    recorder.Listen(handler);
    platform::Input& input = runtime->GetInput();

    using Push = void (*)(platform::Input&, Vector2);
    struct Frame {
        Push push;
        Vector2 at;
        std::string heard;
    };
    // These lambdas capture nothing, which is what lets them convert to the plain function pointer
    // type Push.
    const Push down = [](platform::Input& in, Vector2 at) { in.PushTouchDown(0, at); };
    const Push move = [](platform::Input& in, Vector2 at) { in.PushTouchMove(0, at); };
    const Push up = [](platform::Input& in, Vector2 at) { in.PushTouchUp(0, at); };
    // A touch that lifts 2 pixels from where it went down is still a tap, while a move of 40
    // pixels begins a swipe. That first move reports "start" and "swipe" in the same frame, and
    // lifting after a swipe gives "end" without a tap.
    const std::vector<Frame> frames{
        {down, {200, 200}, ""},      {up, {202, 200}, "tap"},
        {down, {200, 200}, ""},      {move, {240, 200}, "start swipe"},
        {move, {260, 200}, "swipe"}, {up, {260, 200}, "end"},
    };
    for (std::size_t i = 0; i < frames.size(); ++i) {
        // Each touch gets a frame of its own, and Take empties the log after it, so a word that
        // comes a frame early or late fails at that frame's index.
        frames[i].push(input, frames[i].at);
        runtime.Step(1);
        EXPECT_EQ(recorder.Take(), frames[i].heard) << "frame " << i;
    }
}

} // namespace
} // namespace Vantor::UI
