#pragma once

#include "platform/scene/runtime.hpp"

#include <filesystem>
#include <string_view>
#include <vector>

namespace testsupport {

// A folder under the system's temp folder, removed with everything in it when this goes.
class TempDir {
public:
    TempDir();
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;
    ~TempDir();

    const std::filesystem::path& Path() const { return m_path; }
    // Writes a text file below the folder, making its folders.
    void Write(const std::filesystem::path& relative, std::string_view text) const;

private:
    std::filesystem::path m_path;
};

// The entries of a folder, in no particular order; none when it does not exist.
std::vector<std::filesystem::path> FilesIn(const std::filesystem::path& folder);

// tests/fixtures/<relative> in the source tree.
std::filesystem::path FixturePath(const std::filesystem::path& relative = {});
// The assets folder of this build.
std::filesystem::path BuiltAssetsPath();
// An assets folder in dir: the built resources and templates beside the scenes of a fixture folder
// (relative to tests/fixtures) and the shipped scenes, each named "Shipped" and its own name. Returns dir's
// path.
std::filesystem::path LinkFixtureScenes(const TempDir& dir, const std::filesystem::path& scenes);

// A Runtime over a fresh temporary data folder and the given assets folder (scenes/, templates/,
// resources/ below it); captured pictures go to PicturesDir() inside the data folder, never to a real
// pictures folder. Reach the runtime with -> or Get().
class TestRuntime {
public:
    explicit TestRuntime(std::filesystem::path assetsDir, platform::Vector2 screenSize = {1080.0f, 1920.0f});

    platform::Runtime& Get() { return m_runtime; }
    platform::Runtime* operator->() { return &m_runtime; }
    const std::filesystem::path& DataDir() const { return m_data.Path(); }
    std::filesystem::path PicturesDir() const { return m_data.Path() / "Pictures"; }
    // Runs frames of dt seconds each.
    void Step(int frames, float dt = 1.0f / 60.0f);

private:
    TempDir m_data;
    platform::Runtime m_runtime;
};

} // namespace testsupport
