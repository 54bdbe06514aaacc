/*
 * Runs one job on its own thread, or many indexed calls across several. The job's thread sets a
 * flag as its last step, which IsDone reads without blocking, while Wait joins.
 */
#include "platform/core/background_work.hpp"

#include <algorithm>
#include <atomic>
#include <thread>
#include <vector>

namespace platform {
namespace {

// Decoding a scene's pictures gains little beyond this and would take every core of a phone.
constexpr unsigned kMostThreads = 4;

} // namespace

struct BackgroundWork::State {
    std::atomic<bool> done{false};
    std::thread thread;
};

BackgroundWork::BackgroundWork(std::function<void()> work) : m_state(std::make_unique<State>()) {
    // The raw state pointer stays valid because the destructor joins before m_state is freed.
    m_state->thread = std::thread([state = m_state.get(), work = std::move(work)]() {
        work();
        state->done.store(true, std::memory_order_release);
    });
}

BackgroundWork::~BackgroundWork() {
    Wait();
}

void BackgroundWork::Wait() {
    if (m_state->thread.joinable()) {
        m_state->thread.join();
    }
}

bool BackgroundWork::IsDone() const {
    return m_state->done.load(std::memory_order_acquire);
}

void RunInParallel(std::size_t count, const std::function<void(std::size_t)>& work) {
    if (count == 0) {
        return;
    }
    // The caller works too, hence the minus one: 3 items on 8 cores give min(3, 4) - 1 = 2
    // helpers. An unknown core count reads as 0 and is raised to 1, so no helper starts.
    const std::size_t helpers =
        std::min<std::size_t>(count, std::clamp(std::thread::hardware_concurrency(), 1u, kMostThreads)) - 1;
    std::atomic<std::size_t> next{0};
    auto take = [&]() {
        // The atomic step hands out each index once, so a thread that finishes early takes more.
        for (std::size_t i = next++; i < count; i = next++) {
            work(i);
        }
    };
    std::vector<std::thread> threads;
    threads.reserve(helpers);
    for (std::size_t t = 0; t < helpers; ++t) {
        threads.emplace_back(take);
    }
    take();
    for (std::thread& thread : threads) {
        thread.join();
    }
}

} // namespace platform
