/*
 * Checks that Log limits its entries yet still reports an error whose entry has gone.
 */
#include "platform/core/log.hpp"

#include <gtest/gtest.h>
#include <string>

namespace platform {
namespace {

TEST(Log, ALongRunKeepsTheRecentLinesAndRemembersThatAnErrorCame) {
    Log log;
    log.Error("first error");
    // Twice the limit pushes the error out, so HasErrors cannot rest on the kept entries.
    for (std::size_t i = 0; i < Log::kKeptEntries * 2; ++i) {
        log.Info("line " + std::to_string(i));
    }
    EXPECT_LE(log.Entries().size(), Log::kKeptEntries);
    EXPECT_FALSE(log.Contains("first error"));
    EXPECT_TRUE(log.Contains("line " + std::to_string(Log::kKeptEntries * 2 - 1)));
    EXPECT_TRUE(log.HasErrors());
    log.Clear();
    EXPECT_FALSE(log.HasErrors());
}

} // namespace
} // namespace platform
