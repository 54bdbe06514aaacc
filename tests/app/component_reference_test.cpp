#include "testing/game_process.hpp"

#include <fstream>
#include <gtest/gtest.h>
#include <sstream>
#include <string>

namespace {

// The reference is printed by the game from its registry; the committed copy must be what it prints, so a
// new or changed component shows up in the diff of its change.
TEST(ComponentReference, CommittedFileIsWhatTheGamePrints) {
    const testsupport::GameRun run = testsupport::RunShell("GAME --components");
    ASSERT_EQ(run.exitCode, 0) << run.output;
    std::ifstream file(std::string(MIRABECK_SOURCE_DIR) + "/docs/components.md", std::ios::binary);
    std::stringstream committed;
    committed << file.rdbuf();
    EXPECT_EQ(committed.str(), run.output)
        << "docs/components.md differs from what the game prints: run mirabeck-coloring --components "
           "> docs/components.md";
    EXPECT_NE(run.output.find("\n## `PtdTappable`\n"), std::string::npos);
}

} // namespace
