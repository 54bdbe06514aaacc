#pragma once

#include "platform/core/fields.hpp"
#include "tween/tween_chunk.hpp"

#include <array>
#include <memory>
#include <string_view>
#include <vector>

namespace Vantor::Tween {

enum class TweenerType : int {
    Simultaneous = 0, // every chunk advances every frame
    StepByStep = 1,   // only the first chunk advances; the next takes over when it finishes
};

// Advances chunks of tweens, all together or one after the other, and drops each in the update that finds
// it finished.
class TweenPlayer {
public:
    explicit TweenPlayer(TweenerType type) : m_type(type) {}

    int GetCount() const { return static_cast<int>(m_chunks.size()); }
    // Starts the chunk's tweens now, whatever the type, and appends the chunk.
    void Add(TweenChunk chunk);
    // Finish or stop every chunk and drop it, without calling chunk callbacks.
    void FastForward();
    void Stop();
    // Stops and takes out every running tween of that name; the chunks stay.
    void Remove(std::string_view tweenId);
    // Drops the chunks, leaving their tweens as they are.
    void Clear();
    // True while chunks remain. A chunk that finishes is dropped and the next one is advanced in the same
    // call; chunks added by callbacks during the call are advanced too (in Simultaneous mode).
    bool UpdateContainer(float dt);

private:
    template <class Finish> void DropAll(Finish finish);

    // Shared, so that a chunk being advanced outlives a callback that stops or clears the player.
    std::vector<std::shared_ptr<TweenChunk>> m_chunks;
    TweenerType m_type;
};

} // namespace Vantor::Tween

template <> struct platform::EnumNames<Vantor::Tween::TweenerType> {
    static constexpr std::array<std::string_view, 2> names{"Simultaneous", "StepByStep"};
};
