/*
 * Sets up a runtime over the fixture scenes and gives tests short ways to reach nodes, objects,
 * probes, save files and log errors. The constructor registers the component types, which has to
 * precede Load, as a scene's components are created by their registered names. The other lookups
 * go through Node, so they work on the active scene and need a Load first.
 */
#include "pretend_rig.hpp"

#include "app/components.hpp"
#include "collider_probe.hpp"
#include "event_probe.hpp"
#include "platform/core/log.hpp"
#include "platform/core/node.hpp"
#include "platform/scene/component_registry.hpp"
#include "platform/scene/scene.hpp"
#include "pretend/core/objects/ptd_object.hpp"
#include "pretend/core/scene/ptd_game_controller.hpp"

#include <fstream>
#include <gtest/gtest.h>
#include <sstream>

namespace Vantor::Pretend::Testing {

// m_assets is declared ahead of m_runtime, so the folder exists when the scenes are linked into
// it.
PretendRig::PretendRig(platform::Vector2 screenSize)
    : m_runtime(testsupport::LinkFixtureScenes(m_assets, "pretend/scenes"), screenSize) {
    app::RegisterGameComponents(Runtime().GetRegistry());
    Runtime().GetRegistry().Register<EventProbe>("EventProbe");
    Runtime().GetRegistry().Register<ColliderProbe>("ColliderProbe");
    // The journal is shared by all rigs, so building a second one also wipes what the first has
    // logged.
    ProbeJournal().clear();
}

void PretendRig::Load(std::string_view scene) {
    const auto loaded = Runtime().LoadScene(scene);
    // A failed ASSERT returns from Load and not from the calling test, which carries on.
    ASSERT_TRUE(loaded.Ok()) << loaded.ErrorMessage();
    Step();
}

platform::Node& PretendRig::Node(std::string_view path) {
    platform::Node* found = Runtime().GetActiveScene()->Find(path);
    EXPECT_NE(found, nullptr) << "no node " << path;
    // The fallback keeps the reference valid once the failure is recorded.
    return found != nullptr ? *found : Runtime().GetPersistentRoot();
}

PtdObject& PretendRig::Object(std::string_view path) {
    return *Node(path).GetComponent<PtdObject>();
}

EventProbe& PretendRig::Probe(std::string_view path, std::size_t index) {
    std::vector<EventProbe*> probes;
    Node(path).GetComponents(probes);
    EXPECT_LT(index, probes.size()) << path;
    // at throws on a bad index, which ends the test after the line above has named the path.
    return *probes.at(index);
}

PtdGameController& PretendRig::Controller() {
    return *Node("Controllers/Game").GetComponent<PtdGameController>();
}

std::string PretendRig::ReadData(std::string_view file) const {
    // Binary mode keeps the bytes as stored. A missing file reads as empty text.
    std::ifstream in(DataDir() / file, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

void PretendRig::WriteData(std::string_view file, std::string_view text) const {
    std::ofstream(DataDir() / file, std::ios::binary) << text;
}

int PretendRig::CountErrors(std::string_view fragment) {
    int count = 0;
    for (const platform::LogEntry& entry : Runtime().GetLog().Entries()) {
        // An empty fragment is found in any text, so it counts all errors.
        count += entry.level == platform::LogLevel::Error && entry.text.find(fragment) != std::string::npos
                     ? 1
                     : 0;
    }
    return count;
}

} // namespace Vantor::Pretend::Testing
