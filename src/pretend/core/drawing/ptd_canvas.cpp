/*
 * Draws with a fixed pool of images, so nothing is created while drawing. Init fills the pool from
 * one reference image and hides every dot; Draw then places them in order, with m_curIdx as the
 * cursor.
 */
#include "pretend/core/drawing/ptd_canvas.hpp"

#include "platform/core/node.hpp"
#include "platform/scene/runtime.hpp"
#include "util/rect_transform_extensions.hpp"

#include <algorithm>

namespace Vantor::Pretend {

void PtdCanvas::VisitFields(platform::FieldVisitor& v) {
    platform::Field(v, "m_canvasArea", m_canvasArea);
    platform::Field(v, "m_reference", m_reference);
    platform::Field(v, "m_size", m_size);
    platform::Field(v, "m_maxCapacity", m_maxCapacity);
    platform::Field(v, "m_isRecycleable", m_isRecycleable);
}

void PtdCanvas::InitComponent(Core::ISceneStarter& sceneStarter, IGameController& gameController) {
    PtdComponentBase::InitComponent(sceneStarter, gameController);
    m_renderers.clear();
    if (m_reference == nullptr || m_canvasArea == nullptr) {
        return;
    }
    platform::Node& reference = m_reference->GetNode();
    for (int i = 0; i < m_maxCapacity; ++i) {
        // The reference itself is the first dot, so a capacity of 4 makes three clones. It has
        // moved under the canvas area by the second turn, so the clones are made there too.
        platform::Node& dot =
            i == 0 ? reference : GetRuntime()->Instantiate(reference, reference.GetParent());
        dot.SetName(reference.GetName());
        dot.GetRectTransform().SetAnchoredPosition({0.0f, 0.0f});
        dot.SetParent(&m_canvasArea->GetNode(), true);
        dot.SetActive(false);
        m_renderers.push_back(dot.GetComponent<platform::Image>());
    }
}

bool PtdCanvas::CanDraw(platform::Vector2 pos) const {
    // Only practically equal positions are refused, so dots may overlap. With no dots every
    // position passes.
    return std::none_of(m_renderers.begin(), m_renderers.end(), [pos](const platform::Image* dot) {
        const platform::Vector2 at = dot->GetRectTransform().GetPosition();
        return platform::Approximately(at.x, pos.x) && platform::Approximately(at.y, pos.y);
    });
}

void PtdCanvas::Draw(platform::Vector2 pos, platform::Color color) {
    // Without dots there is nothing to place.
    if (m_renderers.empty() || !CanDraw(pos)) {
        return;
    }
    // The cursor stands one past the end after a full round. With 3 dots, the fourth draw takes
    // index 0 when recyclable; otherwise it takes index 2, as does every later draw.
    if (m_curIdx >= m_renderers.size()) {
        m_curIdx = m_isRecycleable ? 0 : m_renderers.size() - 1;
    }
    platform::Image& dot = *m_renderers[m_curIdx];
    dot.GetRectTransform().SetPosition(pos);
    RectTransformExtensions::SetSize(dot.GetRectTransform(), m_size);
    dot.SetColor(color);
    dot.GetNode().SetActive(true);
    ++m_curIdx;
}

} // namespace Vantor::Pretend
