#pragma once

#include "platform/core/math.hpp"
#include "testing/test_runtime.hpp"

#include <filesystem>
#include <string>
#include <string_view>

namespace platform {
class Node;
}
namespace Vantor::Audio {
class SfxManager;
}
namespace Vantor::Serialization {
class GamePersisters;
}

namespace Mirabeck::Coloring::Testing {

// The built assets with one template replaced: a folder that links to everything else.
class PatchedAssets {
public:
    // templateName without ".json".
    PatchedAssets(std::string_view templateName, std::string_view text);
    const std::filesystem::path& Path() const { return m_dir.Path(); }

private:
    testsupport::TempDir m_dir;
};

// The shipped game over a fresh data folder: every component registered, the menu loaded, and the
// engine's systems and the active scene's nodes at hand.
class MenuRig {
public:
    // With startAtMenu false nothing is loaded yet, so a test can write save files first.
    explicit MenuRig(bool startAtMenu = true,
                     const std::filesystem::path& assets = testsupport::BuiltAssetsPath());

    platform::Runtime& Runtime() { return m_runtime.Get(); }
    const std::filesystem::path& DataDir() const { return m_runtime.DataDir(); }
    void Step(int frames = 1) { m_runtime.Step(frames); }
    void StepSeconds(float seconds);
    // Loads a scene at once and runs its first frame.
    void Load(std::string_view scene);

    // The first active node whose path ends with path (as scripts find them), or a test failure.
    platform::Node& Find(std::string_view path);
    // Presses and releases one finger at the centre of the node's screen rectangle.
    void Tap(std::string_view path);

    Vantor::Serialization::GamePersisters& Persisters();
    Vantor::Audio::SfxManager& Sfx();
    std::string ReadData(std::string_view file);

private:
    testsupport::TestRuntime m_runtime;
};

} // namespace Mirabeck::Coloring::Testing
