/*
 * Measures where the game's window opens and how large it is, from the text that xdotool prints
 * while the game runs. The fixture starts a virtual screen of the case's size for each test, and
 * OpenedWindow plays a short run on it, turning that text into a Geometry. The tests compare the
 * result with the screen or with the size asked for on the command line.
 */
#include "testing/game_process.hpp"
#include "testing/test_runtime.hpp"
#include "testing/x_server.hpp"

#include <cmath>
#include <gtest/gtest.h>
#include <string>

// The game's window on virtual X servers of common laptop sizes, measured by xdotool.
namespace {

struct Geometry {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
};

// Runs the game in a window with these options and reads its place on the screen meanwhile.
Geometry OpenedWindow(const testsupport::XServer& x, const std::string& options, std::string& output) {
    // The window must still be open when it is measured, so the one-second settling pause has to
    // fit within the three-second run. Waiting for the game last makes its exit code the shell's.
    testsupport::TempDir dir;
    // The display's libraries keep memory to the end on purpose; the leak check would count it.
    const testsupport::GameRun run = testsupport::RunShell(
        "export DISPLAY=" + x.Display() + " ASAN_OPTIONS=detect_leaks=0; GAME --mute --seconds 3 " + options +
        " --data-dir " + (dir.Path() / "data").string() +
        " & game=$!; WINDOW=$(xdotool search --sync --name 'Mirabeck Colouring' | head -n 1); sleep 1; "
        "xdotool getwindowgeometry $WINDOW; wait $game");
    output = run.output;
    Geometry g;
    const auto position = run.output.find("Position: ");
    const auto geometry = run.output.find("Geometry: ");
    // The failure is not fatal here: the caller goes on with an all-zero Geometry.
    if (run.exitCode != 0 || position == std::string::npos || geometry == std::string::npos) {
        ADD_FAILURE() << run.output;
        return g;
    }
    // Both labels are 10 characters long, and stoi stops at the first non-digit: "Geometry:
    // 456x810" gives 456, then 810 from after the x.
    g.x = std::stoi(run.output.substr(position + 10));
    g.y = std::stoi(run.output.substr(run.output.find(',', position) + 1));
    g.width = std::stoi(run.output.substr(geometry + 10));
    g.height = std::stoi(run.output.substr(run.output.find('x', geometry + 10) + 1));
    return g;
}

struct ScreenCase {
    const char* name;
    int width;
    int height;
};

class WindowFit : public ::testing::TestWithParam<ScreenCase> {
protected:
    WindowFit() : m_x(std::to_string(GetParam().width) + "x" + std::to_string(GetParam().height) + "x24") {}
    void SetUp() override { ASSERT_FALSE(m_x.Display().empty()) << m_x.Problem(); }

    testsupport::XServer m_x;
};

TEST_P(WindowFit, OpensAtTheLargestPortraitSizeWhollyOnTheScreen) {
    const ScreenCase& c = GetParam();
    std::string output;
    const Geometry g = OpenedWindow(m_x, "", output);
    EXPECT_GE(g.x, 0) << output;
    EXPECT_GE(g.y, 0) << output;
    EXPECT_LE(g.x + g.width, c.width) << output;
    EXPECT_LE(g.y + g.height, c.height) << output;
    // On the 900-pixel-high screen this is 810; on 768 it is 691.2, hence the pixel of tolerance.
    EXPECT_NEAR(g.height, 0.9 * c.height, 1.0) << output;
    EXPECT_NEAR(static_cast<double>(g.width) / g.height, 9.0 / 16.0, 0.005) << output;
}

TEST_P(WindowFit, AScreenSizeAskedForIsKeptExactly) {
    std::string output;
    const Geometry asked = OpenedWindow(m_x, "--screen 600x800", output);
    // Half of 600 x 800; below, a quarter of 1080 x 1920.
    EXPECT_EQ(asked.width, 300) << output;
    EXPECT_EQ(asked.height, 400) << output;
    const Geometry scaled = OpenedWindow(m_x, "--window-scale 0.25", output);
    EXPECT_EQ(scaled.width, 270) << output;
    EXPECT_EQ(scaled.height, 480) << output;
}

INSTANTIATE_TEST_SUITE_P(Screens, WindowFit,
                         ::testing::Values(ScreenCase{"Laptop1600x900", 1600, 900},
                                           ScreenCase{"Laptop1366x768", 1366, 768}),
                         [](const auto& p) { return std::string(p.param.name); });

} // namespace
