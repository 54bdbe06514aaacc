#pragma once

#include <cstddef>
#include <functional>
#include <memory>

namespace platform {

// Work taken off the frame thread. On the desktop it runs on a thread of its own from the start; the browser
// has no threads, so there it runs at once, inside the constructor. Destroying the object waits for the
// work, so nothing it writes is ever left half done by the owner going away.
class BackgroundWork {
public:
    explicit BackgroundWork(std::function<void()> work);
    ~BackgroundWork();
    BackgroundWork(const BackgroundWork&) = delete;
    BackgroundWork& operator=(const BackgroundWork&) = delete;

    // Returns once the work has ended; what it wrote is then visible to the caller.
    void Wait();
    bool IsDone() const;

private:
    struct State;
    std::unique_ptr<State> m_state;
};

// Calls work(i) for every i below count, spread over a few threads, and returns once every call has ended
// (in the browser, one after another on the calling thread). Each call must touch only what is its own.
void RunInParallel(std::size_t count, const std::function<void(std::size_t)>& work);

} // namespace platform
