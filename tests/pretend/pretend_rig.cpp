/*
 * Builds a game runtime over linked fixture scenes and gives tests short ways into it: by node
 * path, by component, by data file and by log text. The constructor registers the component types,
 * Load brings in a scene and runs a frame, and the lookups then work on the active scene, so they
 * need a successful Load first.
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
#include <stdexcept>

namespace Vantor::Pretend::Testing {

// m_assets is declared before m_runtime in the class, so the folder exists by the time the scenes
// are linked into it here.
PretendRig::PretendRig(platform::Vector2 screenSize)
    : m_runtime(testsupport::LinkFixtureScenes(m_assets, "pretend/scenes"), screenSize) {
    app::RegisterGameComponents(Runtime().GetRegistry());
    Runtime().GetRegistry().Register<EventProbe>();
    Runtime().GetRegistry().Register<ColliderProbe>();
    // The journal is reached without a rig, so lines from an earlier rig would still be in it.
    ProbeJournal().clear();
}

void PretendRig::Load(std::string_view scene) {
    const auto loaded = Runtime().LoadScene(scene);
    // A failed assertion returns from Load alone: the frame is skipped, but the calling test goes
    // on.
    ASSERT_TRUE(loaded.Ok()) << loaded.ErrorMessage();
    Step();
}

namespace {

// A lookup that finds nothing ends the test at once: the test framework reports the exception and goes
// on with the next test, where a dereference of null would end the whole run.
template <class T> T& Found(T* found, std::string_view what, std::string_view path) {
    if (found == nullptr) {
        throw std::runtime_error("no " + std::string(what) + " at " + std::string(path));
    }
    return *found;
}

} // namespace

platform::Node& PretendRig::Node(std::string_view path) {
    return Found(Runtime().GetActiveScene()->Find(path), "node", path);
}

PtdObject& PretendRig::Object(std::string_view path) {
    return Found(Node(path).GetComponent<PtdObject>(), "pretend object", path);
}

EventProbe& PretendRig::Probe(std::string_view path, std::size_t index) {
    std::vector<EventProbe*> probes;
    Node(path).GetComponents(probes);
    // Records the path on a bad index; at() then throws, which ends the test.
    EXPECT_LT(index, probes.size()) << path;
    return *probes.at(index);
}

PtdGameController& PretendRig::Controller() {
    return Found(Node("Controllers/Game").GetComponent<PtdGameController>(), "game controller",
                 "Controllers/Game");
}

std::string PretendRig::ReadData(std::string_view file) const {
    std::ifstream in(DataDir() / file, std::ios::binary);
    std::ostringstream text;
    // A file that can't be opened yields an empty string, the same as an empty file.
    text << in.rdbuf();
    return text.str();
}

void PretendRig::WriteData(std::string_view file, std::string_view text) const {
    // The temporary stream closes at the end of the statement, so the text is written out before
    // the caller goes on. Older content is replaced.
    std::ofstream(DataDir() / file, std::ios::binary) << text;
}

int PretendRig::CountErrors(std::string_view fragment) {
    int count = 0;
    for (const platform::LogEntry& entry : Runtime().GetLog().Entries()) {
        // An empty fragment is found in any text, so CountErrors("") counts all error lines.
        count += entry.level == platform::LogLevel::Error && entry.text.find(fragment) != std::string::npos
                     ? 1
                     : 0;
    }
    return count;
}

} // namespace Vantor::Pretend::Testing
