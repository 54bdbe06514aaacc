/*
 * Turns matching scene events into screenshots. OnActiveEvent compares an event with the
 * configured ones and calls Capture, which starts a camera routine on this component and keeps its
 * handle in m_pending. IsCapturing asks the runtime about that handle, which is how a second
 * request is held back.
 */
#include "capture/ptd_screen_capture.hpp"

#include "capture/c_android_camera.hpp"
#include "platform/core/fields.hpp"
#include "platform/scene/runtime.hpp"

#include <algorithm>
#include <optional>

namespace Vantor::Pretend {

void PtdScreenCapture::VisitFields(platform::FieldVisitor& v) {
    PtdComponentActive::VisitFields(v);
    platform::Field(v, "m_captureEvs", m_captureEvs);
    platform::Field(v, "m_fileName", m_fileName);
    platform::Field(v, "m_area", m_area);
}

// True means an entry matched, even if Capture then drops the request; an empty m_captureEvs
// matches nothing.
bool PtdScreenCapture::OnActiveEvent(const BaseSenderEv& ev, EventScope scope) {
    if (std::none_of(m_captureEvs.begin(), m_captureEvs.end(),
                     [&](const ScreenCaptureEv& r) { return r.Matches(ev, scope); })) {
        return false;
    }
    Capture();
    return true;
}

void PtdScreenCapture::Capture() {
    platform::Runtime* runtime = GetRuntime();
    if (runtime == nullptr || IsCapturing()) {
        return;
    }
    // The bounds are read at the request, not at the end of the frame.
    std::optional<platform::Rect> area;
    if (m_area != nullptr) {
        area = m_area->GetWorldBounds();
    }
    // The camera may die with this call because its routine works on copies of the prefix and the
    // area.
    Native::CAndroidCamera camera(m_fileName, area);
    m_pending = runtime->StartRoutine(*this, camera.CaptureScreen(*runtime));
}

bool PtdScreenCapture::IsCapturing() const {
    const platform::Runtime* runtime = GetRuntime();
    return runtime != nullptr && m_pending && runtime->IsRoutineRunning(m_pending);
}

} // namespace Vantor::Pretend
