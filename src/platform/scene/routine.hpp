#pragma once

#include "platform/core/std_compat.hpp"

#include <cstdint>
#include <exception>
#include <utility>

namespace platform {

// What a suspended routine waits for before the runtime resumes it.
enum class RoutineWait { None, NextFrame, EndOfFrame, Seconds };

// A routine: a coroutine that the runtime resumes once per frame. Its body awaits NextFrame{},
// EndOfFrame{} or WaitSeconds{s}; it runs at once up to its first wait when started.
class Routine {
public:
    struct promise_type {
        RoutineWait wait = RoutineWait::None;
        double wakeTime = 0.0; // for Seconds: the runtime time at which it resumes
        double seconds = 0.0;  // for Seconds: the requested wait, turned into wakeTime by the runtime

        Routine get_return_object() {
            return Routine(std_compat::coroutine_handle<promise_type>::from_promise(*this));
        }
        std_compat::suspend_always initial_suspend() noexcept { return {}; }
        std_compat::suspend_always final_suspend() noexcept { return {}; }
        void return_void() { wait = RoutineWait::None; }
        void unhandled_exception() { std::terminate(); }
    };
    using Handle = std_compat::coroutine_handle<promise_type>;

    Routine() = default;
    Routine(Routine&& other) noexcept : m_handle(std::exchange(other.m_handle, {})) {}
    Routine& operator=(Routine&& other) noexcept {
        if (this != &other) {
            Reset();
            m_handle = std::exchange(other.m_handle, {});
        }
        return *this;
    }
    Routine(const Routine&) = delete;
    Routine& operator=(const Routine&) = delete;
    ~Routine() { Reset(); }

    // Hands the coroutine over to its new owner (the runtime).
    Handle Release() { return std::exchange(m_handle, {}); }

private:
    explicit Routine(Handle handle) : m_handle(handle) {}
    void Reset() {
        if (m_handle) {
            m_handle.destroy();
            m_handle = {};
        }
    }

    Handle m_handle;
};

namespace detail {
template <RoutineWait W> struct RoutineAwait {
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) const noexcept { h.promise().wait = W; }
    void await_resume() const noexcept {}
};
} // namespace detail

// Resumes in the next frame's routine pass.
struct NextFrame : detail::RoutineAwait<RoutineWait::NextFrame> {};
// Resumes after this frame has been rendered (the next frame's end when awaited at the end of a frame).
struct EndOfFrame : detail::RoutineAwait<RoutineWait::EndOfFrame> {};
// Resumes in the first routine pass at which the runtime's time has advanced by at least the given seconds.
struct WaitSeconds {
    float seconds = 0.0f;
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) const noexcept {
        h.promise().wait = RoutineWait::Seconds;
        h.promise().seconds = seconds;
    }
    void await_resume() const noexcept {}
};

// Names a started routine so that it can be stopped or asked about.
struct RoutineHandle {
    std::uint64_t id = 0;
    explicit operator bool() const { return id != 0; }
    friend bool operator==(RoutineHandle, RoutineHandle) = default;
};

} // namespace platform
