/*
 * Loads whole scenes from JSON written to a temporary folder and checks what the audio system
 * makes of them: which tune plays after a scene load, and how two pooled sounds serve three
 * requests. The fixture writes the assets, starts the runtime on them, gives it a play-counting
 * backend and registers the component types, all before a test loads a scene. The tests reach the
 * managers through the engine singleton, advance frames with Step and read sound states, play
 * counts or the log.
 */
#include "audio/audio_system.hpp"
#include "audio/bgm_manager.hpp"
#include "audio/register_components.hpp"
#include "audio_rig.hpp"
#include "core/register_components.hpp"
#include "core/vantor_engine.hpp"
#include "platform/core/log.hpp"
#include "platform/core/node.hpp"
#include "platform/scene/component_registry.hpp"

#include <gtest/gtest.h>
#include <string>

namespace Vantor::Audio::Testing {
namespace {

// An engine whose audio system comes from a template: an effects manager with two pooled sounds over the
// whole audio folder, and a music manager with one playlist per scene.
constexpr const char* kAudioTemplate =
    R"({"name": "Audio", "components": [{"type": "AudioSystem"}], "children": [
  {"name": "Sfx", "components": [{"type": "SfxManager", "m_path": "audio",
    "m_sources": [{"node": "Audio/Sfx/Sound0"}, {"node": "Audio/Sfx/Sound1"}]}],
   "children": [
    {"name": "Sound0", "components": [{"type": "AudioSource"}, {"type": "CSound", "m_audioSource": {"node": "Audio/Sfx/Sound0"}}]},
    {"name": "Sound1", "components": [{"type": "AudioSource"}, {"type": "CSound", "m_audioSource": {"node": "Audio/Sfx/Sound1"}}]}]},
  {"name": "Bgm", "components": [{"type": "BgmManager", "m_path": "audio/bgm", "m_sourceSound": {"node": "Audio/Bgm/Music"},
    "m_bgms": [{"m_bgmLevels": [{"m_name": "bg_kids_menu", "m_loopCount": -1, "m_fadeSpeed": 1}]},
               {"m_bgmLevels": [{"m_name": "bg_kids_gameplay", "m_loopCount": -1, "m_fadeSpeed": 1}]}]}],
   "children": [{"name": "Music", "components": [{"type": "AudioSource"}, {"type": "CSound"}]}]}]})";

// Both scenes are written with this text, so only their place in build.json tells them apart: Menu
// is index 0 and gets m_bgms[0], Game is index 1 and gets m_bgms[1].
constexpr const char* kScene =
    R"({"nodes": [{"name": "Engine", "components": [{"type": "VantorEngine", "m_systemTemplates": [{"template": "Audio"}]}]}]})";

class AudioSceneTest : public ::testing::Test {
protected:
    // The comma expression writes the files before the runtime is built on the folder. Write may
    // use only assets, since runtime and backend are not yet initialised at that point.
    AudioSceneTest() : runtime((Write(), assets.Path())) {
        auto counting = std::make_unique<CountingBackend>();
        // The runtime takes ownership of the backend; this pointer keeps its play counts
        // reachable.
        backend = counting.get();
        runtime->SetAudioBackend(std::move(counting));
        platform::RegisterComponents(runtime->GetRegistry());
        Core::RegisterComponents(runtime->GetRegistry());
        Audio::RegisterComponents(runtime->GetRegistry());
    }
    void Write() {
        WriteClips(assets.Path());
        assets.Write("scenes/build.json", R"({"scenes": ["Menu", "Game"]})");
        assets.Write("scenes/Menu.json", kScene);
        assets.Write("scenes/Game.json", kScene);
        assets.Write("templates/Audio.json", kAudioTemplate);
    }
    void Load(const char* scene) {
        const auto loaded = runtime->LoadScene(scene);
        ASSERT_TRUE(loaded) << loaded.ErrorMessage();
    }
    AudioSystem& System() { return *Core::VantorEngine::GetInstance()->GetSystem<AudioSystem>(); }
    CSound& Music() {
        return *System().GetManager<BgmManager>()->GetNode().GetChild(0).GetComponent<CSound>();
    }

    // Declared before runtime, so the folder exists when Write fills it and outlives the runtime.
    testsupport::TempDir assets;
    testsupport::TestRuntime runtime;
    CountingBackend* backend = nullptr;
};

TEST_F(AudioSceneTest, MusicFollowsSceneLoadsAndKeepsPlayingOnTheSamePlaylist) {
    Load("Menu");
    // From full volume the later fade-out lasts long enough to be seen after one frame.
    System().GetManager<BgmManager>()->SetVolume(1.0f);
    runtime.Step(3, kFrame);
    EXPECT_EQ(Music().GetAudioName(), "bg_kids_menu");
    EXPECT_TRUE(Music().IsPlaying());
    const int plays = backend->GetPlays(*Music().GetAudioSource());

    Load("Menu"); // the same playlist: the tune goes on
    runtime.Step(3, kFrame);
    EXPECT_EQ(backend->GetPlays(*Music().GetAudioSource()), plays);
    EXPECT_EQ(Music().GetFadeState(), AudioFadeType::NONE);

    Load("Game");
    // One frame catches the old tune fading; twelve more let it end and the Game tune take over.
    runtime.Step(1, kFrame);
    EXPECT_EQ(Music().GetFadeState(), AudioFadeType::OUT);
    runtime.Step(12, kFrame);
    EXPECT_EQ(Music().GetAudioName(), "bg_kids_gameplay");
    EXPECT_TRUE(Music().IsPlaying());
}

TEST_F(AudioSceneTest, EffectsManagerFromTheTemplatePlaysEffectsAndMusicOnItsPool) {
    Load("Menu");
    SfxManager& sfx = *System().GetManager<SfxManager>();
    sfx.PlaySound("pop", 1);
    sfx.PlaySound("bg_kids_gameplay", -1);
    sfx.PlaySound("bell", 1); // the pool of two is busy
    // PlaySound only claims a pooled sound; its clip starts in an update.
    runtime.Step(1, kFrame);
    EXPECT_TRUE(sfx.IsSoundPlaying("pop"));
    EXPECT_TRUE(sfx.IsSoundPlaying("bg_kids_gameplay"));
    EXPECT_FALSE(sfx.IsSoundPlaying("bell"));
    // The request dropped by the full pool must not be logged as an error either.
    for (const platform::LogEntry& entry : runtime->GetLog().Entries()) {
        EXPECT_NE(entry.level, platform::LogLevel::Error) << entry.text;
    }
}

} // namespace
} // namespace Vantor::Audio::Testing
