#pragma once

#include "platform/core/math.hpp"
#include "platform/core/result.hpp"

#include <cstdint>
#include <memory>
#include <optional>
#include <unordered_map>
#include <utility>

struct SDL_Renderer;
struct SDL_Window;
union SDL_Event;

namespace platform {

class Log;
class Runtime;

// The desktop window on a display that answers (off-screen fallbacks are refused): a resizable, high-DPI
// aware portrait window whose drawable pixels are the runtime's screen, kept on its display as it grows.
// Mouse is touch 0, touch-screen fingers are touches of their own, the mouse wheel and a trackpad's pinch
// make a two-finger pinch of emulated fingers around the cursor, and losing or regaining the window
// (minimised, hidden, focus; a page put away) gives the pause notification.
class Window {
public:
    // A window of screenSize times windowScale, or without a scale the largest of the screen's shape that
    // fits the display (see FitToDisplay), centred on the display.
    static Result<std::unique_ptr<Window>> Open(Vector2 screenSize, std::optional<float> windowScale,
                                                Log& log);
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;
    ~Window();

    SDL_Renderer* GetRenderer() const { return m_renderer; }
    // Drawable size in pixels.
    Vector2 GetPixelSize() const;
    // Feeds the frame's events into the runtime; false once the window was closed (after the pause
    // notification, so that nothing is lost).
    bool PollEvents(Runtime& runtime, float dt);
    // True once after the window's pixels were lost (uncovered, restored), when the last frame must be
    // drawn again even though it shows nothing new.
    bool TakeRedraw() { return std::exchange(m_redraw, false); }
    // Sleeps until an event arrives or `seconds` have passed; without a limit when `seconds` is negative.
    void WaitForEvent(float seconds) const;
    // Seconds between two refreshes of the display the window is on (1/60 when it does not say).
    float GetRefreshPeriod() const;

private:
    Window(SDL_Window* window, SDL_Renderer* renderer) : m_window(window), m_renderer(renderer) {}
    // Window points (origin top left) to screen pixels (origin bottom left).
    Vector2 ToScreen(float x, float y) const;
    void Handle(const SDL_Event& event, Runtime& runtime, bool& open);
    void Wheel(Runtime& runtime, float amount);
    void UpdatePinch(Runtime& runtime, float dt);
    void KeepOnDisplay();
    // The pause notification now, when the page is put away: it may not run another frame.
    void PauseNow();
    Vector2 PinchFinger(int finger, float distance) const;

    SDL_Window* m_window;
    SDL_Renderer* m_renderer;
    // The runtime the events go to, known from the first frame on.
    Runtime* m_runtime = nullptr;
    bool m_mouseDown = false;
    bool m_paused = false;
    bool m_redraw = false;
    // Finger ids of the touch screen to touch ids.
    std::unordered_map<std::int64_t, int> m_fingers;
    int m_nextFinger = 10;
    // The emulated pinch: its centre, the distance the wheel asks for and the one last given to the
    // fingers, and the time since the wheel last turned.
    bool m_pinching = false;
    bool m_pinchLanding = false;
    Vector2 m_pinchCentre;
    float m_pinchDistance = 0.0f;
    float m_pinchPushed = 0.0f;
    float m_pinchIdle = 0.0f;
};

} // namespace platform
