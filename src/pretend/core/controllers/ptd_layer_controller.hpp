#pragma once

#include "pretend/core/ground/i_layerable.hpp"
#include "pretend/core/objects/held_list.hpp"
#include "pretend/core/scene/i_component_controller.hpp"

#include <vector>

namespace platform {
class RectTransform;
}

namespace Vantor::Pretend {

// The interaction controller that keeps the children of the layer group in depth order: free objects
// that come to rest join the group, and the lowest stands in front.
class PtdLayerController final : public IComponentController {
public:
    explicit PtdLayerController(platform::RectTransform* layerGroup) : m_layerGroup(layerGroup) {}

    platform::RectTransform* GetLayerGroup() const { return m_layerGroup; }

    void RetainComponent(IComponent& comp) override;
    // A free object's saved position is in the layer group, so it joins the group before anything that
    // starts measures it where the scene file left it.
    void OnLoadGame() override;
    void OnStartGame() override;
    // Every object reported is kept until it is handled: several may settle in one frame.
    void OnProcessedComponent(IComponent& comp) override;
    // Handles the reported objects that are no longer busy.
    void UpdateController(float dt) override;
    void ForgetComponent(IComponent& comp) override;
    void ForgetObject(PtdObject& obj) override;

    std::vector<ILayerable*> GetLayerables() const { return m_layerables.Live(); }

private:
    // Free layerable objects join the layer group, keeping their local position. True when it is one.
    bool JoinLayerGroup(PtdObject& obj) const;
    void SortExisting();

    platform::RectTransform* m_layerGroup;
    HeldList<ILayerable> m_layerables;
    HeldList<PtdObject> m_processedObjects;
};

} // namespace Vantor::Pretend
