/*
 * Checks the file layer against a real file system, in a fresh temporary folder per test. Writes
 * must replace a file whole or leave the previous one untouched, with no temporary left in the
 * folder, so the failure tests compare folder listings as well as contents. Failures are provoked
 * in three ways: by the shape of the folder, by a process-wide file size limit, and by system
 * calls replaced through an interface. Other tests cover the log lines for failed saves, the
 * removal of leftover temporaries and the choice of the default data folder.
 */
#include "platform/core/log.hpp"
#include "platform/core/quoted.hpp"
#include "platform/io/files.hpp"

#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <gtest/gtest.h>
#include <limits>
#include <optional>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

namespace platform {
namespace {

namespace fs = std::filesystem;
using namespace std::string_literals;

class FilesTest : public ::testing::Test {
protected:
    void SetUp() override {
        // mkdtemp replaces the six X's in place and creates the folder, so it needs a writable
        // string, and the root is taken from that string afterwards.
        std::string pattern = (fs::temp_directory_path() / "mirabeck-files-XXXXXX").string();
        ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
        m_root = pattern;
    }
    void TearDown() override { fs::remove_all(m_root); }

    // Everything in the folder: a failed write must leave no temporary file behind.
    std::vector<std::string> Listing(const fs::path& folder) const {
        std::vector<std::string> names;
        for (const auto& entry : fs::directory_iterator(folder)) {
            names.push_back(entry.path().filename().string());
        }
        // A directory iterator gives its entries in no fixed order, so the names are sorted and
        // can be compared with a sorted list.
        std::sort(names.begin(), names.end());
        return names;
    }

