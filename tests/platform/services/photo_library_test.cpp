#include "platform/services/photo_library.hpp"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <iterator>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace platform {
namespace {

std::filesystem::path FreshFolder(const char* name) {
    const auto folder =
        std::filesystem::temp_directory_path() / (std::string(name) + "-" + std::to_string(getpid()));
    std::filesystem::remove_all(folder);
    return folder;
}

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
    EXPECT_EQ(ReadFile(a.Value()), std::string("\x01\x02\x03"));
    EXPECT_EQ(ReadFile(b.Value()), std::string("\x04\x05"));
    // Nothing but the two pictures is left behind.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder / "Mirabeck Colouring"), {}), 2);
    std::filesystem::remove_all(folder);
}

// Taken within one second, as a headless run does: the names still sort in the order taken, and each file
// has the mode saves get.
TEST(PhotoLibrary, NamesSortInTheOrderTakenAndFilesFollowTheUmask) {
    const auto folder = FreshFolder("photos-order");
    PhotoLibrary library(folder);
    const mode_t mask = umask(022);
    std::vector<std::filesystem::path> taken;
    for (int i = 0; i < 12; ++i) {
        auto saved = library.SavePng(std::vector<std::uint8_t>{static_cast<std::uint8_t>(i)}, "sticker");
        ASSERT_TRUE(saved.Ok()) << saved.ErrorMessage();
        taken.push_back(saved.Value());
    }
    umask(mask);
    std::vector<std::filesystem::path> sorted = taken;
    std::sort(sorted.begin(), sorted.end());
    for (std::size_t i = 0; i < taken.size(); ++i) {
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
    PhotoLibrary library(folder / "file" / "inside");
    const std::vector<std::uint8_t> bytes{1};
    EXPECT_FALSE(library.SavePng(bytes, "capture").Ok());
    std::filesystem::remove_all(folder);
}

} // namespace
} // namespace platform
