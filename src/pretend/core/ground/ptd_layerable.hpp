#pragma once

#include "pretend/core/ground/i_layerable.hpp"
#include "pretend/core/objects/ptd_component_base.hpp"

namespace Vantor::Pretend {

// An object drawn in front of or behind the other free objects by how low it stands.
class PtdLayerable final : public PtdComponentBase, public ILayerable {
public:
    std::string_view TypeName() const override { return "PtdLayerable"; }
    void VisitFields(platform::FieldVisitor& v) override;

    void InitComponent(Core::ISceneStarter& sceneStarter, IGameController& gameController) override;

    platform::RectTransform* GetLayerArea() const override { return m_layerArea; }
    // The owner's anchored y minus half the layer area's height.
    float GetPivot() const override;
    void SortLayer() override;

private:
    platform::RectTransform* m_layerableArea = nullptr;
    platform::RectTransform* m_layerArea = nullptr;
};

} // namespace Vantor::Pretend
