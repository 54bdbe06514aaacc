#pragma once

#include "pretend/core/events/base_sender_ev.hpp"
#include "pretend/core/objects/ptd_component_active.hpp"

#include <string_view>

namespace Mirabeck::Coloring {

class ColoringPersister;

// Notices the first time a picture reaches the sticker scene: marks it in the progress and sends an event
// the scene can celebrate with. Objects later in the scene's order than this one do not hear it yet.
class PtdDoneLevelCheck final : public Vantor::Pretend::PtdComponentActive {
public:
    std::string_view TypeName() const override { return "PtdDoneLevelCheck"; }
    void VisitFields(platform::FieldVisitor& v) override;

    void InitActive(Vantor::Core::ISceneStarter& sceneStarter,
                    Vantor::Pretend::IGameController& gameController) override;

private:
    Vantor::Pretend::BaseSenderEv m_isOnFirstTime;
    ColoringPersister* m_persister = nullptr;
};

} // namespace Mirabeck::Coloring
