#pragma once

#include "core/timer.hpp"
#include "platform/core/math.hpp"
#include "pretend/behaviours/logic/i_puzzle_solve_condition.hpp"
#include "pretend/core/events/sender_evs.hpp"
#include "pretend/core/objects/ptd_component_active.hpp"
#include "pretend/core/objects/resizeable_image.hpp"

#include <optional>
#include <vector>

namespace Vantor::Audio {
class SfxManager;
}

namespace Vantor::Pretend {

// Each tap on the owner sends the next report of a cycle with its sounds, optionally refusing taps for a
// while after each one. The position in the cycle is saved, and a puzzle counts it as solved at one place.
class PtdTappable final : public PtdComponentActive,
                          public IUpdateableComponent,
                          public IPuzzleSolveCondition {
public:
    std::string_view TypeName() const override { return "PtdTappable"; }
    void VisitFields(platform::FieldVisitor& v) override;
    void InitActive(Core::ISceneStarter& sceneStarter, IGameController& gameController) override;
    void OnLoaded() override;
    void UpdateComponent(float dt) override;
    bool HasSolved() const override { return m_isPuzzleable && m_idx == m_puzzleableIdx; }

    void OnTap(platform::Vector2 pos);

private:
    std::vector<TapSenderEv> m_tapData;
    int m_startIdx = 0;
    bool m_isPuzzleable = false;
    int m_puzzleableIdx = 0;
    bool m_hasNextTapDelay = false;
    float m_delayTapTime = 0.0f;
    ResizeableImage m_tapArea;

    int m_idx = 0;
    Audio::SfxManager* m_sfxManager = nullptr;
    std::optional<Chrono::Timer> m_tapDelayTimer;
    platform::SaveKey m_tapKey{*this, "tap_idx", "<id>", "the index in `m_tapData` of the report sent last"};
};

} // namespace Vantor::Pretend
