/*
 * Keeps the chunks in the order they were added and advances them by the frame time.
 * UpdateContainer and DropAll hold their own shared pointer to the chunk at work and erase it by
 * identity, not by position, because the list may change meanwhile.
 */
#include "tween/tween_player.hpp"

#include <algorithm>

namespace Vantor::Tween {

void TweenPlayer::Add(TweenChunk chunk) {
    auto added = std::make_shared<TweenChunk>(std::move(chunk));
    added->Start();
    m_chunks.push_back(std::move(added));
}

template <class Finish> void TweenPlayer::DropAll(Finish finish) {
    // Takes the front again on each turn instead of iterating, so a chunk added while another is
    // finishing is dropped too.
    while (!m_chunks.empty()) {
        const std::shared_ptr<TweenChunk> first = m_chunks.front();
        first->Drop();
        finish(*first);
        std::erase(m_chunks, first);
    }
}

void TweenPlayer::Clear() {
    for (const auto& chunk : m_chunks) {
        chunk->Drop();
    }
    m_chunks.clear();
}

void TweenPlayer::FastForward() {
    DropAll([](TweenChunk& chunk) { chunk.FastForward(); });
}

void TweenPlayer::Stop() {
    DropAll([](TweenChunk& chunk) { chunk.Stop(); });
}

void TweenPlayer::Remove(std::string_view tweenId) {
    for (const auto& chunk : m_chunks) {
        chunk->Stop(tweenId);
    }
}

bool TweenPlayer::UpdateContainer(float dt) {
    std::size_t i = 0;
    while (i < m_chunks.size()) {
        const std::shared_ptr<TweenChunk> chunk = m_chunks[i];
        if (chunk->UpdateChunk(dt)) {
            // An unfinished chunk holds back those behind it. A finished one is erased without
            // raising i, so its successor gets the same dt in this call.
            if (m_type == TweenerType::StepByStep) {
                break;
            }
            ++i;
            continue;
        }
        // Callbacks may have added, removed or cleared chunks: drop this one wherever it is now.
        std::erase(m_chunks, chunk);
    }
    return !m_chunks.empty();
}

} // namespace Vantor::Tween
