#include "monetization/gate/grown_up_gate.hpp"

#include "platform/input.hpp"
#include "platform/node.hpp"
#include "platform/rect_transform.hpp"
#include "platform/runtime.hpp"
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

// Each spot needs a finger of its own: one finger on two overlapping spots does not count twice.
bool GrownUpGate::AreAllSpotsHeld() const {
    if (m_spots.empty()) {
        return false;
    }
    const auto touches = GetRuntime()->GetInput().GetTouches();
    std::vector<int> claimed;
    for (const platform::RectTransform* spot : m_spots) {
        const auto finger = std::find_if(touches.begin(), touches.end(), [&](const platform::Touch& touch) {
            return IsHeld(touch.phase) && spot->ContainsScreenPoint(touch.position) &&
                   std::find(claimed.begin(), claimed.end(), touch.fingerId) == claimed.end();
        });
        if (finger == touches.end()) {
            return false;
        }
        claimed.push_back(finger->fingerId);
    }
    return true;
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
