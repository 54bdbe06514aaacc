/*
 * Checks which links are let through and how an allowed one reaches the system. The parameterised
 * test puts a recording function in place of the launcher, so nothing is started. The fixture test
 * uses the default launcher with a script named xdg-open in a temporary directory at the front of
 * PATH. Test and script talk through files there: args holds what the script received, release is
 * a named pipe it waits on, and gave-up appears if it was not released in time.
 */
#include "platform/services/url_opener.hpp"
#include "testing/test_runtime.hpp"

#include <cstdlib>
#include <fcntl.h>
#include <fstream>
#include <gtest/gtest.h>
#include <sstream>
#include <sys/stat.h>
#include <unistd.h>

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
    UrlOpener opener(log, [&](const std::string& url) {
        launched.push_back(url);
        return true;
    });
    EXPECT_EQ(opener.Open(GetParam().url), GetParam().allowed);
    EXPECT_EQ(launched.size(), GetParam().allowed ? 1u : 0u);
    EXPECT_EQ(log.HasErrors(), !GetParam().allowed);
}

// Refused are other schemes, a scheme with nothing after it, a leading dash, spaces and line
// breaks. The link with $(reboot) differs from the accepted $(x);y link in the fixture test by its
// backquotes. Cases are named by index because gtest allows only letters, digits and underscores
// in names.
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

// A stand-in system opener found first on PATH: it notes its arguments, then stays, as a browser started in
// the foreground does, until the test lets it go; after a long while it gives up and says so.
class SystemOpenerTest : public ::testing::Test {
protected:
    void SetUp() override {
        const char* path = std::getenv("PATH");
        m_oldPath = path != nullptr ? path : "";
        ASSERT_EQ(mkfifo((m_dir.Path() / "release").c_str(), 0600), 0);
        // Writes the argument count and then each argument on its own line before it waits. When
        // the ten seconds run out, timeout exits with a failure and the part after || creates
        // gave-up. The underscore fills $0 of the inner shell, so the pipe's path is $1.
        m_dir.Write("xdg-open", "#!/bin/sh\n"
                                "dir=$(dirname \"$0\")\n"
                                "printf '%s\\n' \"$#\" \"$@\" > \"$dir/args\"\n"
                                "timeout 10 sh -c 'read line < \"$1\"' _ \"$dir/release\" ||\n"
                                "  touch \"$dir/gave-up\"\n");
        std::filesystem::permissions(m_dir.Path() / "xdg-open", std::filesystem::perms::owner_all);
        // The old PATH stays behind the new folder because the script itself needs dirname,
        // timeout and touch from it.
        setenv("PATH", (m_dir.Path().string() + ":" + m_oldPath).c_str(), 1);
    }
    void TearDown() override { setenv("PATH", m_oldPath.c_str(), 1); }

    // Lets the stand-in finish, when it is still waiting.
    void Release() {
        // Blocks until the script has opened the pipe for reading. By then args is complete, so
        // Arguments gives the full text once Release has returned.
        const int fd = open((m_dir.Path() / "release").c_str(), O_WRONLY);
        ASSERT_GE(fd, 0);
        // The newline is needed: read fails when the input ends without one, and the script would
        // then create gave-up.
        ASSERT_EQ(write(fd, "go\n", 3), 3);
        close(fd);
    }
    std::string Arguments() const {
        std::ifstream in(m_dir.Path() / "args");
        std::stringstream text;
        text << in.rdbuf();
        return text.str();
    }

    testsupport::TempDir m_dir;
    std::string m_oldPath;
};

TEST_F(SystemOpenerTest, HandsTheLinkOverAsOneArgumentWithoutWaitingForTheBrowser) {
    Log log;
    UrlOpener opener(log);
    EXPECT_TRUE(opener.Open("https://example.org/a?b=1&c=$(x);y"));
    const bool waited = std::filesystem::exists(m_dir.Path() / "gave-up");
    EXPECT_FALSE(waited) << "the frame waited for the opener to finish";
    // After a give-up no reader is left, and opening the pipe for writing would block for good.
    if (!waited) {
        Release();
    }
    EXPECT_EQ(Arguments(), "1\nhttps://example.org/a?b=1&c=$(x);y\n");
}

} // namespace
} // namespace platform
