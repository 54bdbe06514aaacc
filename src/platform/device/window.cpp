/*
 * Opens the SDL window and turns its events into touches, keys, pauses and screen sizes for the
 * runtime. PollEvents drains SDL's queue through Handle, then UpdatePinch moves the two emulated
 * fingers that stand in for the mouse wheel. Positions arrive with y down from the top left and
 * leave in pixels with y up from the bottom left. Window events and the page-leaving callback
 * share m_paused, so neither repeats a pause the other has reported.
 */
#include "platform/device/window.hpp"

#include "platform/core/log.hpp"
#include "platform/device/display.hpp"
#include "platform/device/window_placement.hpp"
#include "platform/scene/runtime.hpp"
#include "platform/ui/input.hpp"

#include <SDL.h>
#include <algorithm>
#include <cmath>
#include <optional>

namespace platform {

namespace {

// Down, move and cancel must use the same two ids to concern the same fingers; the mouse uses 0.
constexpr int kPinchFingers[2] = {101, 102};
// In pixels: the fingers land 100 to each side of the pointer.
constexpr float kPinchStartDistance = 200.0f;
// Each wheel step changes the finger distance by this factor.
constexpr float kPinchStep = 1.12f;
// A pinch ends when the wheel has been still this long.
constexpr float kPinchIdleEnd = 0.2f;

std::optional<Key> ToKey(SDL_Keycode code) {
    if (code >= SDLK_a && code <= SDLK_z) {
        // Relies on Key listing its letters in a row, as SDL does: SDLK_c gives Key::A + 2.
        return static_cast<Key>(static_cast<int>(Key::A) + (code - SDLK_a));
    }
    if (code >= SDLK_0 && code <= SDLK_9) {
        return static_cast<Key>(static_cast<int>(Key::Digit0) + (code - SDLK_0));
    }
    switch (code) {
    case SDLK_ESCAPE:
    case SDLK_AC_BACK: // a phone's back key
        return Key::Escape;
    case SDLK_SPACE:
        return Key::Space;
    case SDLK_RETURN:
        return Key::Enter;
    case SDLK_BACKSPACE:
        return Key::Backspace;
    case SDLK_TAB:
        return Key::Tab;
    case SDLK_LEFT:
        return Key::Left;
    case SDLK_RIGHT:
        return Key::Right;
    case SDLK_UP:
        return Key::Up;
    case SDLK_DOWN:
        return Key::Down;
    case SDLK_DELETE:
        return Key::Delete;
    case SDLK_HOME:
        return Key::Home;
    default:
        return std::nullopt;
    }
}

// A window to fit a display that gives no bounds takes this share of the screen size.
constexpr float kUnboundedWindowScale = 0.5f;

// Where the window opens: on the first display, centred.
WindowPlacement Place(Vector2 screenSize, std::optional<float> windowScale) {
    SDL_Rect bounds;
    // Empty bounds count as none, so no window is fitted into a display without room.
    const bool bounded = SDL_GetDisplayUsableBounds(0, &bounds) == 0 && bounds.w > 0 && bounds.h > 0;
    if (!windowScale && bounded) {
        return FitToDisplay(screenSize, {bounds.x, bounds.y, bounds.w, bounds.h});
    }
    // Reached with a requested scale or without bounds. A requested scale is used as given, even
    // if the window then exceeds the display.
    const float scale = windowScale.value_or(kUnboundedWindowScale);
    const int width = static_cast<int>(std::lround(screenSize.x * scale));
    const int height = static_cast<int>(std::lround(screenSize.y * scale));
    if (!bounded) {
        return {SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height};
    }
    return CentreOnDisplay(width, height, {bounds.x, bounds.y, bounds.w, bounds.h});
}

} // namespace

Result<std::unique_ptr<Window>> Window::Open(Vector2 screenSize, std::optional<float> windowScale, Log& log) {
    // Video must run first: Place asks SDL for the display's bounds.
    if (auto started = StartVideo(); !started) {
        return Error{started.ErrorMessage()};
    }
    // SDL would otherwise also report a touch as a mouse press and the reverse, and one press
    // would reach the input twice.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
    const WindowPlacement place = Place(screenSize, windowScale);
    SDL_Window* window = SDL_CreateWindow("Mirabeck Colouring", place.x, place.y, place.width, place.height,
                                          SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (window == nullptr) {
        return Error{std::string("cannot open a window: ") + SDL_GetError()};
    }
    SDL_Renderer* renderer =
        SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC);
    if (renderer == nullptr) {
        log.Info(std::string("no GPU renderer, drawing in software: ") + SDL_GetError());
        renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
    }
    if (renderer == nullptr) {
        // No Window object owns the handle yet, so it is released by hand.
        SDL_DestroyWindow(window);
        return Error{std::string("cannot draw into the window: ") + SDL_GetError()};
    }
    auto opened = std::unique_ptr<Window>(new Window(window, renderer));
    WatchPageLeaving([w = opened.get()]() { w->PauseNow(); });
    return opened;
}

Window::~Window() {
    // The renderer draws into the window, so it goes first.
    SDL_DestroyRenderer(m_renderer);
    SDL_DestroyWindow(m_window);
}

Vector2 Window::GetPixelSize() const {
    int w = 0;
    int h = 0;
    // On a high-density display this exceeds the window size, which SDL gives in its own units.
    SDL_GetRendererOutputSize(m_renderer, &w, &h);
    return {static_cast<float>(w), static_cast<float>(h)};
}

Vector2 Window::ToScreen(float x, float y) const {
    int windowW = 1;
    int windowH = 1;
    SDL_GetWindowSize(m_window, &windowW, &windowH);
    const Vector2 pixels = GetPixelSize();
    // In a window 800 units wide with 1600 pixels, x = 400 becomes 800. The lower limit of 1
    // prevents a division by zero.
    const float px = x * pixels.x / static_cast<float>(std::max(windowW, 1));
    const float py = y * pixels.y / static_cast<float>(std::max(windowH, 1));
    return {px, pixels.y - py};
}

Vector2 Window::PinchFinger(int finger, float distance) const {
    const float offset = (finger == 0 ? -0.5f : 0.5f) * distance;
    return m_pinchCentre + Vector2{offset, 0.0f};
}

void Window::Wheel(Runtime& runtime, float amount) {
    if (amount == 0.0f) {
        return; // a sideways turn: fingers put down for it would only tap what lies under them
    }
    if (!m_pinching) {
        int mx = 0;
        int my = 0;
        SDL_GetMouseState(&mx, &my);
        // The centre is fixed here for the whole pinch; later pointer movement does not shift it.
        m_pinchCentre = ToScreen(static_cast<float>(mx), static_cast<float>(my));
        m_pinchDistance = kPinchStartDistance;
        // The distance last sent to the input; UpdatePinch compares against it to send only
        // changes.
        m_pinchPushed = kPinchStartDistance;
        for (int f = 0; f < 2; ++f) {
            runtime.GetInput().PushTouchDown(kPinchFingers[f], PinchFinger(f, m_pinchDistance),
                                             TouchSource::Emulated);
        }
        m_pinching = true;
        m_pinchLanding = true;
    }
    // One step up turns 200 into 224, one step down into about 179. The power also handles the
    // fractional steps of a touchpad.
    m_pinchDistance = std::clamp(m_pinchDistance * std::pow(kPinchStep, amount), 20.0f, 4000.0f);
    m_pinchIdle = 0.0f;
}

// The fingers land in a frame of their own, so the first wheel step already zooms; then they follow the
// wheel, and lift once it has been still for a moment.
void Window::UpdatePinch(Runtime& runtime, float dt) {
    if (!m_pinching) {
        return;
    }
    if (m_pinchLanding) {
        // The wheel step that began the pinch stays in m_pinchDistance and is sent by the next
        // call.
        m_pinchLanding = false;
        return;
    }
    Input& input = runtime.GetInput();
    if (m_pinchDistance != m_pinchPushed) {
        m_pinchPushed = m_pinchDistance;
        for (int f = 0; f < 2; ++f) {
            input.PushTouchMove(kPinchFingers[f], PinchFinger(f, m_pinchPushed));
        }
        return;
    }
    // Only frames without a move count as idle. Each wheel step resets the count, even one that
    // the distance limits swallow.
    m_pinchIdle += dt;
    if (m_pinchIdle >= kPinchIdleEnd) {
        m_pinching = false;
        for (int f = 0; f < 2; ++f) {
            // Fingers that barely moved would otherwise tap what lies under them.
            input.PushTouchCancel(kPinchFingers[f], PinchFinger(f, m_pinchPushed));
        }
    }
}

void Window::Handle(const SDL_Event& event, Runtime& runtime, bool& open) {
    Input& input = runtime.GetInput();
    const Vector2 pixels = GetPixelSize();
    switch (event.type) {
    case SDL_QUIT:
        open = false;
        break;
    case SDL_MOUSEBUTTONDOWN:
        // Mouse events that SDL derives from a touch are skipped, since the finger events below
        // already carry that touch.
        if (event.button.button == SDL_BUTTON_LEFT && event.button.which != SDL_TOUCH_MOUSEID) {
            m_mouseDown = true;
            input.PushTouchDown(
                0, ToScreen(static_cast<float>(event.button.x), static_cast<float>(event.button.y)),
                TouchSource::Mouse);
        }
        break;
    case SDL_MOUSEMOTION:
        // Only drags count; moving the mouse with the button up sends nothing.
        if (m_mouseDown && event.motion.which != SDL_TOUCH_MOUSEID) {
            input.PushTouchMove(
                0, ToScreen(static_cast<float>(event.motion.x), static_cast<float>(event.motion.y)));
        }
        break;
    case SDL_MOUSEBUTTONUP:
        // A release counts only after a press seen here, so the input gets no up without its down.
        if (event.button.button == SDL_BUTTON_LEFT && m_mouseDown) {
            m_mouseDown = false;
            input.PushTouchUp(
                0, ToScreen(static_cast<float>(event.button.x), static_cast<float>(event.button.y)));
        }
        break;
    case SDL_MOUSEWHEEL:
        Wheel(runtime, event.wheel.preciseY);
        break;
    case SDL_FINGERDOWN:
    case SDL_FINGERMOTION:
    case SDL_FINGERUP: {
        // SDL gives finger positions as shares of the window from the top left: y = 0.25 at a
        // height of 800 pixels becomes 600.
        const Vector2 p{event.tfinger.x * pixels.x, (1.0f - event.tfinger.y) * pixels.y};
        if (event.type == SDL_FINGERDOWN) {
            // Each touch gets a fresh id, even if SDL reuses its own finger id. The map links the
            // two until the finger lifts.
            const int id = m_nextFinger++;
            m_fingers[event.tfinger.fingerId] = id;
            input.PushTouchDown(id, p);
        } else if (auto it = m_fingers.find(event.tfinger.fingerId); it != m_fingers.end()) {
            if (event.type == SDL_FINGERMOTION) {
                input.PushTouchMove(it->second, p);
            } else {
                input.PushTouchUp(it->second, p);
                m_fingers.erase(it);
            }
        }
        break;
    }
    case SDL_KEYDOWN:
        // Holding a key makes the system repeat the event; only the first press counts.
        if (event.key.repeat == 0) {
            if (const auto key = ToKey(event.key.keysym.sym)) {
                input.PushKeyDown(*key);
            }
        }
        break;
    case SDL_KEYUP:
        if (const auto key = ToKey(event.key.keysym.sym)) {
            input.PushKeyUp(*key);
        }
        break;
    case SDL_WINDOWEVENT: {
        const auto e = event.window.event;
        const bool lost =
            e == SDL_WINDOWEVENT_MINIMIZED || e == SDL_WINDOWEVENT_FOCUS_LOST || e == SDL_WINDOWEVENT_HIDDEN;
        const bool back =
            e == SDL_WINDOWEVENT_RESTORED || e == SDL_WINDOWEVENT_FOCUS_GAINED || e == SDL_WINDOWEVENT_SHOWN;
        // One action can send several of these events, such as focus lost and then minimized; only
        // the first changes the state.
        if ((lost && !m_paused) || (back && m_paused)) {
            m_paused = lost;
            runtime.SetPaused(lost);
        }
        if (e == SDL_WINDOWEVENT_SIZE_CHANGED) {
            // `pixels` was read when this event's handling began, so it already holds the new
            // size.
            runtime.SetScreenSize(pixels);
            KeepOnDisplay();
        }
        // Later events never clear a redraw request made earlier.
        m_redraw = m_redraw || e == SDL_WINDOWEVENT_EXPOSED || e == SDL_WINDOWEVENT_SHOWN ||
                   e == SDL_WINDOWEVENT_RESTORED || e == SDL_WINDOWEVENT_SIZE_CHANGED;
        break;
    }
    default:
        break;
    }
}

// Without a window manager nothing keeps a window on screen: one grown where it stands reaches past the
// display's edge, and its centred content then shows off centre. It is moved back inside the display, or
// centred on it when it is larger.
void Window::KeepOnDisplay() {
    SDL_Rect bounds;
    const int display = SDL_GetWindowDisplayIndex(m_window);
    if (display < 0 || SDL_GetDisplayUsableBounds(display, &bounds) != 0) {
        return;
    }
    int x = 0;
    int y = 0;
    int w = 0;
    int h = 0;
    SDL_GetWindowPosition(m_window, &x, &y);
    SDL_GetWindowSize(m_window, &w, &h);
    const auto inside = [](int at, int size, int start, int room) {
        // With room for 1920 from 0, a window 800 wide at 1500 moves to 1120, and one 2000 wide
        // goes to -40. Testing the size first also keeps the upper limit of clamp from falling
        // below the lower.
        return size > room ? start + (room - size) / 2 : std::clamp(at, start, start + room - size);
    };
    const int nx = inside(x, w, bounds.x, bounds.w);
    const int ny = inside(y, h, bounds.y, bounds.h);
    if (nx != x || ny != y) {
        SDL_SetWindowPosition(m_window, nx, ny);
    }
}

void Window::WaitForEvent(float seconds) const {
    if (seconds < 0.0f) {
        // With no event to fill, SDL leaves the one that ended the wait in its queue, where
        // PollEvents finds it.
        SDL_WaitEvent(nullptr);
    } else {
        // Rounding up keeps a wait of 0.4 ms from becoming 0, which would return at once.
        SDL_WaitEventTimeout(nullptr, static_cast<int>(std::ceil(seconds * 1000.0f)));
    }
}

float Window::GetRefreshPeriod() const {
    SDL_DisplayMode mode;
    const int display = SDL_GetWindowDisplayIndex(m_window);
    // SDL reports a rate of 0 when it does not know it; 60 Hz is then assumed.
    if (display < 0 || SDL_GetCurrentDisplayMode(display, &mode) != 0 || mode.refresh_rate <= 0) {
        return 1.0f / 60.0f;
    }
    return 1.0f / static_cast<float>(mode.refresh_rate);
}

void Window::PauseNow() {
    // The runtime is unknown until the first PollEvents, so an earlier call does nothing.
    if (m_runtime != nullptr && !m_paused) {
        m_paused = true;
        m_runtime->SetPaused(true);
    }
}

bool Window::PollEvents(Runtime& runtime, float dt) {
    // Kept for PauseNow, which is called without a runtime.
    m_runtime = &runtime;
    bool open = true;
    SDL_Event event;
    while (SDL_PollEvent(&event) != 0) {
        Handle(event, runtime, open);
    }
    // Runs after the queue is drained, so this frame's wheel steps are sent together as one move.
    UpdatePinch(runtime, dt);
    // Closing pauses the runtime too, unless losing focus has already done so.
    if (!open && !m_paused) {
        runtime.SetPaused(true);
    }
    return open;
}

} // namespace platform
