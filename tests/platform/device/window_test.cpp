/*
 * Checks how SDL events turn into touches, keys and pauses. Each test fills an SDL event by hand,
 * pushes it onto SDL's queue and runs a frame, in which the window drains the queue into the
 * runtime and the runtime then steps once. The results are read from the runtime's input and pause
 * state. Since the queue is shared by the whole process, nothing reaches the runtime until a frame
 * polls it.
 */
#include "platform/core/log.hpp"
#include "platform/device/window.hpp"
#include "platform/ui/input.hpp"
#include "testing/test_runtime.hpp"

#include <SDL.h>
#include <cstdlib>
#include <gtest/gtest.h>
#include <utility>

namespace platform {
namespace {

// SDL's dummy video driver gives a real window object without a display, so events can be pushed through.
class WindowTest : public ::testing::Test {
protected:
    // The driver name is read when SDL starts its video part, so it must be set before the first
    // window opens.
    static void SetUpTestSuite() { setenv("SDL_VIDEODRIVER", "dummy", 1); }

    // The runtime takes its screen size from the opened window, so that touch positions and the
    // window's pixels share one scale. A failed assertion here keeps the test body from running
    // with a null window.
    void SetUp() override {
        ASSERT_TRUE(runtime->LoadScene("Golden").Ok());
        auto opened = Window::Open({200.0f, 400.0f}, 1.0f, runtime->GetLog());
        ASSERT_TRUE(opened.Ok()) << opened.ErrorMessage();
        window = std::move(opened).Value();
        runtime->SetScreenSize(window->GetPixelSize());
    }

    static void Push(SDL_Event event) { SDL_PushEvent(&event); }
    // One turn of the wheel (or a trackpad's scroll), down-up or sideways.
    static void PushWheel(float vertical, float sideways) {
        SDL_Event wheel{};
        wheel.type = SDL_MOUSEWHEEL;
        // The whole-number fields drop fractions, so a trackpad's 0.5 becomes 0 here and survives
        // in the precise fields alone.
        wheel.wheel.y = static_cast<Sint32>(vertical);
        wheel.wheel.x = static_cast<Sint32>(sideways);
        wheel.wheel.preciseY = vertical;
        wheel.wheel.preciseX = sideways;
        Push(wheel);
    }
    // One frame as the game loop runs it: the window's events, then the frame.
    bool Frame(float dt = 1.0f / 60.0f) {
        // Polling comes first so that the step sees this frame's input. The step runs even when
        // polling reports that the window closed, and the result is handed back for the tests to
        // check.
        const bool open = window->PollEvents(runtime.Get(), dt);
        runtime.Step(1, dt);
        return open;
    }
    // Gives 0 unless exactly two touches are down, so a missing finger fails a distance check
    // instead of reading past the end.
    float FingerDistance() {
        const auto touches = runtime->GetInput().GetTouches();
        return touches.size() == 2 ? Vector2::Distance(touches[0].position, touches[1].position) : 0.0f;
    }

