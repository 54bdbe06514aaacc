/*
 * Gives tests throwaway folders, paths to fixtures and built assets, and a runtime that writes
 * into such a folder. LinkFixtureScenes fills a TempDir with links, and the path it returns can
 * serve as the assets folder of a TestRuntime.
 */
#include "testing/test_runtime.hpp"

#include <atomic>
#include <fstream>
#include <random>
#include <string>
#include <unistd.h>

namespace testsupport {

TempDir::TempDir() {
    static std::atomic<int> counter{0};
    // The counter separates folders within one process; the process id and the random number
    // separate test processes that run at the same time.
    const std::string name = "mirabeck-test-" + std::to_string(::getpid()) + "-" + std::to_string(counter++) +
                             "-" + std::to_string(std::random_device{}());
    m_path = std::filesystem::temp_directory_path() / name;
    std::filesystem::create_directories(m_path);
}

TempDir::~TempDir() {
    std::error_code ec;
    // The error_code overload reports failure without throwing, which a destructor must not do.
    std::filesystem::remove_all(m_path, ec);
}

void TempDir::Write(const std::filesystem::path& relative, std::string_view text) const {
    const std::filesystem::path full = m_path / relative;
    std::filesystem::create_directories(full.parent_path());
    std::ofstream(full, std::ios::binary) << text;
}

std::vector<std::filesystem::path> FilesIn(const std::filesystem::path& folder) {
    std::vector<std::filesystem::path> files;
    if (std::filesystem::exists(folder)) {
        for (const auto& entry : std::filesystem::directory_iterator(folder)) {
            files.push_back(entry.path());
        }
    }
    return files;
}

std::filesystem::path FixturePath(const std::filesystem::path& relative) {
    return std::filesystem::path(MIRABECK_FIXTURES_DIR) / relative;
}

std::filesystem::path BuiltAssetsPath() {
    return MIRABECK_BUILT_ASSETS_DIR;
}

// Call it once per dir, since making a link that already exists throws. The links hold the built
// paths as they are, so a relative one would be resolved from the link's own folder.
std::filesystem::path LinkFixtureScenes(const TempDir& dir, const std::filesystem::path& scenes) {
    const std::filesystem::path built = BuiltAssetsPath();
    for (const char* folder : {"resources", "templates"}) {
        std::filesystem::create_directory_symlink(built / folder, dir.Path() / folder);
    }
    const std::filesystem::path linked = dir.Path() / "scenes";
    std::filesystem::create_directory(linked);
    for (const auto& fixture : std::filesystem::directory_iterator(FixturePath(scenes))) {
        std::filesystem::create_symlink(fixture.path(), linked / fixture.path().filename());
    }
    for (const auto& shipped : std::filesystem::directory_iterator(built / "scenes")) {
        // The scenes folder has a build.json only if the fixture folder brings one.
        if (shipped.path().filename() == "build.json") {
            continue;
        }
        std::filesystem::create_symlink(shipped.path(),
                                        linked / ("Shipped" + shipped.path().filename().string()));
    }
    return dir.Path();
}

// m_data is declared before m_runtime, so the folder exists when the options are built and is
// removed only after the runtime is gone.
TestRuntime::TestRuntime(std::filesystem::path assetsDir, platform::Vector2 screenSize)
    : m_runtime(platform::RuntimeOptions{std::move(assetsDir), m_data.Path(), screenSize, 1,
                                         m_data.Path() / "Pictures"}) {}

void TestRuntime::Step(int frames, float dt) {
    for (int i = 0; i < frames; ++i) {
        m_runtime.Step(dt);
    }
}

} // namespace testsupport
