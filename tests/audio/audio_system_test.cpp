/*
 * Checks that one audio system finds the managers on its own node and below it, and passes init,
 * update and scene-change calls to them in hierarchy order. Recording managers append to one log,
 * which is compared with the expected sequence.
 */
#include "audio/audio_system.hpp"
#include "audio/sfx_manager.hpp"
#include "platform/core/node.hpp"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace Vantor::Audio {
namespace {

// Writes every call it gets into a shared log as "<call> <node name>".
class RecordingManager final : public platform::Component, public IAudioManager {
public:
    explicit RecordingManager(std::vector<std::string>& log) : m_log(log) {}
    std::string_view TypeName() const override { return "RecordingManager"; }
    float GetVolume() const override { return 0.0f; }
    void SetVolume(float) override {}
    void InitAudioManager() override { Note("Init"); }
    void OnChangeScene(int idx) override { Note("Scene" + std::to_string(idx)); }
    void UpdateAudio(float) override { Note("Update"); }

private:
    // The node name tells the managers apart, as in "Scene2 Deep".
    void Note(const std::string& call) { m_log.push_back(call + " " + GetNode().GetName()); }
    std::vector<std::string>& m_log;
};

class AudioSystemTest : public ::testing::Test {
protected:
    AudioSystemTest() : root("Audio") {
        system = &root.AddComponent<AudioSystem>();
        first = &root.AddComponent<RecordingManager>(log);
        // Deep is active itself but sits under an inactive parent, so a search that skipped
        // inactive branches would miss it.
        platform::Node& hidden = root.CreateChild("Hidden");
        hidden.SetActive(false);
        hidden.CreateChild("Deep").AddComponent<RecordingManager>(log);
        root.CreateChild("Last").AddComponent<RecordingManager>(log);
    }

    // Must precede root: the managers hold a reference to it and are destroyed with root.
    std::vector<std::string> log;
    platform::Node root;
    AudioSystem* system = nullptr;
    RecordingManager* first = nullptr;
};

TEST_F(AudioSystemTest, DrivesEveryManagerBelowItInHierarchyOrderInactiveOnesIncluded) {
    system->InitSystem();
    system->UpdateSystem(0.1f);
    system->OnChangeScene(2);
    const std::vector<std::string> expected{"Init Audio",   "Init Deep",   "Init Last",
                                            "Update Audio", "Update Deep", "Update Last",
                                            "Scene2 Audio", "Scene2 Deep", "Scene2 Last"};
    EXPECT_EQ(log, expected);
}

// Three recording managers exist, and the one on the system's own node comes first. A type with no
// manager gives null.
TEST_F(AudioSystemTest, GetManagerGivesTheFirstOfTheTypeOrNull) {
    system->InitSystem();
    EXPECT_EQ(system->GetManager<RecordingManager>(), first);
    EXPECT_EQ(system->GetManager<SfxManager>(), nullptr);
}

} // namespace
} // namespace Vantor::Audio
