/*
 * Holds back a link until a check has been held without a break for a set time. Open stores the
 * link and its callback, picks a key and shows one of two forms; OnUpdate then adds up frame time
 * while that form is held and calls Pass at the threshold. Pass and Cancel both clear the pending
 * link and hide the view. The view's active flag is the open state, so without a view no hold is
 * ever counted.
 */
#include "monetization/gate/grown_up_gate.hpp"

#include "platform/core/node.hpp"
#include "platform/core/rect_transform.hpp"
#include "platform/scene/runtime.hpp"
#include "platform/ui/input.hpp"
#include "ui/gesture_handler.hpp"
#include "util/math_extensions.hpp"

#include <algorithm>
#include <array>
#include <utility>

namespace Vantor::Monetization {

namespace {

// The keys the mouse form asks for, with the turn of the up-pointing icon that shows each.
constexpr std::array<std::pair<platform::Key, float>, 4> kAskedKeys{{{platform::Key::Up, 0.0f},
                                                                     {platform::Key::Left, 90.0f},
                                                                     {platform::Key::Down, 180.0f},
                                                                     {platform::Key::Right, 270.0f}}};

// An ended or cancelled touch does not count, so lifting a finger breaks the hold even while its
// touch is still listed.
bool IsDown(const platform::Touch& touch) {
    return touch.phase != platform::TouchPhase::Ended && touch.phase != platform::TouchPhase::Canceled;
}

} // namespace

// Constructor and destructor are defined here because the header only forward-declares
// CGestureHandler, and destroying the unique_ptr to it needs the complete type.
GrownUpGate::GrownUpGate() = default;
GrownUpGate::~GrownUpGate() = default;

void GrownUpGate::VisitFields(platform::FieldVisitor& v) {
    platform::Field(v, "m_view", m_view);
    platform::Field(v, "m_touchForm", m_touchForm);
    platform::Field(v, "m_spots", m_spots);
    platform::Field(v, "m_mouseForm", m_mouseForm);
    platform::Field(v, "m_mouseSpot", m_mouseSpot);
    platform::Field(v, "m_keyIcon", m_keyIcon);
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

void GrownUpGate::Open(std::string url, std::function<void()> onOpened) {
    m_url = std::move(url);
    m_onOpened = std::move(onOpened);
    // Time held for an earlier link must not count towards this one.
    m_heldTime = 0.0f;
    platform::Random random = MathExtensions::GetRandom();
    // Key and icon turn come from the same entry, so they cannot disagree: index 1 gives Left with
    // a turn of 90 degrees about z.
    const auto& [key, turn] =
        kAskedKeys[static_cast<std::size_t>(random.Range(0, static_cast<int>(kAskedKeys.size())))];
    m_askedKey = key;
    if (m_keyIcon != nullptr) {
        m_keyIcon->SetLocalEulerAngles({0.0f, 0.0f, turn});
    }
    ShowForm(!GetRuntime()->GetInput().HasSeenFinger());
    ShowProgress();
    if (m_view != nullptr) {
        m_view->SetActive(true);
    }
}

void GrownUpGate::Cancel() {
    m_url.clear();
    m_onOpened = nullptr;
    m_heldTime = 0.0f;
    if (m_view != nullptr) {
        m_view->SetActive(false);
    }
}

bool GrownUpGate::IsOpen() const {
    return m_view != nullptr && m_view->IsActiveSelf();
}

void GrownUpGate::ShowForm(bool mouse) {
    // IsMouseFormHeld uses m_mouseSpot without a null check and relies on m_mouseShown being true
    // only when the spot exists.
    m_mouseShown = mouse && m_mouseForm != nullptr && m_mouseSpot != nullptr;
    if (m_mouseForm != nullptr) {
        m_mouseForm->SetActive(m_mouseShown);
    }
    if (m_touchForm != nullptr) {
        m_touchForm->SetActive(!m_mouseShown);
    }
}

void GrownUpGate::OnUpdate(float dt) {
    if (!IsOpen()) {
        return;
    }
    // A finger on the screen while the mouse form shows: the device has a touch screen after all.
    if (m_mouseShown && GetRuntime()->GetInput().HasSeenFinger()) {
        ShowForm(false);
        // Time held with mouse and key does not carry over to the touch form.
        m_heldTime = 0.0f;
    }
    // One frame without a full hold discards all progress: with a limit of 2 seconds, 1.9 seconds
    // and a release start again from 0.
    m_heldTime = IsHeld() ? m_heldTime + dt : 0.0f;
    ShowProgress();
    if (m_heldTime >= m_holdSeconds) {
        Pass();
    }
}

bool GrownUpGate::IsHeld() const {
    return m_mouseShown ? IsMouseFormHeld() : AreAllSpotsHeld();
}

bool GrownUpGate::IsMouseFormHeld() const {
    const platform::Input& input = GetRuntime()->GetInput();
    const auto keys = input.GetKeysHeld();
    const auto touches = input.GetTouches();
    // The size is tested first, so front() is never called on an empty list; two held keys fail
    // even if one of them is the right one.
    return keys.size() == 1 && keys.front() == m_askedKey &&
           std::any_of(touches.begin(), touches.end(), [this](const platform::Touch& touch) {
               return touch.source != platform::TouchSource::Emulated && IsDown(touch) &&
                      m_mouseSpot->ContainsScreenPoint(touch.position);
           });
}

// Each spot needs a finger of its own: one finger on two overlapping spots does not count twice. The spots
// are few, so every way of giving them fingers is tried; `used` marks the touches already given (the first
// 64 touches take part).
bool GrownUpGate::AreAllSpotsHeld() const {
    return !m_spots.empty() && HoldsSpots(m_spots, GetRuntime()->GetInput().GetTouches(), 0);
}

// Gives the first spot a free touch and recurses on the rest; if the rest cannot be covered, the
// loop tries another touch. Say touch 0 lies on spots A and B and touch 1 only on A: giving 0 to A
// leaves B uncovered, so the search comes back, gives 1 to A and then 0 to B. Running out of spots
// means success, which is why the caller rejects an empty list beforehand.
bool GrownUpGate::HoldsSpots(std::span<platform::RectTransform* const> spots,
                             std::span<const platform::Touch> touches, std::uint64_t used) {
    if (spots.empty()) {
        return true;
    }
    // The mask has 64 bits, and shifting by 64 or more would be undefined.
    const std::size_t count = std::min<std::size_t>(touches.size(), 64);
    for (std::size_t i = 0; i < count; ++i) {
        const std::uint64_t bit = std::uint64_t{1} << i;
        if ((used & bit) == 0 && touches[i].source == platform::TouchSource::Finger && IsDown(touches[i]) &&
            spots.front()->ContainsScreenPoint(touches[i].position) &&
            HoldsSpots(spots.subspan(1), touches, used | bit)) {
            return true;
        }
    }
    return false;
}

void GrownUpGate::ShowProgress() {
    if (m_progress != nullptr) {
        // Half a second of 2 gives 0.25; the clamp keeps a last frame that overshoots the limit at
        // full width.
        const float done = std::clamp(m_heldTime / m_holdSeconds, 0.0f, 1.0f);
        m_progress->SetLocalScale({done, 1.0f, 1.0f});
    }
}

void GrownUpGate::Pass() {
    // Both are moved out before Cancel clears the members. The gate is then already closed when
    // the callback runs, so a callback that calls Open again does not have its new link wiped.
    const std::string url = std::move(m_url);
    const std::function<void()> onOpened = std::move(m_onOpened);
    Cancel();
    // Created on first use, so an opener set through SetUrlOpener beforehand is kept.
    if (!m_opener) {
        m_opener = std::make_unique<platform::UrlOpener>(GetRuntime()->GetLog());
    }
    if (m_opener->Open(url) && onOpened) {
        onOpened();
    }
}

} // namespace Vantor::Monetization
