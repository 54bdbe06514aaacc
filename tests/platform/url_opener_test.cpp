/*
 * Passes links one at a time to a UrlOpener whose launcher is a recording lambda, so nothing is
 * really opened. An accepted link must return true, reach the launcher once and log no error; a
 * refused one must return false, stay away from the launcher and log an error.
 */
#include "platform/services/url_opener.hpp"

#include <gtest/gtest.h>

namespace platform {
namespace {

struct LinkCase {
    const char* url;
    bool allowed;
};

class UrlOpenerTest : public ::testing::TestWithParam<LinkCase> {};

TEST_P(UrlOpenerTest, OnlyPlainWebAndStoreLinksReachTheLauncher) {
    Log log;
    std::vector<std::string> launched;
    // The lambda holds launched by reference, so the vector must outlive the opener. Its true
    // result means that a false from Open comes from the opener.
    UrlOpener opener(log, [&](const std::string& url) {
        launched.push_back(url);
        return true;
    });
    EXPECT_EQ(opener.Open(GetParam().url), GetParam().allowed);
    EXPECT_EQ(launched.size(), GetParam().allowed ? 1u : 0u);
    EXPECT_EQ(log.HasErrors(), !GetParam().allowed);
}

// Test names use the row index, as in Link0, because characters such as ':' and '/' are not valid
// in them. Inserting a row renames those after it.
INSTANTIATE_TEST_SUITE_P(Links, UrlOpenerTest,
                         ::testing::Values(LinkCase{"https://example.org/games", true},
                                           LinkCase{"http://example.org/?a=1&b=2", true},
                                           LinkCase{"market://details?id=org.example.game", true},
                                           LinkCase{"itms-apps://apps.example/app/id1", true},
                                           LinkCase{"file:///etc/passwd", false}, LinkCase{"https://", false},
                                           LinkCase{"javascript:alert(1)", false}, LinkCase{"--help", false},
                                           LinkCase{"https://example.org/a b", false},
                                           LinkCase{"https://example.org/\n--version", false},
                                           LinkCase{"https://example.org/$(reboot)`x`", false},
                                           LinkCase{"", false}),
                         [](const auto& p) { return "Link" + std::to_string(p.index); });

} // namespace
} // namespace platform
