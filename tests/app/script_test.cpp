/*
 * Checks ParseScript on text alone, without a runtime. One long script covers the command words
 * and both kinds of point, pixels and nodes; a table of malformed scripts then pins the error
 * messages. Commands come back in script order, each with its kind, line, points, numbers and
 * text, and the tests read them by index.
 */
#include "app/script.hpp"

#include <gtest/gtest.h>

namespace app {
namespace {

TEST(Script, ParsesEveryCommandWithPixelAndNodePoints) {
    const auto parsed = ParseScript("# a comment line\n"
                                    "wait 0.5\n"
                                    "tap 540 1200   # trailing comment\n"
                                    "tap @Picture 0.3 0.6\n"
                                    "drag @Swatch @Frame/Picture 0.4\n"
                                    "drag @A 0.1 0.2 700 900 0.4\n"
                                    "pinch 540 960 200 600 0.5\n"
                                    "key S\n"
                                    "pause\n"
                                    "resume\n"
                                    "shot menu\n"
                                    "dump tree\n"
                                    "expect-scene Game\n"
                                    "dump frames\n");
    ASSERT_TRUE(parsed.Ok()) << parsed.ErrorMessage();
    const auto& c = parsed.Value();
    // The text has fourteen lines, and the comment line yields no command.
    ASSERT_EQ(c.size(), 13u);
    EXPECT_EQ(c[0].kind, CommandKind::Wait);
    EXPECT_FLOAT_EQ(c[0].numbers[0], 0.5f);
    EXPECT_EQ(c[1].points[0].pixel, (platform::Vector2{540, 1200}));
    EXPECT_EQ(c[1].line, 3);
    EXPECT_TRUE(c[2].points[0].isNode);
    EXPECT_EQ(c[2].points[0].node, "Picture");
    EXPECT_EQ(c[2].points[0].fraction, (platform::Vector2{0.3f, 0.6f}));
    EXPECT_EQ(c[3].points[1].node, "Frame/Picture");
    // Only 0.4 follows this node, and the drag needs it as its duration, so the point falls back
    // to the node's centre.
    EXPECT_EQ(c[3].points[1].fraction, (platform::Vector2{0.5f, 0.5f}));
    EXPECT_FLOAT_EQ(c[3].numbers[0], 0.4f);
    // A node point followed by pixels: the fractions are taken only when the rest still parses.
    EXPECT_EQ(c[4].points[0].fraction, (platform::Vector2{0.1f, 0.2f}));
    // Five numbers follow @A: two fractions, two pixels and the duration. Reading 0.1 0.2 as the
    // second point would leave three numbers where the command takes one.
    EXPECT_EQ(c[4].points[1].pixel, (platform::Vector2{700, 900}));
    EXPECT_EQ(c[5].kind, CommandKind::Pinch);
    // The centre is kept as a point; the numbers are the start distance, the end distance and the
    // seconds.
    EXPECT_EQ(c[5].numbers, (std::vector<float>{200, 600, 0.5f}));
    EXPECT_EQ(c[6].text, "S");
    EXPECT_EQ(c[7].kind, CommandKind::Pause);
    EXPECT_EQ(c[8].kind, CommandKind::Resume);
    EXPECT_EQ(c[9].text, "menu");
    EXPECT_EQ(c[10].kind, CommandKind::DumpTree);
    EXPECT_EQ(c[11].text, "Game");
    EXPECT_EQ(c[12].kind, CommandKind::DumpFrames);
}

// Editors on some systems start a text with an invisible byte-order mark.
TEST(Script, AByteOrderMarkIsSkipped) {
    const auto parsed = ParseScript("\xEF\xBB\xBFwait 0.5\n");
    ASSERT_TRUE(parsed.Ok()) << parsed.ErrorMessage();
    EXPECT_EQ(parsed.Value()[0].kind, CommandKind::Wait);
    // Further down, the mark becomes part of the command word, which is then unknown.
    EXPECT_FALSE(ParseScript("wait 0.5\n\xEF\xBB\xBFwait 1\n").Ok()) << "only before the first line";
}

// The message may be just a part of the full error text, since the test searches for it.
struct BadLine {
    const char* script;
    const char* message;
};

class ScriptErrors : public ::testing::TestWithParam<BadLine> {};

TEST_P(ScriptErrors, NameTheLineAndTheProblem) {
    const auto parsed = ParseScript(GetParam().script);
    ASSERT_FALSE(parsed.Ok());
    EXPECT_NE(parsed.ErrorMessage().find(GetParam().message), std::string::npos) << parsed.ErrorMessage();
}

// Unprintable bytes from the script appear in messages as hex escapes, and blank lines count, so
// the third line is named after two empty ones. Durations meet two limits: 86401 is read as a
// number but exceeds the 86400 seconds of a day, while 36000000 is already refused as a number.
// Hex digits, a leading plus, infinities and values too small for a float are refused too. Cases
// are named by index because test names can't hold the scripts' characters.
INSTANTIATE_TEST_SUITE_P(
    Lines, ScriptErrors,
    ::testing::Values(
        BadLine{"jump 1 2", "line 1: unknown command \"jump\""},
        BadLine{"ju\x1b[2Jmp\xff 1", R"(line 1: unknown command "ju\x1B[2Jmp\xFF")"},
        BadLine{"key \"\x7f", R"(line 1: unknown key "\"\x7F")"},
        BadLine{"wait 1\ntap 10", "line 2: expected \"tap POINT\""}, BadLine{"wait soon", "line 1: expected"},
        BadLine{"drag 1 2 3 4", "line 1: expected \"drag POINT POINT NUMBER\""},
        BadLine{"\n\nwait -1", "line 3: times and distances"}, BadLine{"key F13", "line 1: unknown key"},
        BadLine{"dump nodes", "expected \"dump tree\""}, BadLine{"shot", "line 1: expected \"shot WORD\""},
        BadLine{"tap @ 1 2", "line 1: expected"}, BadLine{"wait inf", "line 1: expected \"wait NUMBER\""},
        BadLine{"tap nan 5", "line 1: expected \"tap POINT\""},
        BadLine{"pinch 1 2 3 infinity 1", "line 1: expected"},
        BadLine{"shot ../outside", "line 1: a shot's name is letters"},
        BadLine{"pinch 400 300 10 4e19 1", "line 1: expected \"pinch POINT NUMBER NUMBER NUMBER\""},
        BadLine{"tap 100001 5", "line 1: expected \"tap POINT\""},
        BadLine{"wait 0x10", "line 1: expected \"wait NUMBER\""},
        BadLine{"wait +2", "line 1: expected \"wait NUMBER\""},
        BadLine{"wait 1e-50", "line 1: expected \"wait NUMBER\""},
        BadLine{"tap @Button -3e30 0.5", "line 1: expected"},
        BadLine{"wait 36000000", "line 1: expected \"wait NUMBER\""},
        BadLine{"wait 86401", "line 1: a command lasts at most a day"},
        BadLine{"drag 1 2 3 4 90000", "line 1: a command lasts at most a day"},
        BadLine{"pinch 400 300 10 20 86400.5", "line 1: a command lasts at most a day"}),
    [](const auto& p) { return "Line" + std::to_string(p.index); });

} // namespace
} // namespace app