    // Declared before the window, and so destroyed after it: the window was opened with this
    // runtime's log.
    testsupport::TestRuntime runtime{testsupport::FixturePath("render"), {200.0f, 400.0f}};
    std::unique_ptr<Window> window;
};

TEST_F(WindowTest, MouseIsTouchZeroWithYUpAndNoFinger) {
    // SDL counts y from the top and touches count it from the bottom: in a window 400 high, 100
    // becomes 400 - 100 = 300.
    SDL_Event down{};
    down.type = SDL_MOUSEBUTTONDOWN;
    down.button.button = SDL_BUTTON_LEFT;
    down.button.x = 50;
    down.button.y = 100;
    Push(down);
    Frame();
    const auto touches = runtime->GetInput().GetTouches();
    ASSERT_EQ(touches.size(), 1u);
    EXPECT_EQ(touches[0].fingerId, 0);
    EXPECT_EQ(touches[0].phase, TouchPhase::Began);
    EXPECT_EQ(touches[0].position, (Vector2{50.0f, 300.0f}));
    EXPECT_EQ(touches[0].source, TouchSource::Mouse);
    EXPECT_FALSE(runtime->GetInput().HasSeenFinger());
}

TEST_F(WindowTest, ATouchScreensFingerIsAFinger) {
    SDL_Event down{};
    down.type = SDL_FINGERDOWN;
    // SDL gives finger positions as fractions of the window, so 0.5 is the middle, unlike the
    // mouse's pixels.
    down.tfinger.fingerId = 7;
    down.tfinger.x = 0.5f;
    down.tfinger.y = 0.5f;
    Push(down);
    Frame();
    const auto touches = runtime->GetInput().GetTouches();
    ASSERT_EQ(touches.size(), 1u);
    EXPECT_EQ(touches[0].source, TouchSource::Finger);
    EXPECT_TRUE(runtime->GetInput().HasSeenFinger());
}

TEST_F(WindowTest, AKeyIsHeldFromItsPressToItsRelease) {
    SDL_Event key{};
    key.type = SDL_KEYDOWN;
    key.key.keysym.sym = SDLK_LEFT;
    Push(key);
    Frame();
    EXPECT_TRUE(runtime->GetInput().GetKey(Key::Left));
    key.type = SDL_KEYDOWN;
    // SDL marks the key-downs sent by a held key with a non-zero repeat. Such an event must keep
    // the key held without counting as a new press.
    key.key.repeat = 1;
    Push(key);
    Frame();
    EXPECT_TRUE(runtime->GetInput().GetKey(Key::Left));
    EXPECT_FALSE(runtime->GetInput().GetKeyDown(Key::Left)) << "a key's repeats are no new presses";
    key.type = SDL_KEYUP;
    key.key.repeat = 0;
    Push(key);
    Frame();
    EXPECT_FALSE(runtime->GetInput().GetKey(Key::Left));
}

TEST_F(WindowTest, TheFirstWheelStepAlreadyZoomsAndTheFingersLiftWhenTheWheelRests) {
    // One wheel event is spread over frames: the first puts two fingers down 200 apart, the next
    // moves them to 200 * 1.12 = 224. No further wheel events come, so the 20 frames after that, a
    // third of a second, must see them lift.
    PushWheel(1.0f, 0.0f);
    Frame();
    EXPECT_FLOAT_EQ(FingerDistance(), 200.0f) << "the fingers land first";
    for (const Touch& touch : runtime->GetInput().GetTouches()) {
        EXPECT_EQ(touch.source, TouchSource::Emulated);
    }
    EXPECT_FALSE(runtime->GetInput().HasSeenFinger()) << "made-up fingers are no touch screen";
    Frame();
    EXPECT_NEAR(FingerDistance(), 224.0f, 0.01f) << "then spread by one wheel step";
    // Collected over all the frames, so the comparison below also proves that each finger's lift
    // is reported just once.
    std::vector<TouchPhase> lifted;
    for (int i = 0; i < 20; ++i) {
        Frame();
        for (const Touch& touch : runtime->GetInput().GetTouches()) {
            if (touch.phase == TouchPhase::Ended || touch.phase == TouchPhase::Canceled) {
                lifted.push_back(touch.phase);
            }
        }
    }
    EXPECT_EQ(runtime->GetInput().GetTouchCount(), 0);
    // An emulated pinch never taps: its fingers are lifted as canceled touches.
    EXPECT_EQ(lifted, (std::vector<TouchPhase>{TouchPhase::Canceled, TouchPhase::Canceled}));
}

// A sideways turn of the wheel or trackpad asks for no zoom: fingers that landed and lifted unmoved would tap
// whatever lies under them.
TEST_F(WindowTest, ASidewaysWheelTurnPutsNoFingersDown) {
    PushWheel(0.0f, 1.0f);
    for (int i = 0; i < 20; ++i) {
        Frame();
        ASSERT_EQ(runtime->GetInput().GetTouchCount(), 0) << "frame " << i;
    }
}

TEST_F(WindowTest, LosingTheWindowPausesAndClosingPausesBeforeItEnds) {
    SDL_Event focus{};
    focus.type = SDL_WINDOWEVENT;
    focus.window.event = SDL_WINDOWEVENT_FOCUS_LOST;
    Push(focus);
    EXPECT_TRUE(Frame());
    EXPECT_TRUE(runtime->IsPaused());
    focus.window.event = SDL_WINDOWEVENT_FOCUS_GAINED;
    Push(focus);
    EXPECT_TRUE(Frame());
    EXPECT_FALSE(runtime->IsPaused());
    // The window has just regained focus and the runtime runs again, so the pause checked at the
    // end can come from the quit event alone.
    SDL_Event quit{};
    quit.type = SDL_QUIT;
    Push(quit);
    EXPECT_FALSE(Frame());
    EXPECT_TRUE(runtime->IsPaused());
}

// A page put in the background or a window hidden is lost as surely as one without focus.
TEST_F(WindowTest, AHiddenOrMinimisedWindowPausesUntilItIsBack) {
    const std::pair<SDL_WindowEventID, SDL_WindowEventID> ways[] = {
        {SDL_WINDOWEVENT_HIDDEN, SDL_WINDOWEVENT_SHOWN},
        {SDL_WINDOWEVENT_MINIMIZED, SDL_WINDOWEVENT_RESTORED}};
    // Each pair is an event that loses the window and the one that brings it back. The second pair
    // starts unpaused because the first ended so.
    for (const auto& [lost, back] : ways) {
        SDL_Event event{};
        event.type = SDL_WINDOWEVENT;
        event.window.event = static_cast<Uint8>(lost);
        Push(event);
        EXPECT_TRUE(Frame());
        EXPECT_TRUE(runtime->IsPaused()) << int{lost};
        event.window.event = static_cast<Uint8>(back);
        Push(event);
        EXPECT_TRUE(Frame());
        EXPECT_FALSE(runtime->IsPaused()) << int{back};
    }
}

} // namespace
} // namespace platform
