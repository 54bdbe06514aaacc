/*
 * Does all work on the calling thread, so once the constructor returns there is nothing left to
 * wait for.
 */
#include "platform/core/background_work.hpp"

namespace platform {

// Empty, but make_unique and the destructor need a complete type.
struct BackgroundWork::State {};

BackgroundWork::BackgroundWork(std::function<void()> work) : m_state(std::make_unique<State>()) {
    work();
}

BackgroundWork::~BackgroundWork() = default;

void BackgroundWork::Wait() {}

bool BackgroundWork::IsDone() const {
    return true;
}

void RunInParallel(std::size_t count, const std::function<void(std::size_t)>& work) {
    for (std::size_t i = 0; i < count; ++i) {
        work(i);
    }
}

} // namespace platform
