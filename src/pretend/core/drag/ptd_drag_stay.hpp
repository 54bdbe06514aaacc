#pragma once

#include "pretend/core/drag/ptd_draggable.hpp"

#include <string>

namespace Vantor::Pretend {

// A draggable that plays a tween of a target object while it is dragged over it, a limited number of
// times, counting the starts.
class PtdDragStay final : public PtdDraggable {
public:
    std::string_view TypeName() const override { return "PtdDragStay"; }
    void VisitFields(platform::FieldVisitor& v) override;

    // Only a drag this component accepted moves the object or counts.
    void OnSwiping(UI::SwipeEventData ev) override;
    void ForgetObject(PtdObject& obj) override;

    int GetCounter() const { return m_counter; }

private:
    PtdObject* m_target = nullptr;
    std::string m_onCollidingTweenId;
    int m_maxCount = 0;
    bool m_hasExceedMaxEv = false;
    BaseSenderEv m_onExceedMaxEv;
    bool m_hasCounterEv = false;
    BaseSenderEv m_onIncrementedEv;
    int m_counter = 0;
};

} // namespace Vantor::Pretend
