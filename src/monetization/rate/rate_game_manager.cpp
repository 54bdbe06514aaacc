/*
 * Runs the prompt that asks the player to rate the game; a persister holds its count and whether
 * it has been answered. StartSystem looks up the sound manager and the persister and wires the
 * buttons, so it must run before Show or AddCount can have an effect. Taps and the back key both
 * end in OnButtonPress, which acts on the button's node name in the callback it hands to the press
 * tween. Once StopAsking has stored an answer, Show and AddCount do nothing.
 */
#include "monetization/rate/rate_game_manager.hpp"

#include "audio/audio_system.hpp"
#include "audio/sfx_manager.hpp"
#include "core/game_persisters.hpp"
#include "core/vantor_engine.hpp"
#include "monetization/gate/grown_up_gate.hpp"
#include "monetization/rate/rate_persister.hpp"
#include "platform/core/node.hpp"
#include "platform/scene/runtime.hpp"
#include "platform/ui/input.hpp"
#include "ui/gesture_handler.hpp"

#include <limits>

namespace RateGameSystem {

// Defined here for the sake of m_buttonHandlers, whose elements can be destroyed only where
// CGestureHandler is complete.
RateGameManager::RateGameManager() = default;
RateGameManager::~RateGameManager() = default;

void RateGameManager::VisitFields(platform::FieldVisitor& v) {
    platform::Field(v, "m_viewObj", m_viewObj);
    platform::Field(v, "m_buttonClose", m_buttonClose);
    platform::Field(v, "m_buttonYes", m_buttonYes);
    platform::Field(v, "m_buttonNo", m_buttonNo);
    platform::Field(v, "m_showCounter", m_showCounter);
    platform::Field(v, "m_rateGameUrlIOS", m_rateGameUrlIOS);
    platform::Field(v, "m_rateGameUrlAndroid", m_rateGameUrlAndroid);
    platform::Field(v, "m_grownUpGate", m_grownUpGate);
}

void RateGameManager::StartSystem(Vantor::Core::VantorEngine& gameEngine) {
    if (auto* audio = gameEngine.GetSystem<Vantor::Audio::AudioSystem>()) {
        m_sfxManager = audio->GetManager<Vantor::Audio::SfxManager>();
    }
    // If no persister is found the pointer stays null, and Show then never opens the prompt.
    if (auto* persisters = gameEngine.GetSystem<Vantor::Serialization::GamePersisters>()) {
        m_persister = persisters->GetPersister<Vantor::Pretend::RatePersister>();
    }
    for (platform::Node* button : {m_buttonClose, m_buttonYes, m_buttonNo}) {
        if (button != nullptr) {
            m_buttonPressTweener.Add(*button, true);
            BindButton(button);
        }
    }
    if (m_viewObj != nullptr) {
        m_visibilityTweener.Add(*m_viewObj, true);
    }
}

void RateGameManager::BindButton(platform::Node* button) {
    auto handler = std::make_unique<Vantor::UI::CGestureHandler>(*button);
    handler->SetTappable();
    // The name is captured when the button is bound, so renaming the node later does not change
    // what its tap does.
    handler->GetOnTapListeners().Add(Vantor::UI::OnTap(
        button, [this, name = button->GetName()](platform::Vector2) { OnButtonPress(name); }));
    // Stored in the manager because a handler left in the local variable would be destroyed on
    // return.
    m_buttonHandlers.push_back(std::move(handler));
}

void RateGameManager::UpdateSystem(float dt) {
    CloseOnBackKey();
    m_buttonPressTweener.Update(dt);
    m_visibilityTweener.Update(dt);
}

void RateGameManager::Show(bool checkCounter) {
    if (m_persister == nullptr || m_persister->GetStopRateGame()) {
        return;
    }
    if (checkCounter && !IsExceedCounter()) {
        return;
    }
    // The count starts again whenever the prompt opens, so one closed without an answer comes back
    // by counter only after another m_showCounter counts.
    m_persister->SetRateGameCount(0);
    if (m_viewObj != nullptr) {
        m_viewObj->SetActive(true);
    }
    m_visibilityTweener.PlayExistingTween({std::string("tw_show")});
}

void RateGameManager::Hide() {
    if (m_viewObj != nullptr) {
        m_viewObj->SetActive(false);
    }
    m_visibilityTweener.PlayExistingTween({std::string("tw_hide")});
}

void RateGameManager::OnButtonPress(const std::string& buttonName) {
    if (m_sfxManager != nullptr) {
        m_sfxManager->PlaySound("pop", 1);
    }
    // The tween name is built from the node name: "ok" gives "onpressok". The callback takes its
    // own copy of buttonName, since the caller's string may be gone by the time it runs.
    m_buttonPressTweener.PlayExistingTween({"onpress" + buttonName}, [this, buttonName]() {
        Hide();
        // Answered by "No", or by "Rate" only once the grown-up has passed the check and the page opened:
        // a check given up leaves the prompt to come back.
        if (buttonName == "no") {
            StopAsking();
        }
        if (buttonName == "ok" && m_grownUpGate != nullptr) {
            m_grownUpGate->Open(m_rateGameUrlAndroid, [this] { StopAsking(); });
        }
    });
}

void RateGameManager::StopAsking() {
    if (m_persister != nullptr) {
        m_persister->SetStopRateGame(true);
    }
}

void RateGameManager::AddCount() {
    // An answered prompt needs no count, and a count at its maximum (a saved one may say anything) stays.
    if (m_persister != nullptr && !m_persister->GetStopRateGame() &&
        m_persister->GetRateGameCount() < std::numeric_limits<int>::max()) {
        m_persister->SetRateGameCount(m_persister->GetRateGameCount() + 1);
    }
}

// Reaching the threshold is enough: with m_showCounter at 3, a count of 2 gives false and 3 gives
// true.
bool RateGameManager::IsExceedCounter() const {
    return m_persister != nullptr && m_persister->GetRateGameCount() >= m_showCounter;
}

void RateGameManager::CloseOnBackKey() {
    // Cleared at every update, so the flag speaks for one frame only. TakesBackKey needs it
    // because cancelling the gate hides its view at once, and IsOpen would no longer show that the
    // key was used.
    m_tookBackKey = false;
    if (GetRuntime() == nullptr || !GetRuntime()->GetInput().GetKeyDown(platform::Key::Escape)) {
        return;
    }
    // The gate is asked first and the prompt only if the gate is closed, so one key press never
    // closes both.
    if (m_grownUpGate != nullptr && m_grownUpGate->IsOpen()) {
        m_grownUpGate->Cancel();
        m_tookBackKey = true;
    } else if (IsShowing()) {
        // Takes the same path as a tap on the close button, with its sound and tween. The fallback
        // name "close" matches neither "ok" nor "no", so it hides the prompt without answering it.
        OnButtonPress(m_buttonClose != nullptr ? m_buttonClose->GetName() : "close");
        m_tookBackKey = true;
    }
}

bool RateGameManager::TakesBackKey() const {
    return m_tookBackKey || IsShowing() || (m_grownUpGate != nullptr && m_grownUpGate->IsOpen());
}

bool RateGameManager::IsShowing() const {
    return m_viewObj != nullptr && m_viewObj->IsActiveSelf();
}

// Can be called before an engine exists or when it has no rate system; both give false.
bool PopupTakesBackKey() {
    Vantor::Core::VantorEngine* engine = Vantor::Core::VantorEngine::GetInstance();
    const RateGameManager* rate = engine != nullptr ? engine->GetSystem<RateGameManager>() : nullptr;
    return rate != nullptr && rate->TakesBackKey();
}

} // namespace RateGameSystem
