/*
 * Gives its node a tap handler and an endless pulse, and hands a link to the grown-up gate when
 * tapped. OnStart sets up both, and OnUpdate advances the pulse and lets the rest clock pause or
 * resume it.
 */
#include "pretend/behaviours/navigation/url_button.hpp"

#include "core/vantor_engine.hpp"
#include "monetization/gate/grown_up_gate.hpp"
#include "monetization/rate/rate_game_manager.hpp"
#include "platform/core/fields.hpp"
#include "platform/scene/runtime.hpp"
#include "tween/c_tween_scale.hpp"
#include "ui/gesture_handler.hpp"

namespace Vantor::Pretend {

namespace {
constexpr platform::Vector2 kPulseScale{1.1f, 1.1f};
constexpr float kPulseSeconds = 1.0f;
constexpr int kEndless = -1;
} // namespace

UrlButton::UrlButton() = default;
// Defined here, where CGestureHandler is a complete type: the header only declares it, and the
// unique_ptr needs the full type to delete it.
UrlButton::~UrlButton() = default;

void UrlButton::VisitFields(platform::FieldVisitor& v) {
    platform::Field(v, "LinkAndroid", LinkAndroid);
    platform::Field(v, "LinkIOS", LinkIOS);
}

void UrlButton::OnStart() {
    m_tapHandler = std::make_unique<UI::CGestureHandler>(GetNode());
    m_tapHandler->SetTappable();
    m_tapHandler->GetOnTapListeners().Add(UI::OnTap(this, [this](platform::Vector2 pos) { OnTap(pos); }));
    auto pulse = std::make_shared<Tween::CTweenScale>(GetNode(), kPulseScale, kPulseSeconds, 0.0f,
                                                      Tween::Easing::OutQuad);
    pulse->SetLoop(kEndless, Tween::Loop::Yoyo);
    m_tweener.Add(pulse);
    m_tweener.PlayExistingAll();
}

void UrlButton::OnUpdate(float dt) {
    // The clock is asked before the tweener advances, so going to rest or waking already applies
    // to this frame's Update.
    switch (m_rest.Update(GetRuntime()->GetInput(), dt)) {
    case UI::RestClock::Change::Rests:
        m_tweener.Rest();
        break;
    case UI::RestClock::Change::Wakes:
        m_tweener.Wake();
        break;
    case UI::RestClock::Change::None:
        break;
    }
    m_tweener.Update(dt);
}

void UrlButton::OnTap(platform::Vector2 pos) {
    (void)pos;
    Core::VantorEngine* engine = Core::VantorEngine::GetInstance();
    auto* rate = engine != nullptr ? engine->GetSystem<RateGameSystem::RateGameManager>() : nullptr;
    // The gate is reached through the rate manager, so a missing engine, manager or gate each
    // makes the tap do nothing.
    if (rate != nullptr && rate->GetGrownUpGate() != nullptr) {
        rate->GetGrownUpGate()->Open(LinkAndroid);
    }
}

} // namespace Vantor::Pretend
