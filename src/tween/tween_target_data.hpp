#pragma once

#include <span>
#include <vector>

namespace Vantor::Tween {

// The values a lerper hands to a tween target, and the index of the node that produced them.
class ITweenTargetData {
public:
    const std::vector<float>& GetTargetData() const { return m_targetData; }
    // Copies the values in; the storage keeps its capacity, so running tweens do not allocate.
    void SetTargetData(std::span<const float> values) { m_targetData.assign(values.begin(), values.end()); }
    int GetCurIdx() const { return m_curIdx; }
    void SetCurIdx(int index) { m_curIdx = index; }

private:
    std::vector<float> m_targetData;
    int m_curIdx = 0;
};

// One tag type per animated property, so that a target offers one read/apply pair per property.
class TweenMoveData : public ITweenTargetData {};
class TweenScaleData : public ITweenTargetData {};
class TweenRotationData : public ITweenTargetData {};
class TweenFadeData : public ITweenTargetData {};
class TweenColorData : public ITweenTargetData {};
class TweenNumberData : public ITweenTargetData {};
class TweenAnimData : public ITweenTargetData {};

} // namespace Vantor::Tween
