/*
 * Gives the owner a depth key from its height on the canvas and can bring its node to the front of
 * its siblings.
 */
#include "pretend/core/ground/ptd_layerable.hpp"

#include "platform/core/node.hpp"
#include "platform/core/rect_transform.hpp"
#include "pretend/core/objects/ptd_object.hpp"
#include "util/rect_transform_extensions.hpp"

namespace Vantor::Pretend {

void PtdLayerable::VisitFields(platform::FieldVisitor& v) {
    platform::Field(v, "m_layerableArea", m_layerableArea);
}

void PtdLayerable::InitComponent(Core::ISceneStarter&, IGameController&) {
    m_layerArea = m_layerableArea;
}

// With y at 20 and an area 100 high the key is -30; without an area it is y itself.
float PtdLayerable::GetPivot() const {
    const float halfHeight =
        m_layerArea != nullptr ? RectTransformExtensions::Height(*m_layerArea) / 2.0f : 0.0f;
    return RectTransformExtensions::Y(GetOwner()->GetRootTransform()) - halfHeight;
}

void PtdLayerable::SortLayer() {
    GetOwner()->GetNode().SetAsLastSibling();
}

} // namespace Vantor::Pretend
