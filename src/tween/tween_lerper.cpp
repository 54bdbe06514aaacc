/*
 * Steps through the nodes by an index kept in the target. Lerping publishes the current node's
 * values; when that node ends, SetDone publishes its end values and ShouldLoop moves the index,
 * starts another pass or stops. m_delta holds the direction, and a yo-yo turn flips it together
 * with the nodes' ends.
 */
#include "tween/tween_lerper.hpp"

#include "util/math_extensions.hpp"

namespace Vantor::Tween {

TweenLerper::TweenLerper(ITweenTargetData& target, std::vector<TweenLerpData> nodes, LoopData loopData)
    : m_target(target), m_nodes(std::move(nodes)), m_loopData(loopData) {
    Replay();
}

void TweenLerper::Replay() {
    m_curLoop = m_loopData.m_loopCount;
    m_delta = 1;
    m_target.SetCurIdx(0);
    Reset();
}

bool TweenLerper::Lerping(float dt) {
    TweenLerpData& node = m_nodes[m_target.GetCurIdx()];
    if (node.Lerping(dt)) {
        m_target.SetTargetData(node.GetValues());
        return true;
    }
    SetDone();
    return ShouldLoop();
}

void TweenLerper::SetDone() {
    TweenLerpData& node = m_nodes[m_target.GetCurIdx()];
    node.Done();
    m_target.SetTargetData(node.GetValues());
}

bool TweenLerper::ShouldLoop() {
    const int count = static_cast<int>(m_nodes.size());
    const int next = m_target.GetCurIdx() + m_delta;
    m_target.SetCurIdx(next);
    if (next >= 0 && next < count) {
        return true;
    }
    // A yo-yo is back at its start after a pass the other way.
    const bool atRest = m_endAtRest && (m_loopData.m_loopType != Loop::Yoyo || m_delta < 0);
    // A count of 2 gives three passes; a negative count never reaches 0, so only m_endAtRest stops
    // it here.
    if (m_curLoop == 0 || atRest) {
        // next lies one step outside the list, and SetDone needs an index that names a node.
        m_target.SetCurIdx(MathExtensions::Clamp(next, 0, count - 1));
        return false;
    }
    if (m_loopData.m_loopType == Loop::Yoyo) {
        // Point again at the node that just finished: it plays once more, the other way.
        m_target.SetCurIdx(next - m_delta);
        m_delta = -m_delta;
        Swap();
    } else {
        m_target.SetCurIdx(0);
    }
    if (m_curLoop > 0) {
        --m_curLoop;
    }
    Reset();
    return true;
}

void TweenLerper::FastForward() {
    m_target.SetCurIdx(static_cast<int>(m_nodes.size()) - 1);
    SetDone();
}

void TweenLerper::Reset() {
    for (TweenLerpData& node : m_nodes) {
        node.Replay();
    }
}

void TweenLerper::Swap() {
    for (TweenLerpData& node : m_nodes) {
        node.Swap();
    }
}

} // namespace Vantor::Tween
