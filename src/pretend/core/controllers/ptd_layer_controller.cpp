/*
 * Moves free objects into the layer group once they are at rest and keeps the layerables ordered
 * by pivot. A report only queues the owner; UpdateController later handles the queued owners that
 * are no longer in action and sorts once for all that joined. OnStartGame does the same for the
 * retained layerables without the queue.
 */
#include "pretend/core/controllers/ptd_layer_controller.hpp"

#include "pretend/core/ground/i_layerable.hpp"
#include "pretend/core/objects/ptd_object.hpp"

#include <algorithm>

namespace Vantor::Pretend {
namespace {

PtdObject* OwnerOf(const ILayerable* layerable) {
    const auto* comp = dynamic_cast<const IComponent*>(layerable);
    return comp != nullptr ? comp->GetOwner() : nullptr;
}

} // namespace

void PtdLayerController::RetainComponent(IComponent& comp) {
    if (auto* layerable = dynamic_cast<ILayerable*>(&comp)) {
        m_layerables.push_back(layerable);
    }
}

void PtdLayerController::OnStartGame() {
    for (ILayerable* layerable : m_layerables) {
        if (PtdObject* owner = OwnerOf(layerable)) {
            JoinLayerGroup(*owner);
        }
    }
    SortExisting();
}

void PtdLayerController::OnProcessedComponent(IComponent& comp) {
    PtdObject* owner = comp.GetOwner();
    if (owner != nullptr &&
        std::find(m_processedObjects.begin(), m_processedObjects.end(), owner) == m_processedObjects.end()) {
        m_processedObjects.push_back(owner);
    }
}

void PtdLayerController::UpdateController(float dt) {
    (void)dt;
    bool joined = false;
    std::erase_if(m_processedObjects, [this, &joined](PtdObject* owner) {
        if (owner->GetIsInAction()) {
            return false;
        }
        // JoinLayerGroup stands left of the || so that it runs for each object; the other way
        // round, the first success would skip the rest.
        joined = JoinLayerGroup(*owner) || joined;
        return true;
    });
    if (joined) {
        SortExisting();
    }
}

bool PtdLayerController::JoinLayerGroup(PtdObject& obj) const {
    if (obj.GetParent() != nullptr || obj.GetComponentSystem().GetComponent<ILayerable>() == nullptr) {
        return false;
    }
    // Without a group nothing is attached, yet the object still counts as joined and the order is
    // renewed.
    if (m_layerGroup != nullptr) {
        obj.TryAttachTo(nullptr, m_layerGroup, false);
    }
    return true;
}

void PtdLayerController::SortExisting() {
    // Pivots 10, 30, 20 are sorted to 10, 20, 30 and then walked backwards, so SortLayer runs for
    // 30, 20, 10 and the lowest comes last. Equal pivots keep their order from one sort to the
    // next.
    std::stable_sort(m_layerables.begin(), m_layerables.end(),
                     [](const ILayerable* a, const ILayerable* b) { return a->GetPivot() < b->GetPivot(); });
    for (auto it = m_layerables.rbegin(); it != m_layerables.rend(); ++it) {
        if (const PtdObject* owner = OwnerOf(*it); owner != nullptr && owner->GetParent() == nullptr) {
            (*it)->SortLayer();
        }
    }
}

} // namespace Vantor::Pretend
