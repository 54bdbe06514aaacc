/*
 * Checks the callable wrapper used for completion: empty ones test false, set ones can be called
 * repeatedly, and every copy holds its captures until it is reassigned or destroyed.
 */
#include "tween/on_complete_callback.hpp"

#include <gtest/gtest.h>
#include <memory>

namespace Vantor::Tween {
namespace {

TEST(OnCompleteCallback, EmptyUntilGivenACallable) {
    OnCompleteCallback none;
    OnCompleteCallback null = nullptr;
    EXPECT_FALSE(none);
    EXPECT_FALSE(null);
    int calls = 0;
    OnCompleteCallback some = [&] { ++calls; };
    ASSERT_TRUE(some);
    some();
    some();
    EXPECT_EQ(calls, 2);
}

// Copies own their captures: the shared count shows each copy alive and released exactly once.
TEST(OnCompleteCallback, CopiesKeepAndReleaseTheirCaptures) {
    auto counter = std::make_shared<int>(0);
    {
        OnCompleteCallback first = [counter] { ++*counter; };
        OnCompleteCallback second = first;
        OnCompleteCallback third;
        third = second;
        third = third;
        // The local pointer, first, second and third hold one count each; the self-assignment
        // above must neither drop nor double third's.
        EXPECT_EQ(counter.use_count(), 4);
        first();
        third();
        second = nullptr;
        EXPECT_EQ(counter.use_count(), 3);
    }
    EXPECT_EQ(counter.use_count(), 1);
    EXPECT_EQ(*counter, 2);
}

} // namespace
} // namespace Vantor::Tween