    fs::path m_root;
};

TEST_F(FilesTest, CreatesTheDataFolderAndResolvesRelativePathsInIt) {
    Files files(m_root / "data" / "nested");
    EXPECT_TRUE(fs::is_directory(m_root / "data" / "nested"));
    ASSERT_TRUE(files.WriteAllText("coloring.txt", "{}").Ok());
    EXPECT_TRUE(fs::exists(m_root / "data" / "nested" / "coloring.txt"));
    EXPECT_TRUE(files.Exists(Files::Combine(files.GetPersistentDataPath(), "coloring.txt")));
}

TEST_F(FilesTest, AWriteMakesTheDataFolderAgainWhenItWasRemoved) {
    Files files(m_root / "data" / "nested");
    // The data folder's parent goes too, so the write has to create both levels again. This holds
    // for the data folder itself: a missing folder below it makes a write fail, as the tests with
    // "absent" show.
    fs::remove_all(m_root / "data");
    ASSERT_TRUE(files.WriteAllText("coloring.txt", "{}").Ok());
    EXPECT_EQ(files.ReadAllText("coloring.txt").Value(), "{}");
}

// A folder that fails every save would give a line per file per save: it is one per folder and reason.
TEST_F(FilesTest, FailedWritesAreToldOncePerFolderAndReasonAndOnceWhenTheFolderWorksAgain) {
    Files files(m_root / "data");
    Log log;
    files.SetLog(&log);
    // A folder that already has the target's name makes each write to that name fail, while other
    // files beside it can still be saved.
    std::filesystem::create_directory(m_root / "data" / "folder.png");
    // Nine writes fail in this loop but give two lines: one for the data folder and one for
    // "absent", whose two files share a folder and a reason.
    for (int save = 0; save < 3; ++save) {
        EXPECT_FALSE(files.WriteAllText("folder.png", "x").Ok());
        EXPECT_FALSE(files.WriteAllText("absent/a.txt", "x").Ok());
        EXPECT_FALSE(files.WriteAllText("absent/b.txt", "x").Ok());
    }
    // The first success after a failure logs that the folder works again, and the second logs
    // nothing. That success also resets the folder, so the next failure is told anew, making four
    // lines in all.
    ASSERT_TRUE(files.WriteAllText("kept.txt", "x").Ok());
    ASSERT_TRUE(files.WriteAllText("kept.txt", "y").Ok());
    EXPECT_FALSE(files.WriteAllText("folder.png", "x").Ok());
    std::vector<std::string> lines;
    for (const LogEntry& entry : log.Entries()) {
        lines.push_back(entry.text);
    }
    const std::string data = "\"" + (m_root / "data").string() + "\"";
    const std::string absent = "\"" + (m_root / "data" / "absent").string() + "\"";
    const std::string kept = "; the game plays on and keeps what it could not save for this run";
    EXPECT_EQ(lines,
              (std::vector<std::string>{"cannot save in " + data + ": Is a directory" + kept,
                                        "cannot save in " + absent + ": No such file or directory" + kept,
                                        "saving in " + data + " works again",
                                        "cannot save in " + data + ": Is a directory" + kept}));
}

TEST_F(FilesTest, TextAndBytesRoundTripAndWritesReplace) {
    Files files(m_root);
    // The s suffix keeps the whole 15 bytes, including the NUL. A plain literal turned into a
    // string would end before it, after 10 bytes.
    const std::string text = "Farben \xC3\xBC\n\0zero"s;
    ASSERT_TRUE(files.WriteAllText("a.txt", "old and longer").Ok());
    ASSERT_TRUE(files.WriteAllText("a.txt", text).Ok());
    EXPECT_EQ(files.ReadAllText("a.txt").Value(), text);

    std::vector<std::uint8_t> bytes(200000);
    for (std::size_t i = 0; i < bytes.size(); ++i) {
        // The product wraps at 256, so 37 * 7 = 259 is stored as 3. As 7 is odd, each run of 256
        // bytes holds every byte value once, zero and line ends included.
        bytes[i] = static_cast<std::uint8_t>(i * 7);
    }
    ASSERT_TRUE(files.WriteAllBytes("b.png", bytes).Ok());
    EXPECT_EQ(files.ReadAllBytes("b.png").Value(), bytes);
    // An empty file must be created and read back as a success with no bytes, not as an error.
    ASSERT_TRUE(files.WriteAllBytes("empty", {}).Ok());
    EXPECT_TRUE(files.ReadAllBytes("empty").Value().empty());
    EXPECT_EQ(Listing(m_root), (std::vector<std::string>{"a.txt", "b.png", "empty"}));
}

// A pid that ran and is gone: a child that has exited and been reaped.
pid_t FinishedPid() {
    // The child leaves through _exit so that it does not run the test program's exit handlers or
    // flush its copied output. Waiting for it matters too, since an unreaped child still holds its
    // pid.
    const pid_t child = ::fork();
    if (child == 0) {
        ::_exit(0);
    }
    ::waitpid(child, nullptr, 0);
    return child;
}

TEST_F(FilesTest, LeftoverTemporariesOfFinishedWritersAreRemovedAndNothingElse) {
    Files files(m_root);
    const std::string dead = std::to_string(FinishedPid());
    const std::string self = std::to_string(::getpid());
    const std::string alive = std::to_string(::getppid());
    // A leftover is named dot, file name, ".tmp-", pid, dash, number. The running process's own
    // pid counts as finished here, so a file bearing it is removed as well.
    const std::vector<std::string> leftovers = {".coloring.txt.tmp-" + dead + "-3",
                                                ".texture0_1.png.tmp-" + self + "-12"};
    // Each name misses the pattern in one way: no leading dot, no file name before ".tmp-", a
    // number that is not digits, no number, no pid, or text after the number. The one with the
    // parent's pid fits the pattern but its writer still runs.
    const std::vector<std::string> kept = {"coloring.txt",
                                           ".hidden",
                                           "a.tmp-" + dead + "-1",
                                           "notes.tmp-" + dead + "-1",
                                           ".tmp-" + dead + "-1",
                                           ".a.tmp-" + dead + "-x",
                                           ".a.tmp-" + dead,
                                           ".a.tmp--1",
                                           ".ptddata.txt.tmp-" + alive + "-2",
                                           ".b.txt.tmp-" + dead + "-1.bak"};
    for (const std::string& name : leftovers) {
        ASSERT_TRUE(files.WriteAllText(name, "x").Ok());
    }
    for (const std::string& name : kept) {
        ASSERT_TRUE(files.WriteAllText(name, "x").Ok());
    }
    // Both names fit the pattern and carry a dead pid, yet they must stay because one is a folder
    // and the other a symbolic link, not a regular file.
    fs::create_directory(m_root / (".folder.tmp-" + dead + "-1"));
    fs::create_symlink(m_root / "coloring.txt", m_root / (".link.tmp-" + dead + "-1"));

    EXPECT_EQ(files.RemoveLeftoverTemporaries(), 2);
    std::vector<std::string> expected = kept;
    expected.push_back(".folder.tmp-" + dead + "-1");
    expected.push_back(".link.tmp-" + dead + "-1");
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(Listing(m_root), expected);
}

TEST_F(FilesTest, ReadingDropsAByteOrderMark) {
    Files files(m_root);
    // The three bytes EF BB BF are the UTF-8 byte order mark. Left in, they would stand before the
    // opening brace and upset a parser.
    ASSERT_TRUE(files.WriteAllText("bom.txt", "\xEF\xBB\xBF{}").Ok());
    EXPECT_EQ(files.ReadAllText("bom.txt").Value(), "{}");
}

TEST_F(FilesTest, ExistsDeleteAndMove) {
    Files files(m_root);
    EXPECT_FALSE(files.Exists("x"));
    EXPECT_TRUE(files.Delete("x").Ok()) << "deleting a missing file is no failure";
    ASSERT_TRUE(files.WriteAllText("x", "1").Ok());
    EXPECT_TRUE(files.Exists("x"));
    // An absolute path is used as it stands, so this asks about the root folder itself.
    EXPECT_FALSE(files.Exists(m_root)) << "a folder is not a file";
    ASSERT_TRUE(files.Move("x", "y").Ok());
    EXPECT_FALSE(files.Exists("x"));
    EXPECT_EQ(files.ReadAllText("y").Value(), "1");
    ASSERT_TRUE(files.Delete("y").Ok());
    EXPECT_FALSE(files.Exists("y"));
    const auto moved = files.Move("missing", "z");
    ASSERT_FALSE(moved.Ok());
    EXPECT_NE(moved.ErrorMessage().find("missing"), std::string::npos);
}

TEST_F(FilesTest, ReadingAMissingFileNamesThePathAndTheReason) {
    Files files(m_root);
    const auto read = files.ReadAllText("nope.txt");
    ASSERT_FALSE(read.Ok());
    // The message must hold the full resolved path, in quotes, although the caller passed a
    // relative one.
    EXPECT_NE(read.ErrorMessage().find(Quoted((m_root / "nope.txt").string())), std::string::npos)
        << read.ErrorMessage();
    EXPECT_NE(read.ErrorMessage().find("No such file"), std::string::npos) << read.ErrorMessage();
}

struct FailingWrite {
    const char* label;
    const char* target; // relative to the folder
    const char* reason;
};

// Takes the temporary folder from the fixture and adds the parameter through the interface class,
// since a test class may have just one Test base.
class FilesWriteFailure : public FilesTest, public ::testing::WithParamInterface<FailingWrite> {};

// Permissions do not stop root, so the failures come from the shape of the file system.
TEST_P(FilesWriteFailure, LeavesEverythingAsItWasAndSaysWhy) {
    Files files(m_root);
    ASSERT_TRUE(files.WriteAllText("save.txt", "previous").Ok());
    fs::create_directory(m_root / "folder");
    // Taken after the folder and the old save exist, so that any temporary file left by the failed
    // write shows up as a difference.
    const auto before = Listing(m_root);

    const auto result = files.WriteAllText(GetParam().target, "new");
    ASSERT_FALSE(result.Ok());
    EXPECT_NE(result.ErrorMessage().find(Quoted((m_root / GetParam().target).string())), std::string::npos)
        << result.ErrorMessage();
    EXPECT_NE(result.ErrorMessage().find(GetParam().reason), std::string::npos) << result.ErrorMessage();
    // The listing holds names alone, so the two checks after it make sure that the folder is still
    // a folder and that the old save keeps its text.
    EXPECT_EQ(Listing(m_root), before);
    EXPECT_TRUE(fs::is_directory(m_root / "folder"));
    EXPECT_EQ(files.ReadAllText("save.txt").Value(), "previous");
}

INSTANTIATE_TEST_SUITE_P(Shapes, FilesWriteFailure,
                         ::testing::Values(FailingWrite{"target is a folder", "folder", "Is a directory"},
                                           FailingWrite{"under a regular file", "save.txt/inner",
                                                        "Not a directory"},
                                           FailingWrite{"folder missing", "absent/save.txt", "No such file"}),
                         [](const auto& param) {
                             std::string name = param.param.label;
                             // GoogleTest accepts only letters, digits and underscores in these
                             // names, so "folder missing" becomes "folder_missing".
                             std::replace(name.begin(), name.end(), ' ', '_');
                             return name;
                         });

// A file size limit makes the write itself fail half way, as a full disk would.
class FilesSizeLimit : public FilesTest {
protected:
    void SetUp() override {
        FilesTest::SetUp();
        ASSERT_EQ(::getrlimit(RLIMIT_FSIZE, &m_saved), 0);
        // Writing past the limit raises SIGXFSZ, which ends the process by default. With the
        // signal ignored, the write fails with "File too large" instead.
        m_oldHandler = std::signal(SIGXFSZ, SIG_IGN);
    }
    // Restores the limit here as well as in the test, so that an assertion that ends the test
    // early cannot leave later tests with a small limit.
    void TearDown() override {
        ::setrlimit(RLIMIT_FSIZE, &m_saved);
        std::signal(SIGXFSZ, m_oldHandler);
        FilesTest::TearDown();
    }
    rlimit m_saved{};
    void (*m_oldHandler)(int) = nullptr;
};

TEST_F(FilesSizeLimit, AWriteThatRunsOutOfSpaceKeepsThePreviousFile) {
    Files files(m_root);
    ASSERT_TRUE(files.WriteAllText("save.txt", "previous").Ok());
    rlimit small = m_saved;
    // Lowers the soft limit alone. The hard limit stays as it was, so an ordinary user can raise
    // the soft one again.
    small.rlim_cur = 64;
    ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &small), 0);

