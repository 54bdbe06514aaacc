#include "audio/bgm_manager.hpp"

#include "audio/c_sound.hpp"
#include "platform/core/node.hpp"

namespace Vantor::Audio {

namespace {

// A track that replaces a playing one waits for it to fade out at this rate.
constexpr float kSwitchFadeSpeed = 1.0f;

} // namespace

void BgmManager::VisitFields(platform::FieldVisitor& v) {
    platform::Field(v, "m_sourceSound", m_sourceSound);
    platform::Field(v, "m_bgms", m_bgms);
    platform::Field(v, "m_path", m_path);
}

void BgmManager::InitAudioManager() {
    m_audioClips.Load(*GetRuntime(), m_path);
}

void BgmManager::OnChangeScene(int level) {
    // A scene outside the build list (index -1) has no playlist either.
    if (level < 0 || level >= static_cast<int>(m_bgms.size()) || level == m_bgmIndex) {
        return;
    }
    m_isMute = false;
    m_bgmIndex = level;
    m_bgmCount = 0;
    const std::vector<BgmLevelData>& playlist = m_bgms[static_cast<std::size_t>(level)].m_bgmLevels;
    if (!playlist.empty() && m_sourceSound != nullptr) {
        // A source that freed itself (after its last play or a stop) would otherwise be taken for one that
        // has finished the first track, and the next update would skip to the second.
        m_sourceSound->GetNode().SetActive(true);
        Play(playlist.front());
    }
}

const std::vector<BgmLevelData>* BgmManager::ActivePlaylist() const {
    if (m_bgmIndex < 0 || m_bgmIndex >= static_cast<int>(m_bgms.size())) {
        return nullptr;
    }
    return &m_bgms[static_cast<std::size_t>(m_bgmIndex)].m_bgmLevels;
}

void BgmManager::UpdateAudio(float dt) {
    const std::vector<BgmLevelData>* playlist = ActivePlaylist();
    if (playlist == nullptr || m_sourceSound == nullptr) {
        return;
    }
    if (m_sourceSound->GetNode().IsActiveSelf() || m_isMute) {
        m_sourceSound->UpdateSound(dt);
        return;
    }
    if (m_pending) {
        m_sourceSound->GetNode().SetActive(true);
        StartPending();
        return;
    }
    // The source freed itself after its last play: on to the next track, if the playlist has any.
    if (playlist->empty()) {
        return;
    }
    m_bgmCount = (m_bgmCount + 1) % static_cast<int>(playlist->size());
    m_sourceSound->GetNode().SetActive(true);
    Play((*playlist)[static_cast<std::size_t>(m_bgmCount)]);
}

void BgmManager::Play(const BgmLevelData& bgmData) {
    if (m_sourceSound == nullptr || m_audioClips.Find(bgmData.m_name) == nullptr) {
        return;
    }
    if (m_sourceSound->IsPlaying() && m_sourceSound->GetVolume() > 0.0f) {
        m_pending = bgmData;
        m_sourceSound->StopFadeSound(kSwitchFadeSpeed, [this] { StartPending(); });
    } else {
        Start(bgmData);
    }
}

void BgmManager::StartPending() {
    const BgmLevelData next = *m_pending;
    // The fade left the source silent, and a play without fade-in keeps the volume it finds.
    m_sourceSound->SetVolume(m_sourceSound->GetMaxVolume());
    Start(next);
}

void BgmManager::Start(const BgmLevelData& bgmData) {
    m_pending.reset();
    m_sourceSound->PlaySound(*m_audioClips.Find(bgmData.m_name), bgmData.m_loopCount, bgmData.m_isFadeOnStart,
                             0.0f, bgmData.m_fadeSpeed);
}

void BgmManager::Fade(AudioFadeType fadeType, float fadeSpeed) {
    if (m_sourceSound != nullptr) {
        m_sourceSound->FadeSound(fadeType, fadeSpeed);
    }
}

void BgmManager::Stop() {
    m_isMute = true;
    m_pending.reset();
    if (m_sourceSound != nullptr) {
        m_sourceSound->ResetSound();
    }
}

float BgmManager::GetVolume() const {
    return m_sourceSound != nullptr ? m_sourceSound->GetVolume() : 0.0f;
}

void BgmManager::SetVolume(float volume) {
    if (m_sourceSound != nullptr) {
        m_sourceSound->SetVolume(volume);
    }
}

} // namespace Vantor::Audio
