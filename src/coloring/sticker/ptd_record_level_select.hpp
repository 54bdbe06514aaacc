#pragma once

#include "pretend/core/objects/ptd_component_active.hpp"

#include <string_view>

namespace Vantor::Pretend {
class RatePersister;
}

namespace Mirabeck::Coloring {

class ColoringPersister;

// Counts the picture among those taken to the sticker scene, towards the rate prompt, until the player
// has finished with the prompt.
class PtdRecordLevelSelect final : public Vantor::Pretend::PtdComponentActive {
public:
    std::string_view TypeName() const override { return "PtdRecordLevelSelect"; }

    void InitActive(Vantor::Core::ISceneStarter& sceneStarter,
                    Vantor::Pretend::IGameController& gameController) override;

private:
    ColoringPersister* m_persister = nullptr;
    Vantor::Pretend::RatePersister* m_ratePersister = nullptr;
};

} // namespace Mirabeck::Coloring
