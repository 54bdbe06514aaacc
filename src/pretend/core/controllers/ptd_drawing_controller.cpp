/*
 * Draws on canvases with the object being dragged. BeginInteraction remembers its pen,
 * UpdateController asks for a dot on canvases the pen's area overlaps, and ProcessInteraction
 * drops the pen and ends the strokes. The three share m_drawer, and while it is null nothing is
 * drawn.
 */
#include "pretend/core/controllers/ptd_drawing_controller.hpp"

#include "platform/core/rect_transform.hpp"
#include "pretend/core/drawing/ptd_canvas.hpp"
#include "pretend/core/drawing/ptd_drawer.hpp"
#include "pretend/core/objects/ptd_object.hpp"
#include "util/rect_ext.hpp"
#include "util/rect_transform_extensions.hpp"

namespace Vantor::Pretend {

void PtdDrawingController::BeginInteraction(PtdObject& obj) {
    // An object without a PtdDrawer gives null here, which also replaces a pen left from an
    // earlier drag.
    m_drawer = obj.GetComponentSystem().GetComponent<PtdDrawer>();
}

void PtdDrawingController::ProcessInteraction(PtdObject& obj) {
    (void)obj;
    m_drawer = nullptr;
    m_canvases.ForEach([](PtdCanvas& canvas) { canvas.EndStroke(); });
}

void PtdDrawingController::RetainComponent(IComponent& comp) {
    if (auto* canvas = dynamic_cast<PtdCanvas*>(&comp)) {
        m_canvases.Add(canvas);
    }
}

void PtdDrawingController::UpdateController(float dt) {
    (void)dt;
    if (m_drawer == nullptr || m_drawer->IsLeaving() || m_drawer->GetDrawArea() == nullptr) {
        return;
    }
    const platform::RectTransform& tip = *m_drawer->GetDrawArea();
    const platform::Rect tipRect = RectTransformExtensions::RectWorldPos(tip);
    m_canvases.ForEach([this, &tip, &tipRect](PtdCanvas& canvas) {
        // Both rects are world rects, so they compare directly. The whole tip rect is tested, but
        // the dot goes to the tip's position.
        if (canvas.GetCanvasArea() != nullptr &&
            RectExt::Intersects(RectTransformExtensions::RectWorldPos(*canvas.GetCanvasArea()), tipRect)) {
            canvas.Draw(tip.GetPosition(), m_drawer->GetColor());
        }
    });
}

void PtdDrawingController::ForgetComponent(IComponent& comp) {
    m_canvases.Forget(comp);
    // The pen can be destroyed in mid-drag; clearing the pointer keeps UpdateController from using
    // it afterwards.
    if (m_drawer == &comp) {
        m_drawer = nullptr;
    }
}

} // namespace Vantor::Pretend