    // The 4096 bytes pass the limit of 64, so the failure comes after part of the data may have
    // been written. The limit covers the whole process, so it is lifted before the checks, whose
    // output may itself go to a file.
    const auto result = files.WriteAllText("save.txt", std::string(4096, 'x'));
    ::setrlimit(RLIMIT_FSIZE, &m_saved);
    ASSERT_FALSE(result.Ok());
    EXPECT_NE(result.ErrorMessage().find("save.txt\": File too large"), std::string::npos)
        << result.ErrorMessage();
    EXPECT_EQ(files.ReadAllText("save.txt").Value(), "previous");
    EXPECT_EQ(Listing(m_root), std::vector<std::string>{"save.txt"});
}

// System calls that fail one kind of call with a given error, or write at most a few bytes a call.
class InjectedCalls : public FileSystemCalls {
public:
    // None matches no call, so everything passes through to the real system and just the write
    // limit has an effect.
    enum class Call { None, Open, Write, Sync, Close };

    InjectedCalls(Call failing, int error, std::size_t writeLimit)
        : m_failing(failing), m_error(error), m_writeLimit(writeLimit) {}

    int Open(const char* path, int flags, mode_t mode) override {
        return Fails(Call::Open) ? -1 : FileSystemCalls::Open(path, flags, mode);
    }
    ssize_t Write(int fd, const void* data, std::size_t size) override {
        // A short count is a legal result of write, not an error, so the caller has to go on with
        // the rest.
        return Fails(Call::Write) ? -1 : FileSystemCalls::Write(fd, data, std::min(size, m_writeLimit));
    }
    int Sync(int fd) override { return Fails(Call::Sync) ? -1 : FileSystemCalls::Sync(fd); }
    // The descriptor is closed all the same, as after a close that reports a late write error.
    int Close(int fd) override {
        // The real close runs before the failure is made up, so no descriptor leaks and its own
        // errno cannot overwrite the injected one.
        const int closed = FileSystemCalls::Close(fd);
        return Fails(Call::Close) ? -1 : closed;
    }

private:
    bool Fails(Call call) const {
        if (call != m_failing) {
            return false;
        }
        // A failed system call reports its reason through errno, so it is set just before the
        // caller gets -1.
        errno = m_error;
        return true;
    }

