/*
 * Attaches parentless layerable objects to the layer group and asks the layerables to sort
 * themselves in pivot order. A report only queues an owner; the per-frame update joins it once it
 * is no longer busy and sorts once for the whole batch. Loading joins the owners already present
 * without sorting, and starting the game does the first sort.
 */
#include "pretend/core/controllers/ptd_layer_controller.hpp"

#include "pretend/core/ground/i_layerable.hpp"
#include "pretend/core/objects/ptd_object.hpp"

namespace Vantor::Pretend {
namespace {

PtdObject* OwnerOf(const ILayerable* layerable) {
    const auto* comp = dynamic_cast<const IComponent*>(layerable);
    return comp != nullptr ? comp->GetOwner() : nullptr;
}

} // namespace

void PtdLayerController::RetainComponent(IComponent& comp) {
    if (auto* layerable = dynamic_cast<ILayerable*>(&comp)) {
        m_layerables.Add(layerable);
    }
}

void PtdLayerController::ForgetComponent(IComponent& comp) {
    m_layerables.Forget(comp);
}

void PtdLayerController::ForgetObject(PtdObject& obj) {
    m_processedObjects.Forget(&obj);
}

void PtdLayerController::OnLoadGame() {
    m_layerables.ForEach([this](const ILayerable& layerable) {
        if (PtdObject* owner = OwnerOf(&layerable)) {
            JoinLayerGroup(*owner);
        }
    });
}

void PtdLayerController::OnStartGame() {
    SortExisting();
}

void PtdLayerController::OnProcessedComponent(IComponent& comp) {
    m_processedObjects.Add(comp.GetOwner());
}

void PtdLayerController::UpdateController(float dt) {
    (void)dt;
    bool joined = false;
    m_processedObjects.ForEach([this, &joined](PtdObject& owner) {
        if (owner.GetIsInAction()) {
            return;
        }
        // The join stands left of the || so that it still runs after an earlier owner has set the
        // flag.
        joined = JoinLayerGroup(owner) || joined;
        m_processedObjects.Forget(&owner);
    });
    if (joined) {
        SortExisting();
    }
}

bool PtdLayerController::JoinLayerGroup(PtdObject& obj) const {
    if (obj.GetParent() != nullptr || obj.GetComponentSystem().GetComponent<ILayerable>() == nullptr) {
        return false;
    }
    // Without a group the object stays where it is, but the true result still asks for a sort.
    if (m_layerGroup != nullptr) {
        obj.TryAttachTo(nullptr, m_layerGroup, false);
    }
    return true;
}

void PtdLayerController::SortExisting() {
    // Pivots 30, 10, 20 become 10, 20, 30, and the reverse walk below calls SortLayer for 30, 20,
    // 10, so the lowest pivot is handled last.
    m_layerables.Sort([](const ILayerable* a, const ILayerable* b) { return a->GetPivot() < b->GetPivot(); });
    const std::vector<ILayerable*> nearestLast = m_layerables.Live();
    for (auto it = nearestLast.rbegin(); it != nearestLast.rend(); ++it) {
        if (const PtdObject* owner = OwnerOf(*it); owner != nullptr && owner->GetParent() == nullptr) {
            (*it)->SortLayer();
        }
    }
}

} // namespace Vantor::Pretend
