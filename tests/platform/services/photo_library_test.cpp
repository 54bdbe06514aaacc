/*
 * Exercises PhotoLibrary against real folders under the system's temporary directory: saving
 * pictures, clearing leftover temporaries and failing where no folder can be made. Each test takes
 * a path from FreshFolder, points a library or a whole Runtime into it, compares what is then on
 * disk and deletes the folder at its end. The link() defined here takes the place of the C
 * library's, so one test can make hard links fail through g_refuseLinks. That flag and the umask
 * are process-wide, so the tests that change them set them back for those that follow.
 */
#include "platform/scene/runtime.hpp"
#include "platform/services/photo_library.hpp"

#include <algorithm>
#include <cerrno>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <iterator>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <unistd.h>
#include <vector>

namespace {
// While set, this test program's link() is refused, as on FAT, exFAT and many FUSE mounts.
bool g_refuseLinks = false;
} // namespace

// A definition in the program itself wins over the C library's, so calls to link() that are bound
// to this symbol land here. The signature and C linkage must match the system header's
// declaration.
extern "C" int link(const char* from, const char* to) noexcept {
    if (g_refuseLinks) {
        errno = EPERM;
        return -1;
    }
    // Goes straight to the kernel, since calling link() here would call this function again.
    // AT_FDCWD resolves relative paths as link() does, and a failure still gives -1 with errno
    // set.
    return static_cast<int>(::syscall(SYS_linkat, AT_FDCWD, from, AT_FDCWD, to, 0));
}

namespace platform {
namespace {

// The process id keeps test programs running side by side out of each other's folders. The folder
// is removed, not created: a test that needs it beforehand makes it, the others leave that to the
// library.
std::filesystem::path FreshFolder(const char* name) {
    const auto folder =
        std::filesystem::temp_directory_path() / (std::string(name) + "-" + std::to_string(getpid()));
    std::filesystem::remove_all(folder);
    return folder;
}

// A file that cannot be opened reads as an empty string, so a missing picture shows up as a
// content mismatch, not as an exception.
std::string ReadFile(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

TEST(PhotoLibrary, SavesUnderTheFolderAndNeverReplacesAPicture) {
    const auto folder = FreshFolder("photos");
    PhotoLibrary library(folder / "Mirabeck Colouring");
    const std::vector<std::uint8_t> first{1, 2, 3};
    const std::vector<std::uint8_t> second{4, 5};
    auto a = library.SavePng(first, "sticker");
    auto b = library.SavePng(second, "sticker");
    ASSERT_TRUE(a.Ok()) << a.ErrorMessage();
    ASSERT_TRUE(b.Ok()) << b.ErrorMessage();
    EXPECT_NE(a.Value(), b.Value());
    EXPECT_EQ(a.Value().parent_path(), folder / "Mirabeck Colouring");
    EXPECT_EQ(a.Value().extension(), ".png");
    // The literal ends at its first zero byte, so the sample pictures hold none.
    EXPECT_EQ(ReadFile(a.Value()), std::string("\x01\x02\x03"));
    EXPECT_EQ(ReadFile(b.Value()), std::string("\x04\x05"));
    // Nothing but the two pictures is left behind.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder / "Mirabeck Colouring"), {}), 2);
    std::filesystem::remove_all(folder);
}

TEST(PhotoLibrary, SavesWhereTheFileSystemHasNoHardLinks) {
    const auto folder = FreshFolder("photos-no-links");
    PhotoLibrary library(folder);
    const std::vector<std::uint8_t> bytes{7, 8, 9};
    g_refuseLinks = true;
    auto first = library.SavePng(bytes, "sticker");
    auto second = library.SavePng(bytes, "sticker");
    // Reset before the assertions: a failed ASSERT leaves the test at once and would otherwise
    // keep links refused for the tests after it.
    g_refuseLinks = false;
    ASSERT_TRUE(first.Ok()) << first.ErrorMessage();
    ASSERT_TRUE(second.Ok()) << second.ErrorMessage();
    EXPECT_NE(first.Value(), second.Value());
    EXPECT_EQ(ReadFile(second.Value()), std::string("\x07\x08\x09"));
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder), {}), 2);
    std::filesystem::remove_all(folder);
}

