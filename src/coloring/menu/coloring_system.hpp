#pragma once

#include "core/system.hpp"
#include "platform/core/component.hpp"
#include "platform/core/fields.hpp"

#include <string_view>

namespace Vantor::Audio {
class SfxManager;
}
namespace Vantor::Serialization {
class GamePersisters;
}
namespace RateGameSystem {
class RateGameManager;
}

namespace Mirabeck::Coloring {

class ColoringPersister;

// The colouring game's engine system: applies the saved volumes, plays the menu tune in the menu and the
// gameplay tune everywhere else without restarting it between scenes, and opens the rate prompt on
// arrival from the colouring scene's sticker button once enough pictures have been there.
class ColoringSystem final : public platform::Component, public Vantor::Core::ISystem {
public:
    static constexpr std::string_view m_bgmMenu = "bg_kids_menu";
    static constexpr std::string_view m_bgmGame = "bg_kids_gameplay";

    std::string_view TypeName() const override { return "ColoringSystem"; }
    void VisitFields(platform::FieldVisitor& v) override;

    void InitSystem() override {}
    void StartSystem(Vantor::Core::VantorEngine& gameEngine) override;
    void UpdateSystem(float dt) override { (void)dt; }
    void OnChangeScene(int index) override;

    // Sound on: the effects volume is above 0. Setting it sets the volume to 1 or 0, for this run only.
    bool GetIsSoundOn() const;
    void SetIsSoundOn(bool on);
    bool GetIsBGMOn() const;
    void SetIsBGMOn(bool on);

    Vantor::Audio::SfxManager* GetSfxManager() const { return m_sfxManager; }

private:
    void PlayEndlessly(std::string_view clip);
    void SwitchMusic(int index);
    void CheckRatePrompt();

    bool m_isUsingOneBGM = false;
    Vantor::Audio::SfxManager* m_sfxManager = nullptr;
    Vantor::Serialization::GamePersisters* m_persisters = nullptr;
    ColoringPersister* m_coloringPersister = nullptr;
    RateGameSystem::RateGameManager* m_rategameManager = nullptr;
};

} // namespace Mirabeck::Coloring