    Call m_failing;
    int m_error;
    std::size_t m_writeLimit;
};

struct InjectedWrite {
    const char* label;
    InjectedCalls::Call failing;
    int error;
    std::size_t writeLimit;
    const char* reason; // empty when the write succeeds
};

class FilesInjectedCalls : public FilesTest, public ::testing::WithParamInterface<InjectedWrite> {};

TEST_P(FilesInjectedCalls, AFailedCallKeepsThePreviousFileAndShortWritesStillWriteItAll) {
    const InjectedWrite& c = GetParam();
    InjectedCalls calls(c.failing, c.error, c.writeLimit);
    // One object goes through the injected calls and the other through the real ones, so the old
    // file can be prepared and read back whatever is set to fail. The calls are declared first and
    // so outlive the object that uses them.
    Files files(m_root, calls);
    Files plain(m_root);
    ASSERT_TRUE(plain.WriteAllText("save.txt", "previous").Ok());
    std::string text(10000, ' ');
    for (std::size_t i = 0; i < text.size(); ++i) {
        // The letters repeat every 26 bytes, and 300 is no multiple of 26, so a lost or doubled
        // piece of 300 bytes would shift the text by 14 letters and show.
        text[i] = static_cast<char>('a' + i % 26);
    }

    const auto result = files.WriteAllText("save.txt", text);
    // Checked for success and failure alike: the save is the sole file left in either case.
    EXPECT_EQ(Listing(m_root), std::vector<std::string>{"save.txt"});
    if (*c.reason == '\0') {
        ASSERT_TRUE(result.Ok()) << result.ErrorMessage();
        EXPECT_EQ(plain.ReadAllText("save.txt").Value(), text);
        return;
    }
    ASSERT_FALSE(result.Ok());
    EXPECT_NE(result.ErrorMessage().find("save.txt\": "s + c.reason), std::string::npos)
        << result.ErrorMessage();
    EXPECT_EQ(plain.ReadAllText("save.txt").Value(), "previous");
}

