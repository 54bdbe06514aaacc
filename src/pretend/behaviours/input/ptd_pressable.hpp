#pragma once

#include "core/timer.hpp"
#include "pretend/core/events/base_sender_ev.hpp"
#include "pretend/core/objects/ptd_component_active.hpp"
#include "pretend/core/objects/resizeable_image.hpp"

#include <optional>

namespace Vantor::Pretend {

// Reports a press on the owner starting, ending, and each time it has been held for the duration. An
// additive press adds the time of all presses together and reports once in the scene's life. The time is
// counted also while inactive; only the reports wait for the flag.
class PtdPressable final : public PtdComponentActive {
public:
    std::string_view TypeName() const override { return "PtdPressable"; }
    void VisitFields(platform::FieldVisitor& v) override;
    void InitActive(Core::ISceneStarter& sceneStarter, IGameController& gameController) override;

    void OnStartPress();
    void OnPress(float dt);
    void OnReleasePress(float dt);

private:
    float m_duration = 0.0f;
    bool m_hasStartPressEv = false;
    BaseSenderEv m_startPressEv;
    bool m_hasReleaseEv = false;
    BaseSenderEv m_releaseEv;
    bool m_hasExceedEv = false;
    BaseSenderEv m_exceedDurationEv;
    ResizeableImage m_tapArea;
    bool m_isAdditive = false;

    // None once an additive press has reported.
    std::optional<Chrono::Timer> m_timer;
};

} // namespace Vantor::Pretend
