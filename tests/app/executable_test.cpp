#include "testing/test_runtime.hpp"

#include <cstdio>
#include <filesystem>
#include <gtest/gtest.h>
#include <string>
#include <sys/wait.h>

namespace {

struct Outcome {
    int exitCode;
    std::string output;
};

// Runs the game headless with the fixture assets; stderr is captured with stdout.
Outcome RunGame(const std::string& arguments, const testsupport::TempDir& dir) {
    const std::string command = std::string(MIRABECK_EXECUTABLE) + " --headless --mute --assets " +
                                testsupport::FixturePath("app").string() + " --data-dir " +
                                (dir.Path() / "data").string() + " --screenshot-dir " +
                                (dir.Path() / "shots").string() + " " + arguments + " 2>&1";
    FILE* pipe = popen(command.c_str(), "r");
    std::string output;
    char buffer[512];
    while (fgets(buffer, sizeof buffer, pipe) != nullptr) {
        output += buffer;
    }
    const int status = pclose(pipe);
    return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, output};
}

std::string Fixture(const char* name) {
    return testsupport::FixturePath(std::string("app/") + name).string();
}

TEST(Executable, ScriptedHeadlessRunWritesItsShotAndDump) {
    testsupport::TempDir dir;
    const Outcome run = RunGame("--script " + Fixture("tap.script"), dir);
    EXPECT_EQ(run.exitCode, 0) << run.output;
    EXPECT_TRUE(std::filesystem::exists(dir.Path() / "shots" / "after-tap.png"));
    EXPECT_TRUE(std::filesystem::exists(dir.Path() / "shots" / "tree.json"));
}

struct ExitCase {
    const char* arguments;
    int exitCode;
    const char* message;
};

class ExecutableExits : public ::testing::TestWithParam<ExitCase> {};

TEST_P(ExecutableExits, WithTheDocumentedCodeAndAClearMessage) {
    testsupport::TempDir dir;
    std::string arguments = GetParam().arguments;
    if (const auto at = arguments.find("FIXTURE/"); at != std::string::npos) {
        arguments.replace(at, 8, testsupport::FixturePath("app").string() + "/");
    }
    const Outcome run = RunGame(arguments, dir);
    EXPECT_EQ(run.exitCode, GetParam().exitCode) << run.output;
    EXPECT_NE(run.output.find(GetParam().message), std::string::npos) << run.output;
}

INSTANTIATE_TEST_SUITE_P(
    Runs, ExecutableExits,
    ::testing::Values(ExitCase{"--frames 3", 0, ""},
                      ExitCase{"--script FIXTURE/bad.script", 2, "line 2: expected \"tap POINT\""},
                      ExitCase{"--script FIXTURE/wrong-scene.script", 1, "expected scene \"Game\""},
                      ExitCase{"--scene Broken", 3, "NoSuchComponent"},
                      ExitCase{"--scene Missing --frames 1", 3, "Missing"}),
    [](const auto& p) { return "Run" + std::to_string(p.index); });

} // namespace
