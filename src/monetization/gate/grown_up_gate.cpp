#include "monetization/gate/grown_up_gate.hpp"

#include "platform/core/node.hpp"
#include "platform/core/rect_transform.hpp"
#include "platform/scene/runtime.hpp"
#include "platform/ui/input.hpp"
#include "ui/gesture_handler.hpp"

#include <algorithm>

namespace Vantor::Monetization {

namespace {

bool IsHeld(platform::TouchPhase phase) {
    return phase != platform::TouchPhase::Ended && phase != platform::TouchPhase::Canceled;
}

} // namespace

GrownUpGate::GrownUpGate() = default;
GrownUpGate::~GrownUpGate() = default;

void GrownUpGate::VisitFields(platform::FieldVisitor& v) {
    platform::Field(v, "m_view", m_view);
    platform::Field(v, "m_spots", m_spots);
    platform::Field(v, "m_progress", m_progress);
    platform::Field(v, "m_close", m_close);
    platform::Field(v, "m_holdSeconds", m_holdSeconds);
}

void GrownUpGate::OnCreate() {
    if (m_close != nullptr) {
        m_closeHandler = std::make_unique<UI::CGestureHandler>(*m_close);
        m_closeHandler->SetTappable();
        m_closeHandler->GetOnTapListeners().Add(UI::OnTap(this, [this](platform::Vector2) { Cancel(); }));
    }
    if (m_view != nullptr) {
        m_view->SetActive(false);
    }
}

void GrownUpGate::Open(std::string url) {
    m_url = std::move(url);
    m_heldTime = 0.0f;
    ShowProgress();
    if (m_view != nullptr) {
        m_view->SetActive(true);
    }
}

void GrownUpGate::Cancel() {
    m_url.clear();
    m_heldTime = 0.0f;
    if (m_view != nullptr) {
        m_view->SetActive(false);
    }
}

bool GrownUpGate::IsOpen() const {
    return m_view != nullptr && m_view->IsActiveSelf();
}

void GrownUpGate::OnUpdate(float dt) {
    if (!IsOpen()) {
        return;
    }
    m_heldTime = AreAllSpotsHeld() ? m_heldTime + dt : 0.0f;
    ShowProgress();
    if (m_heldTime >= m_holdSeconds) {
        Pass();
    }
}

// Each spot needs a finger of its own: one finger on two overlapping spots does not count twice. The spots
// are few, so every way of giving them fingers is tried; `used` marks the touches already given (the first
// 64 touches take part).
bool GrownUpGate::AreAllSpotsHeld() const {
    return !m_spots.empty() && HoldsSpots(m_spots, GetRuntime()->GetInput().GetTouches(), 0);
}

bool GrownUpGate::HoldsSpots(std::span<platform::RectTransform* const> spots,
                             std::span<const platform::Touch> touches, std::uint64_t used) {
    if (spots.empty()) {
        return true;
    }
    const std::size_t count = std::min<std::size_t>(touches.size(), 64);
    for (std::size_t i = 0; i < count; ++i) {
        const std::uint64_t bit = std::uint64_t{1} << i;
        if ((used & bit) == 0 && IsHeld(touches[i].phase) &&
            spots.front()->ContainsScreenPoint(touches[i].position) &&
            HoldsSpots(spots.subspan(1), touches, used | bit)) {
            return true;
        }
    }
    return false;
}

void GrownUpGate::ShowProgress() {
    if (m_progress != nullptr) {
        const float done = std::clamp(m_heldTime / m_holdSeconds, 0.0f, 1.0f);
        m_progress->SetLocalScale({done, 1.0f, 1.0f});
    }
}

void GrownUpGate::Pass() {
    const std::string url = std::move(m_url);
    Cancel();
    if (!m_opener) {
        m_opener = std::make_unique<platform::UrlOpener>(GetRuntime()->GetLog());
    }
    m_opener->Open(url);
}

} // namespace Vantor::Monetization
