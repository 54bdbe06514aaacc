#pragma once

#include "platform/core/math.hpp"
#include "testing/test_runtime.hpp"

#include <filesystem>
#include <string>
#include <string_view>

namespace platform {
class Node;
}

namespace Vantor::Pretend {
class PtdGameController;
class PtdObject;
} // namespace Vantor::Pretend

namespace Vantor::Pretend::Testing {

class EventProbe;

// The scenes of tests/fixtures/pretend/scenes over the built templates and resources, with every game
// component and the test probes registered, over a fresh data folder. Nothing is loaded until Load.
class PretendRig {
public:
    explicit PretendRig(platform::Vector2 screenSize = {1080.0f, 1920.0f});

    platform::Runtime& Runtime() { return m_runtime.Get(); }
    const std::filesystem::path& DataDir() const { return m_runtime.DataDir(); }
    void Step(int frames = 1, float dt = 1.0f / 60.0f) { m_runtime.Step(frames, dt); }
    // Loads a scene at once and runs its first frame, which starts the pretend scene.
    void Load(std::string_view scene);

    // The node at a path from the scene's top (inactive ones too); a lookup that finds nothing ends the test.
    platform::Node& Node(std::string_view path);
    PtdObject& Object(std::string_view path);
    EventProbe& Probe(std::string_view path, std::size_t index = 0);
    PtdGameController& Controller();

    std::string ReadData(std::string_view file) const;
    void WriteData(std::string_view file, std::string_view text) const;
    // The log's error lines containing fragment.
    int CountErrors(std::string_view fragment);

private:
    testsupport::TempDir m_assets;
    testsupport::TestRuntime m_runtime;
};

} // namespace Vantor::Pretend::Testing
