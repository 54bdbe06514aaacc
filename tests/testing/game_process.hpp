#pragma once

#include <string>

namespace testsupport {

struct GameRun {
    int exitCode;
    std::string output; // standard output and error together
};

// Runs the built game headless and silent with these further arguments, waiting for it to end.
GameRun RunHeadlessGame(const std::string& arguments);

} // namespace testsupport
