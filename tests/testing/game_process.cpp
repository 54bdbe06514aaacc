/*
 * Runs the built game through a shell and reads the pictures it leaves. RunHeadlessGame only adds
 * its flags and hands over to RunShell, which puts in the path, collects the output and returns
 * the exit code.
 */
#include "testing/game_process.hpp"

#include "platform/media/png.hpp"

#include <cstdio>
#include <fstream>
#include <gtest/gtest.h>
#include <iterator>
#include <sys/wait.h>
#include <vector>

namespace testsupport {

GameRun RunHeadlessGame(const std::string& arguments) {
    return RunShell("GAME --headless --mute " + arguments);
}

GameRun RunShell(const std::string& commandLine) {
    std::string command = commandLine;
    const std::string game = MIRABECK_EXECUTABLE;
    for (auto at = command.find("GAME"); at != std::string::npos;
         at = command.find("GAME", at + game.size())) {
        command.replace(at, 4, game);
    }
    // The braces make the redirection cover every command of the line; in "a; b" it would
    // otherwise apply to b alone.
    command = "{ " + command + "; } 2>&1";
    FILE* pipe = popen(command.c_str(), "r");
    if (pipe == nullptr) {
        return {-1, "cannot start " + command};
    }
    std::string output;
    char buffer[512];
    while (fgets(buffer, sizeof buffer, pipe) != nullptr) {
        output += buffer;
    }
    const int status = pclose(pipe);
    // A shell that did not exit normally, such as one ended by a signal, has no exit code and
    // gives -1.
    return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, output};
}

platform::Texture ReadPngFile(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    const std::vector<std::uint8_t> bytes{std::istreambuf_iterator<char>(in),
                                          std::istreambuf_iterator<char>()};
    auto decoded = platform::DecodePng(bytes);
    if (!decoded) {
        ADD_FAILURE() << path << ": " << decoded.ErrorMessage();
        return platform::Texture(1, 1);
    }
    return std::move(decoded).Value();
}

} // namespace testsupport
