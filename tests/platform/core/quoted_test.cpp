/*
 * Checks how Quoted and Escaped turn arbitrary bytes into text that stays on one line. Control
 * characters and bytes that are not valid UTF-8 become escapes, while other valid UTF-8 is kept.
 * Text of more than 80 characters is cut to its first 60 and last 20 with three dots between.
 * Escaped adds no surrounding quotes and leaves those in the text alone.
 */
#include "platform/core/quoted.hpp"

#include <gtest/gtest.h>
#include <string>
#include <string_view>

namespace platform {
namespace {

struct QuoteCase {
    const char* name;
    // A std::string, because one input holds a zero byte and passes its length explicitly; a plain
    // literal would end there.
    std::string input;
    std::string quoted;
};

void PrintTo(const QuoteCase& c, std::ostream* os) {
    *os << c.name;
}

class QuotedTest : public ::testing::TestWithParam<QuoteCase> {};

TEST_P(QuotedTest, ShowsInputSafelyOnOneLine) {
    EXPECT_EQ(Quoted(GetParam().input), GetParam().quoted);
}

// The greatest length that is still shown whole; the cases with 81 characters are cut.
const std::string k80(80, 'a');

std::string Repeat(std::string_view text, int times) {
    std::string out;
    for (int i = 0; i < times; ++i) {
        out += text;
    }
    return out;
}

INSTANTIATE_TEST_SUITE_P(
    Inputs, QuotedTest,
    ::testing::Values(QuoteCase{"Empty", "", R"("")"}, QuoteCase{"Plain", "Menu 2.png", R"("Menu 2.png")"},
                      QuoteCase{"QuoteAndBackslash", R"(a"b\c)", R"("a\"b\\c")"},
                      QuoteCase{"LineBreaksAndTab", "a\nb\r\tc", R"("a\nb\r\tc")"},
                      QuoteCase{"TerminalEscape", "\x1b[2Jx", R"("\x1B[2Jx")"},
                      QuoteCase{"NulAndDelete", std::string("a\0b\x7f", 4), R"("a\x00b\x7F")"},
                      QuoteCase{"Utf8Kept", "caf\xc3\xa9 \xe2\x82\xac \xf0\x9f\x8e\xa8",
                                "\"caf\xc3\xa9 \xe2\x82\xac \xf0\x9f\x8e\xa8\""},
                      QuoteCase{"C1Control",
                                "a\xc2\x85"
                                "b\xc2\x9b",
                                R"("a\u0085b\u009B")"},
                      QuoteCase{"StrayBytes",
                                "\xff\xfe"
                                "a\x80",
                                R"("\xFF\xFEa\x80")"},
                      QuoteCase{"SequenceCutShort", "\xe2\x82", R"("\xE2\x82")"},
                      QuoteCase{"Overlong", "\xc0\xaf", R"("\xC0\xAF")"},
                      QuoteCase{"Surrogate", "\xed\xa0\x80", R"("\xED\xA0\x80")"},
                      QuoteCase{"PastTheLastCodePoint", "\xf4\x90\x80\x80", R"("\xF4\x90\x80\x80")"},
                      QuoteCase{"EightyCharactersWhole", k80, '"' + k80 + '"'},
                      QuoteCase{"LongerKeepsItsHeadAndTail",
                                std::string(60, 'a') + "middle" + std::string(20, 'z'),
                                '"' + std::string(60, 'a') + "..." + std::string(20, 'z') + '"'},
                      QuoteCase{"CutCountsCharactersNotBytes", Repeat("\xc3\xa9", 81),
                                '"' + Repeat("\xc3\xa9", 60) + "..." + Repeat("\xc3\xa9", 20) + '"'},
                      QuoteCase{"EscapesCountAsOneCharacter", std::string(81, '\n'),
                                '"' + Repeat("\\n", 60) + "..." + Repeat("\\n", 20) + '"'}),
    [](const auto& test) { return std::string(test.param.name); });

TEST(Escaped, LeavesQuotesAloneAndCutsAsQuotedDoes) {
    EXPECT_EQ(Escaped("say \"hi\"\n"), "say \"hi\"\\n");
    EXPECT_EQ(Escaped(std::string(100, 'a')), std::string(60, 'a') + "..." + std::string(20, 'a'));
}

} // namespace
} // namespace platform
