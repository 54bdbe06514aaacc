#pragma once

#include "tween/tween_data.hpp"
#include "tween/tween_lerp_data.hpp"
#include "tween/tween_target_data.hpp"

#include <vector>

namespace Vantor::Tween {

// Plays a sequence of nodes in order into a value holder, looping by restarting or turning (yo-yo).
class TweenLerper {
public:
    TweenLerper(ITweenTargetData& target, std::vector<TweenLerpData> nodes, LoopData loopData);

    void Replay();
    // Advances the current node; false once the last pass has finished.
    bool Lerping(float dt);
    // Finishes the current node and delivers its end values exactly.
    void SetDone();
    // Moves on to the next node, turning or restarting at an end while passes remain.
    bool ShouldLoop();
    // The last node's end values, at once.
    void FastForward();
    // Replays every node in index order.
    void Reset();
    // Exchanges start and end of every node.
    void Swap();
    void SetEndAtRest(bool rest) { m_endAtRest = rest; }

private:
    ITweenTargetData& m_target;
    std::vector<TweenLerpData> m_nodes;
    LoopData m_loopData;
    int m_curLoop = 0;
    int m_delta = 1;
    bool m_endAtRest = false;
};

} // namespace Vantor::Tween