// A kill between a photo's temporary and its rename left a hidden file of a few hundred kilobytes.
TEST(PhotoLibrary, LeftoverTemporariesOfOurOwnPatternAreRemovedAndNothingElse) {
    const auto folder = FreshFolder("photos-leftovers");
    // Its name fits the pattern, ".capture-" and six letters or digits, so what spares it is being
    // a directory. The symbolic link below is the same case, while "short" has five characters and
    // "toolong1" eight.
    std::filesystem::create_directories(folder / ".capture-folder");
    for (const char* name : {".capture-Ab12xZ", ".capture-q9Q9q9", ".capture-short", ".capture-toolong1",
                             "capture-Ab12xZ", "sticker-2026-01-01-120000.png"}) {
        // The unnamed stream closes at the end of the statement, so the file is complete before
        // the library looks.
        std::ofstream(folder / name) << "x";
    }
    std::filesystem::create_symlink(folder / "sticker-2026-01-01-120000.png", folder / ".capture-linked");
    PhotoLibrary library(folder);
    EXPECT_EQ(library.RemoveLeftoverTemporaries(), 2);
    std::vector<std::string> left;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        left.push_back(entry.path().filename().string());
    }
    // Directory iteration has no set order. Sorted by byte, the names starting with a dot come
    // before the letters, as in the list below.
    std::sort(left.begin(), left.end());
    EXPECT_EQ(left, (std::vector<std::string>{".capture-folder", ".capture-linked", ".capture-short",
                                              ".capture-toolong1", "capture-Ab12xZ",
                                              "sticker-2026-01-01-120000.png"}));
    // A folder that does not exist counts as nothing to remove, and is no error.
    EXPECT_EQ(PhotoLibrary(folder / "missing").RemoveLeftoverTemporaries(), 0);
    std::filesystem::remove_all(folder);
}

TEST(PhotoLibrary, TheLeftoversGoWhenTheGameStarts) {
    const auto folder = FreshFolder("photos-start");
    std::filesystem::create_directories(folder / "pictures");
    std::ofstream(folder / "pictures" / ".capture-Ab12xZ") << "x";
    // The runtime is still alive at the check below, so it is its construction that has to clear
    // the pictures folder, not its shutdown.
    const Runtime runtime(
        RuntimeOptions{folder / "assets", folder / "data", {1080.0f, 1920.0f}, 1, folder / "pictures"});
    EXPECT_FALSE(std::filesystem::exists(folder / "pictures" / ".capture-Ab12xZ"));
    std::filesystem::remove_all(folder);
}

// Taken within one second, as a headless run does: the names still sort in the order taken, and each file
// has the mode saves get.
TEST(PhotoLibrary, NamesSortInTheOrderTakenAndFilesFollowTheUmask) {
    const auto folder = FreshFolder("photos-order");
    PhotoLibrary library(folder);
    // Fixes the mask so that the expected mode is known: 0666 without 022 is 0644, the four
    // permission bits compared below. A file still at 0600, as mkstemp creates it, would fail.
    const mode_t mask = umask(022);
    std::vector<std::filesystem::path> taken;
    // Twelve saves go past nine, where a counter without leading zeros would sort "10" before "2".
    for (int i = 0; i < 12; ++i) {
        auto saved = library.SavePng(std::vector<std::uint8_t>{static_cast<std::uint8_t>(i)}, "sticker");
        ASSERT_TRUE(saved.Ok()) << saved.ErrorMessage();
        taken.push_back(saved.Value());
    }
    umask(mask);
    std::vector<std::filesystem::path> sorted = taken;
    std::sort(sorted.begin(), sorted.end());
    for (std::size_t i = 0; i < taken.size(); ++i) {
        // Picture i holds the single byte i, so the content at sorted position i proves the order.
        // The string is built with a length because the first byte is zero.
        EXPECT_EQ(ReadFile(sorted[i]), std::string(1, static_cast<char>(i))) << sorted[i];
        EXPECT_EQ(std::filesystem::status(taken[i]).permissions(),
                  std::filesystem::perms::owner_read | std::filesystem::perms::owner_write |
                      std::filesystem::perms::group_read | std::filesystem::perms::others_read);
    }
    std::filesystem::remove_all(folder);
}

TEST(PhotoLibrary, AFolderThatCannotBeMadeIsAnError) {
    const auto folder = FreshFolder("photos-blocked");
    std::filesystem::create_directories(folder);
    std::ofstream(folder / "file") << "x";
    // A path through a regular file can never become a directory, even for a user whom permissions
    // do not stop.
    PhotoLibrary library(folder / "file" / "inside");
    const std::vector<std::uint8_t> bytes{1};
    EXPECT_FALSE(library.SavePng(bytes, "capture").Ok());
    std::filesystem::remove_all(folder);
}

} // namespace
} // namespace platform
