#pragma once

#include "platform/core/component.hpp"
#include "platform/core/fields.hpp"
#include "platform/services/url_opener.hpp"
#include "platform/ui/input.hpp"

#include <cstdint>
#include <functional>
#include <memory>
#include <span>
#include <string>
#include <vector>

namespace platform {
class RectTransform;
} // namespace platform
namespace Vantor::UI {
class CGestureHandler;
}

namespace Vantor::Monetization {

// Stands between the game and every link that leaves it. Open() shows a check that a grown-up passes by
// holding it for m_holdSeconds without letting go; a child tapping about never holds long enough. On a
// touch screen the check is every marked spot at once, each with a real finger of its own (emulated
// fingers never count). With a mouse, where no finger has touched yet, it is one spot held with the mouse
// while holding the arrow key its icon shows, and no other key: a child mashing keys or resting a palm on
// the keyboard holds more than one. Only then is the link handed to the URL opener.
class GrownUpGate final : public platform::Component {
public:
    GrownUpGate();
    ~GrownUpGate() override;

    std::string_view TypeName() const override { return "GrownUpGate"; }
    void VisitFields(platform::FieldVisitor& v) override;
    void OnCreate() override;
    void OnUpdate(float dt) override;

    // Shows the check for this link; a link asked for while the check is open replaces the earlier one.
    // onOpened, when given, hears that the link has been opened after the check was passed.
    void Open(std::string url, std::function<void()> onOpened = {});
    // Hides the check; the link is dropped, unopened.
    void Cancel();
    bool IsOpen() const;
    // Seconds held so far with every spot covered.
    float GetHeldTime() const { return m_heldTime; }
    // True while the check shows its mouse form.
    bool AsksForMouse() const { return m_mouseShown; }
    // The key the mouse form asks for.
    platform::Key GetAskedKey() const { return m_askedKey; }
    // Replaces the system opener (tests record the links handed over).
    void SetUrlOpener(std::unique_ptr<platform::UrlOpener> opener) { m_opener = std::move(opener); }

private:
    bool IsHeld() const;
    bool AreAllSpotsHeld() const;
    bool IsMouseFormHeld() const;
    void ShowForm(bool mouse);
    static bool HoldsSpots(std::span<platform::RectTransform* const> spots,
                           std::span<const platform::Touch> touches, std::uint64_t used);
    void ShowProgress();
    void Pass();

    platform::Node* m_view = nullptr;
    // The touch form: its node and spots.
    platform::Node* m_touchForm = nullptr;
    std::vector<platform::RectTransform*> m_spots;
    // The mouse form: its node, its spot and the key icon (an arrow pointing up, turned to the key asked).
    // Without it the touch form is always shown.
    platform::Node* m_mouseForm = nullptr;
    platform::RectTransform* m_mouseSpot = nullptr;
    platform::RectTransform* m_keyIcon = nullptr;
    // Grows from nothing to full width along x as the hold goes on; optional.
    platform::RectTransform* m_progress = nullptr;
    platform::Node* m_close = nullptr;
    float m_holdSeconds = 2.0f;

    std::string m_url;
    std::function<void()> m_onOpened;
    float m_heldTime = 0.0f;
    bool m_mouseShown = false;
    platform::Key m_askedKey = platform::Key::Up;
    std::unique_ptr<platform::UrlOpener> m_opener;
    std::unique_ptr<UI::CGestureHandler> m_closeHandler;
};

} // namespace Vantor::Monetization
