/*
 * Connects the picture menu to the saved progress and to scene changes. The pages are given this
 * controller and can reach level counts, sprites and thumbnails through it, all forwarded to
 * ColoringPersister. A chosen picture goes through ToGame, which stores its index and leaves by
 * ChangeScene, where progress is saved before the load. InitSceneController has to run before the
 * other methods, as they use the pointers it looks up.
 */
#include "coloring/menu/coloring_level_select_controller.hpp"

#include "audio/audio_system.hpp"
#include "audio/sfx_manager.hpp"
#include "coloring/coloring_persister.hpp"
#include "coloring/menu/coloring_level_select_pages.hpp"
#include "coloring/unsaved_sign.hpp"
#include "core/game_persisters.hpp"
#include "core/scene_starter_interface.hpp"
#include "core/vantor_engine.hpp"
#include "platform/scene/runtime.hpp"
#include "pretend/core/save/ptd_persister.hpp"

#include <charconv>
#include <string>

namespace Mirabeck::Coloring {

void ColoringLevelSelectController::VisitFields(platform::FieldVisitor& v) {
    platform::Required(v, "m_pagesController", m_pagesController);
    platform::Field(v, "m_unsavedSign", m_unsavedSign);
}

void ColoringLevelSelectController::InitSceneController(Vantor::Core::ISceneStarter& sceneStarter) {
    Vantor::Core::VantorEngine& engine = *sceneStarter.GetEngine();
    m_persisters = engine.GetSystem<Vantor::Serialization::GamePersisters>();
    m_persister = m_persisters->GetPersister<ColoringPersister>();
    // Sound is optional: the scene starts without an audio system, and OnPlaySound tests the
    // manager before using it.
    if (auto* audio = engine.GetSystem<Vantor::Audio::AudioSystem>()) {
        m_sfxManager = audio->GetManager<Vantor::Audio::SfxManager>();
    }
    // The sticker scene forgets its chosen background whenever the player comes back here.
    if (auto* ptd = m_persisters->GetPersister<Vantor::Pretend::PtdPersister>()) {
        ptd->GetTemp().RemovePair("selectedbg");
    }
    // Comes after the persister look-up because the pages receive this controller, whose getters
    // use m_persister unchecked.
    m_pagesController->InitPages(*this);
    if (m_unsavedSign != nullptr) {
        m_unsavedSign->InitSign(GetUnsavedPictures());
    }
}

UnsavedPictures& ColoringLevelSelectController::GetUnsavedPictures() {
    return m_persister->GetUnsavedPictures();
}

void ColoringLevelSelectController::UpdateSceneController(float dt) {
    m_pagesController->UpdatePages(dt);
}

int ColoringLevelSelectController::GetTotalLevel() const {
    return m_persister->GetTotalLevel();
}

int ColoringLevelSelectController::GetCurrentLevel() const {
    return m_persister->GetCurrentLevelIndex();
}

int ColoringLevelSelectController::GetCurrentGameIndex() const {
    return m_persister->GetCurrentGameIndex();
}

std::shared_ptr<platform::Sprite> ColoringLevelSelectController::GetLevelSprite(std::string_view level) {
    return m_persister->GetGameLevelSprite(level);
}

std::shared_ptr<platform::Sprite> ColoringLevelSelectController::GetLevelThumb(std::string_view level) {
    return m_persister->GetGameThumbSprite(level);
}

// The level is the picture's number as text: "12" stores index 12. Text that does not start with a
// number leaves the index at 0, while the path is still built from the text as given.
void ColoringLevelSelectController::ToGame(std::string_view level) {
    int index = 0;
    std::from_chars(level.data(), level.data() + level.size(), index);
    m_persister->SetCurrentLevelIndex(index);
    ChangeScene(kGame, {m_persister->GetGameLevelPath(level)});
}

// Asks for the same scene and picture path that ToGame loads, but leaves the current level index
// and the save untouched.
void ColoringLevelSelectController::PrepareGame(std::string_view level) {
    GetRuntime()->PrepareScene(kGame, std::vector<std::string>{m_persister->GetGameLevelPath(level)});
}

void ColoringLevelSelectController::ToMenu() {
    ChangeScene("Menu");
}

void ColoringLevelSelectController::ChangeScene(std::string_view scene, std::vector<std::string> pictures) {
    // Saving comes after ToGame has set the index and before the load, so the persisters already
    // hold the new choice when they are written.
    m_persisters->SaveAll();
    // A scene that cannot load is logged; play stays.
    static_cast<void>(GetRuntime()->LoadScene(scene, pictures));
}

void ColoringLevelSelectController::OnPlaySound(std::string_view sound) {
    if (m_sfxManager != nullptr) {
        m_sfxManager->PlaySound(sound, 1, 0.0f, false);
    }
}

} // namespace Mirabeck::Coloring
