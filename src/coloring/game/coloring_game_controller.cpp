/*
 * Links the colouring canvas to the rest of the game. The start looks up the progress store and
 * the sound manager, then hands itself to the level, which calls back for the picture, its
 * indices, sounds and scene changes. Those callbacks use the progress store without a null check,
 * so they rely on a start that found it. Both ways out run through ChangeScene, which saves before
 * it loads.
 */
#include "coloring/game/coloring_game_controller.hpp"

#include "audio/audio_system.hpp"
#include "audio/sfx_manager.hpp"
#include "coloring/coloring_persister.hpp"
#include "coloring/game/coloring_level.hpp"
#include "core/game_persisters.hpp"
#include "core/scene_starter_interface.hpp"
#include "core/vantor_engine.hpp"
#include "platform/core/fields.hpp"
#include "platform/core/log.hpp"
#include "platform/scene/runtime.hpp"

namespace Mirabeck::Coloring {

void ColoringGameController::VisitFields(platform::FieldVisitor& v) {
    platform::Required(v, "m_level", m_level);
}

// Each lookup may come back null. A missing sound manager only mutes the scene, while a missing
// progress store ends the start before InitLevel, and m_started stays false so that no update
// reaches the uninitialised level.
void ColoringGameController::StartSceneController(Vantor::Core::ISceneStarter& sceneStarter) {
    Vantor::Core::VantorEngine* engine = sceneStarter.GetEngine();
    if (engine != nullptr) {
        m_persisters = engine->GetSystem<Vantor::Serialization::GamePersisters>();
        if (auto* audio = engine->GetSystem<Vantor::Audio::AudioSystem>()) {
            m_sfxManager = audio->GetManager<Vantor::Audio::SfxManager>();
        }
    }
    if (m_persisters != nullptr) {
        m_persister = m_persisters->GetPersister<ColoringPersister>();
    }
    // Without the progress store there is no picture to colour.
    if (m_persister == nullptr) {
        GetRuntime()->GetLog().Error("colouring scene: no colouring progress store in the engine");
        return;
    }
    m_level->InitLevel(*this);
    m_started = true;
}

void ColoringGameController::UpdateSceneController(float dt) {
    if (m_started) {
        m_level->UpdateLevel(dt);
    }
}

void ColoringGameController::OnPause(bool paused) {
    (void)paused;
    // The flag is not looked at: a call with either value saves what is still unsaved. Before
    // InitLevel the level has no colouring object, so the call has no effect.
    if (m_level != nullptr) {
        m_level->OnPause();
    }
}

std::shared_ptr<platform::Sprite> ColoringGameController::GetGameLevelSprite() {
    return m_persister->GetGameLevelSprite(GetCurrentLevel());
}

std::string ColoringGameController::GetCurrentLevel() const {
    return std::to_string(m_persister->GetCurrentLevelIndex());
}

std::string ColoringGameController::GetCurrentGameIndex() const {
    return std::to_string(m_persister->GetCurrentGameIndex());
}

UnsavedPictures& ColoringGameController::GetUnsavedPictures() {
    return m_persister->GetUnsavedPictures();
}

void ColoringGameController::ToLevelSelect() {
    ChangeScene(kLevelSelect);
}

void ColoringGameController::ToSticker(std::shared_ptr<platform::Texture> artwork) {
    // The flag and the picture are in the store before ChangeScene saves and loads, so the next
    // scene can find both there.
    m_persister->SetIsToStickerScene(true);
    m_persister->HandOverPicture(std::move(artwork));
    ChangeScene(kSticker, StickerPictures());
}

void ColoringGameController::PrepareLevelSelect() {
    GetRuntime()->PrepareScene(kLevelSelect);
}

// Names the same picture list as ToSticker, so what is decoded ahead is what the load asks for.
void ColoringGameController::PrepareSticker() {
    GetRuntime()->PrepareScene(kSticker, StickerPictures());
}

// The poster shows the line art of a picture never coloured; this scene holds it, so it is kept, not read
// again.
std::vector<std::string> ColoringGameController::StickerPictures() const {
    return {m_persister->GetGameLevelPath()};
}

void ColoringGameController::ChangeScene(std::string_view scene, std::vector<std::string> pictures) {
    m_persisters->SaveAll();
    // The runtime logs a scene that cannot load.
    static_cast<void>(GetRuntime()->LoadScene(scene, pictures));
}

void ColoringGameController::OnPlaySound(const std::string& sound) {
    if (m_sfxManager != nullptr) {
        m_sfxManager->PlaySound(sound, 1, 0.0f, false, {});
    }
}

} // namespace Mirabeck::Coloring
