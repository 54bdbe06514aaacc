/*
 * Declares the fade component directly on TweenComponentBase, because its extra flag has to be
 * listed as a field and passed to the built tween.
 */
#pragma once

#include "tween/c_tween_fade.hpp"
#include "tween/tween_component_base.hpp"
#include "tween/tween_steps.hpp"

#include <vector>

namespace Vantor::Tween {

class TweenFade final : public TweenComponentBase<CTweenFade> {
public:
    // Replaces the base default, RectTransform.
    TweenFade() { m_type = TargetType::Image; }
    std::string_view TypeName() const override { return "TweenFade"; }
    void VisitFields(platform::FieldVisitor& v) override;
    void Setup() override;

    std::vector<FadeData>& GetSteps() { return m_fadeData; }
    bool GetShouldFlipOnStart() const { return m_shouldFlipOnStart; }
    // Changes only the authored field; a tween that is already built needs another Setup() to
    // receive it.
    void SetShouldFlipOnStart(bool flip) { m_shouldFlipOnStart = flip; }

private:
    std::vector<FadeData> m_fadeData;
    bool m_shouldFlipOnStart = false;
};

} // namespace Vantor::Tween
