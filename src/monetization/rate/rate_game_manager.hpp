#pragma once

#include "core/system.hpp"
#include "platform/core/component.hpp"
#include "platform/core/fields.hpp"
#include "tween/c_tween_chainer.hpp"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace Vantor::Audio {
class SfxManager;
}
namespace Vantor::Monetization {
class GrownUpGate;
}
namespace Vantor::Pretend {
class RatePersister;
}
namespace Vantor::UI {
class CGestureHandler;
}

namespace RateGameSystem {

// The rate-the-game pop-up, an engine system that lives for the whole run so the pop-up can open over any
// scene. Once the player answers "ok" or "no" it never opens again. The store page opens only through the
// grown-up check.
class RateGameManager final : public platform::Component, public Vantor::Core::ISystem {
public:
    RateGameManager();
    ~RateGameManager() override;

    std::string_view TypeName() const override { return "RateGameManager"; }
    void VisitFields(platform::FieldVisitor& v) override;

    void InitSystem() override {}
    void StartSystem(Vantor::Core::VantorEngine& gameEngine) override;
    void UpdateSystem(float dt) override;
    void OnChangeScene(int index) override { (void)index; }

    // Opens the pop-up unless the player has answered or, with checkCounter, the count is below the
    // threshold.
    void Show(bool checkCounter);
    void Hide();
    // The buttons pass their node names: "ok" rates (through the grown-up check; the prompt is answered
    // once the page has opened), "no" refuses, anything else only closes.
    void OnButtonPress(const std::string& buttonName);
    void AddCount();
    bool IsExceedCounter() const;

    bool IsShowing() const;
    // Escape (a phone's back key) closes the grown-up check, else the prompt; true while either is open
    // and in the frame the key closed one, so a scene does not also act on it.
    bool TakesBackKey() const;
    int GetShowCounter() const { return m_showCounter; }
    void SetShowCounter(int counter) { m_showCounter = counter; }
    Vantor::Monetization::GrownUpGate* GetGrownUpGate() const { return m_grownUpGate; }

private:
    void BindButton(platform::Node* button);
    void StopAsking();
    void CloseOnBackKey();

    platform::Node* m_viewObj = nullptr;
    platform::Node* m_buttonClose = nullptr;
    platform::Node* m_buttonYes = nullptr;
    platform::Node* m_buttonNo = nullptr;
    int m_showCounter = 3;
    std::string m_rateGameUrlIOS;
    std::string m_rateGameUrlAndroid;
    Vantor::Monetization::GrownUpGate* m_grownUpGate = nullptr;

    Vantor::Tween::CTweenChainer m_buttonPressTweener{Vantor::Tween::TweenerType::Simultaneous};
    Vantor::Tween::CTweenChainer m_visibilityTweener;
    Vantor::Audio::SfxManager* m_sfxManager = nullptr;
    Vantor::Pretend::RatePersister* m_persister = nullptr;
    bool m_tookBackKey = false;
    std::vector<std::unique_ptr<Vantor::UI::CGestureHandler>> m_buttonHandlers;
};

// True when the running engine's rate system takes this frame's back key (see TakesBackKey).
bool PopupTakesBackKey();

} // namespace RateGameSystem