// The smaller of this and any size is the size itself, so it means no limit on a write.
constexpr std::size_t kWhole = std::numeric_limits<std::size_t>::max();

INSTANTIATE_TEST_SUITE_P(
    Calls, FilesInjectedCalls,
    ::testing::Values(
        InjectedWrite{"sync_fails", InjectedCalls::Call::Sync, EIO, kWhole, "Input/output error"},
        InjectedWrite{"disk_full", InjectedCalls::Call::Write, ENOSPC, kWhole, "No space left on device"},
        InjectedWrite{"access_refused", InjectedCalls::Call::Open, EACCES, kWhole, "Permission denied"},
        InjectedWrite{"close_fails", InjectedCalls::Call::Close, EIO, kWhole, "Input/output error"},
        InjectedWrite{"short_writes", InjectedCalls::Call::None, 0, 300, ""}),
    [](const auto& param) { return std::string(param.param.label); });

// These tests change the environment of the whole process, so both variables are saved before each
// test and put back after it.
class FilesDefaultPath : public ::testing::Test {
protected:
    void SetUp() override {
        Save("XDG_DATA_HOME", m_xdg);
        Save("HOME", m_home);
    }
    void TearDown() override {
        Restore("XDG_DATA_HOME", m_xdg);
        Restore("HOME", m_home);
    }
    static void Save(const char* name, std::optional<std::string>& slot) {
        if (const char* value = std::getenv(name)) {
            // The value is copied because a later setenv may invalidate the pointer from getenv.
            // An unset variable leaves the slot empty, which differs from one set to an empty
            // text.
            slot = value;
        }
    }
    static void Restore(const char* name, const std::optional<std::string>& slot) {
        if (slot) {
            ::setenv(name, slot->c_str(), 1);
        } else {
            ::unsetenv(name);
        }
    }
    std::optional<std::string> m_xdg;
    std::optional<std::string> m_home;
};

TEST_F(FilesDefaultPath, FollowsXdgDataHomeElseHome) {
    ::setenv("HOME", "/home/kid", 1);
    ::setenv("XDG_DATA_HOME", "/data/here", 1);
    // An absolute XDG_DATA_HOME wins over HOME. A relative one is treated as if it were unset, so
    // the next two checks expect the same folder under HOME.
    EXPECT_EQ(Files::DefaultDataPath(), fs::path("/data/here/mirabeck-coloring"));
    ::setenv("XDG_DATA_HOME", "relative/is/ignored", 1);
    EXPECT_EQ(Files::DefaultDataPath(), fs::path("/home/kid/.local/share/mirabeck-coloring"));
    ::unsetenv("XDG_DATA_HOME");
    EXPECT_EQ(Files::DefaultDataPath(), fs::path("/home/kid/.local/share/mirabeck-coloring"));
}

} // namespace
} // namespace platform
