#include "tween/tween_chunk.hpp"

#include "util/string_ext.hpp"

#include <algorithm>

namespace Vantor::Tween {

TweenChunk::TweenChunk(std::span<const TweenPtr> tweens, OnCompleteCallback callback)
    : m_callback(std::move(callback)) {
    m_tweens.reserve(tweens.size());
    for (const TweenPtr& tween : tweens) {
        if (tween != nullptr && std::find(m_tweens.begin(), m_tweens.end(), tween) == m_tweens.end()) {
            m_tweens.push_back(tween);
        }
    }
}

void TweenChunk::Start() {
    for (const TweenPtr& tween : m_tweens) {
        tween->Play();
    }
}

void TweenChunk::FastForward() {
    for (const TweenPtr& tween : m_tweens) {
        tween->FastForward();
    }
}

void TweenChunk::Stop() {
    for (const TweenPtr& tween : m_tweens) {
        tween->Stop();
    }
}

void TweenChunk::Stop(std::string_view tweenId) {
    std::erase_if(m_tweens, [tweenId](const TweenPtr& tween) {
        if (!StringExt::IsEqual(tween->GetTweenId(), tweenId)) {
            return false;
        }
        tween->Stop();
        return true;
    });
}

bool TweenChunk::UpdateChunk(float dt) {
    bool playing = false;
    // By index and through a held reference: a tween's own callback may take tweens out of this chunk.
    for (std::size_t i = 0; i < m_tweens.size(); ++i) {
        const TweenPtr tween = m_tweens[i];
        playing = tween->UpdateTween(dt) || playing;
    }
    if (!playing && m_callback) {
        m_callback();
    }
    return playing;
}

} // namespace Vantor::Tween
