#pragma once

#include "platform/core/component.hpp"
#include "platform/core/fields.hpp"
#include "platform/core/math.hpp"
#include "ui/gesture_handler.hpp"

#include <optional>

namespace platform {
class RectTransform;
}

namespace Vantor::UI {

// Lets its element be swiped sideways within the width of a reference element: the reference's edges may
// not come inside the canvas's edges. The range is worked out again whenever the canvas width changes, and
// the element then jumps back to where the reference's left edge meets the canvas's.
class UIScrollable final : public platform::Component {
public:
    std::string_view TypeName() const override { return "UIScrollable"; }
    void VisitFields(platform::FieldVisitor& v) override;
    void OnStart() override;
    void OnUpdate(float dt) override;

    void UpdateLimit();

    void SetReference(platform::RectTransform* reference) { m_reference = reference; }
    float GetLeft() const { return m_left; }
    float GetRight() const { return m_right; }

private:
    void OnSwiping(SwipeEventData ev);

    platform::RectTransform* m_reference = nullptr;
    platform::RectTransform* m_rectTransform = nullptr;
    platform::RectTransform* m_rootTransform = nullptr;
    std::optional<CGestureHandler> m_swipeHandler;
    float m_rootWidth = 0.0f;
    float m_left = 0.0f;
    float m_right = 0.0f;
    platform::Vector2 m_delta;
};

} // namespace Vantor::UI
