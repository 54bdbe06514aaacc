#pragma once

#include "tween/i_tween.hpp"
#include "tween/on_complete_callback.hpp"

#include <cstddef>
#include <memory>
#include <span>
#include <string_view>
#include <vector>

namespace Vantor::Tween {

using TweenPtr = std::shared_ptr<ITween>;

// Tweens started together; finished when none of them plays any more.
class TweenChunk {
public:
    // Keeps its own list of the tweens, each at most once, in the order given.
    explicit TweenChunk(std::span<const TweenPtr> tweens, const OnCompleteCallback& callback = {});

    void Start();
    void FastForward();
    void Stop();
    // Stops every tween of that name (ignoring letter case) and takes it out of the chunk.
    void Stop(std::string_view tweenId);
    // Advances every tween, also after one has reported it still plays; calls the callback when none does.
    bool UpdateChunk(float dt);
    // Taken out of its player: an update under way advances no further tween and calls nothing back.
    void Drop() { m_dropped = true; }

    const std::vector<TweenPtr>& GetTweens() const { return m_tweens; }

private:
    std::vector<TweenPtr> m_tweens;
    OnCompleteCallback m_callback;
    // The next tween an update under way advances; taking tweens out before it moves it back, so a
    // completion callback that stops tweens of this chunk makes no other tween miss its update.
    std::size_t m_next = 0;
    bool m_dropped = false;
};

} // namespace Vantor::Tween
