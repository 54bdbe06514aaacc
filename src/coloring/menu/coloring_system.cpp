#include "coloring/menu/coloring_system.hpp"

#include "audio/audio_system.hpp"
#include "audio/c_sound.hpp"
#include "audio/sfx_manager.hpp"
#include "coloring/coloring_persister.hpp"
#include "core/game_persisters.hpp"
#include "core/vantor_engine.hpp"
#include "monetization/rate/rate_game_manager.hpp"
#include "platform/core/node.hpp"

#include <algorithm>
#include <string>

namespace Mirabeck::Coloring {

namespace {
constexpr int kMenuSceneIndex = 0;
constexpr int kEndless = -1;
} // namespace

void ColoringSystem::VisitFields(platform::FieldVisitor& v) {
    platform::Field(v, "m_isUsingOneBGM", m_isUsingOneBGM);
}

void ColoringSystem::StartSystem(Vantor::Core::VantorEngine& gameEngine) {
    m_persisters = gameEngine.GetSystem<Vantor::Serialization::GamePersisters>();
    if (m_persisters != nullptr) {
        m_coloringPersister = m_persisters->GetPersister<ColoringPersister>();
    }
    if (auto* audio = gameEngine.GetSystem<Vantor::Audio::AudioSystem>()) {
        m_sfxManager = audio->GetManager<Vantor::Audio::SfxManager>();
    }
    m_rategameManager = gameEngine.GetSystem<RateGameSystem::RateGameManager>();
    if (m_sfxManager == nullptr) {
        return;
    }
    // The tunes are named first: the volumes tell music from effects by name.
    m_sfxManager->SetBGMName(std::string(m_bgmMenu), std::string(m_bgmGame));
    if (m_coloringPersister != nullptr) {
        m_sfxManager->SetVolume(m_coloringPersister->GetSoundVolume());
        m_sfxManager->SetBGMVolume(m_coloringPersister->GetBGMVolume());
    }
    // With one tune the gameplay tune would never be stopped again, so it is never started.
    PlayEndlessly(m_isUsingOneBGM ? m_bgmMenu : m_bgmGame);
}

void ColoringSystem::OnChangeScene(int index) {
    if (m_sfxManager != nullptr) {
        SwitchMusic(index);
    }
    CheckRatePrompt();
}

// A tune that is already playing runs on, so no scene change ever restarts it or doubles it. A tune asked
// for in this frame has a sound but is not audible until the sounds next update; it counts as on too,
// since the first scene's load follows the start in the same frame.
void ColoringSystem::PlayEndlessly(std::string_view clip) {
    const auto& sounds = m_sfxManager->GetSources();
    const bool on = std::any_of(sounds.begin(), sounds.end(), [clip](const Vantor::Audio::CSound* sound) {
        return sound->GetNode().IsActiveSelf() && sound->GetAudioName() == clip;
    });
    if (!on) {
        m_sfxManager->PlaySound(clip, kEndless);
    }
}

void ColoringSystem::SwitchMusic(int index) {
    if (m_isUsingOneBGM) {
        PlayEndlessly(m_bgmMenu);
    } else if (index != kMenuSceneIndex) {
        m_sfxManager->StopAudioByName(m_bgmMenu);
        PlayEndlessly(m_bgmGame);
    } else {
        m_sfxManager->StopAudioByName(m_bgmGame);
        PlayEndlessly(m_bgmMenu);
    }
}

void ColoringSystem::CheckRatePrompt() {
    if (m_coloringPersister == nullptr || !m_coloringPersister->GetIsToStickerScene()) {
        return;
    }
    m_coloringPersister->SetIsToStickerScene(false);
    if (m_rategameManager != nullptr &&
        m_coloringPersister->GetTotalSelectedLevel() >= m_rategameManager->GetShowCounter()) {
        m_rategameManager->Show(false);
        m_coloringPersister->ResetSelectedLevel();
    }
}

bool ColoringSystem::GetIsSoundOn() const {
    return m_sfxManager != nullptr && m_sfxManager->GetVolume() > 0.0f;
}

void ColoringSystem::SetIsSoundOn(bool on) {
    if (m_sfxManager != nullptr) {
        m_sfxManager->SetVolume(on ? 1.0f : 0.0f);
    }
}

bool ColoringSystem::GetIsBGMOn() const {
    return m_sfxManager != nullptr && m_sfxManager->GetBGMVolume() > 0.0f;
}

void ColoringSystem::SetIsBGMOn(bool on) {
    if (m_sfxManager != nullptr) {
        m_sfxManager->SetBGMVolume(on ? 1.0f : 0.0f);
    }
}

} // namespace Mirabeck::Coloring
