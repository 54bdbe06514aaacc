/*
 * Runs a group of tweens as one unit and reports when the whole group has finished. Tween
 * callbacks may change the group during an update, so the loop position is a member that Stop() by
 * name corrects.
 */
#include "tween/tween_chunk.hpp"

#include "util/string_ext.hpp"

#include <algorithm>

namespace Vantor::Tween {

TweenChunk::TweenChunk(std::span<const TweenPtr> tweens, const OnCompleteCallback& callback)
    : m_callback(callback) {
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
    for (std::size_t i = 0; i < m_tweens.size();) {
        if (!StringExt::IsEqual(m_tweens[i]->GetTweenId(), tweenId)) {
            ++i;
            continue;
        }
        m_tweens[i]->Stop();
        m_tweens.erase(m_tweens.begin() + static_cast<std::ptrdiff_t>(i));
        // With m_next at 2, erasing index 0 moves the tween waiting at 2 down to 1, and m_next
        // must follow it.
        if (i < m_next) {
            --m_next;
        }
    }
}

bool TweenChunk::UpdateChunk(float dt) {
    bool playing = false;
    // Through a held reference: a tween's own callback may take tweens out of this chunk or drop it.
    for (m_next = 0; m_next < m_tweens.size() && !m_dropped;) {
        const TweenPtr tween = m_tweens[m_next++];
        // UpdateTween() stands left of the || so that short-circuiting cannot skip it.
        playing = tween->UpdateTween(dt) || playing;
    }
    // This is read after tween callbacks have run, so whoever drops the chunk must keep it alive
    // until the update returns.
    if (m_dropped) {
        return false;
    }
    // An empty chunk gets here on its first update.
    if (!playing && m_callback) {
        m_callback();
    }
    return playing;
}

} // namespace Vantor::Tween
