#pragma once

#include "platform/media/texture.hpp"

#include <filesystem>
#include <string>

namespace testsupport {

struct GameRun {
    int exitCode;
    std::string output; // standard output and error together
};

// Runs the built game headless and silent with these further arguments, waiting for it to end.
GameRun RunHeadlessGame(const std::string& arguments);
// Runs a shell command line, waiting for it to end; GAME in it stands for the built game.
GameRun RunShell(const std::string& commandLine);
// A PNG the game wrote (a shot, a picture); a 1 x 1 texture and a test failure when it cannot be read.
platform::Texture ReadPngFile(const std::filesystem::path& path);

} // namespace testsupport
