#pragma once

#include "platform/core/rect_transform.hpp"
#include "platform/scene/routine.hpp"
#include "pretend/core/events/receiver_evs.hpp"
#include "pretend/core/objects/ptd_component_active.hpp"

#include <string>
#include <string_view>
#include <vector>

namespace Vantor::Pretend {

// Takes a picture of the screen, or of the part the area covers (the scene, without the bars beside it on
// a screen of another shape), as the child sees it at the end of the frame, when an event asks.
// One picture at a time: a request while one is pending is dropped, so a child tapping away does not
// write copies and stall the frames.
class PtdScreenCapture final : public PtdComponentActive {
public:
    std::string_view TypeName() const override { return "PtdScreenCapture"; }
    void VisitFields(platform::FieldVisitor& v) override;

    bool OnActiveEvent(const BaseSenderEv& ev, EventScope scope) override;
    void Capture();
    bool IsCapturing() const;

private:
    std::vector<ScreenCaptureEv> m_captureEvs;
    // file name will start with this prefix
    std::string m_fileName;
    platform::RectTransform* m_area = nullptr;

    platform::RoutineHandle m_pending;
};

} // namespace Vantor::Pretend
