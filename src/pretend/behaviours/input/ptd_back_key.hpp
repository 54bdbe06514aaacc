#pragma once

#include "audio/sfx_data.hpp"
#include "pretend/core/events/base_sender_ev.hpp"
#include "pretend/core/objects/ptd_component_active.hpp"

#include <vector>

namespace Vantor::Audio {
class SfxManager;
}

namespace Vantor::Pretend {

// Escape, which a phone's back key also gives, as a tap on its object: it sends the report with its
// sounds, unless a pop-up of the rate system is open and takes the key.
class PtdBackKey final : public PtdComponentActive, public IUpdateableComponent {
public:
    std::string_view TypeName() const override { return "PtdBackKey"; }
    void VisitFields(platform::FieldVisitor& v) override;
    void InitActive(Core::ISceneStarter& sceneStarter, IGameController& gameController) override;
    void UpdateComponent(float dt) override;

private:
    BaseSenderEv m_onBackEv;
    std::vector<Audio::SfxData> m_sfxs;
    Audio::SfxManager* m_sfxManager = nullptr;
};

} // namespace Vantor::Pretend
