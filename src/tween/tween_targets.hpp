#pragma once

#include "tween/tween_target.hpp"
#include "tween/tween_target_data.hpp"

#include <string>

namespace platform {
class CanvasGroup;
class Image;
class Node;
class RectTransform;
class Text;
} // namespace platform

namespace Vantor::Tween {

// Position, scale and rotation of a UI rectangle.
class TransformTargets : public ITweenTarget<TweenMoveData>,
                         public ITweenTarget<TweenScaleData>,
                         public ITweenTarget<TweenRotationData> {
public:
    explicit TransformTargets(platform::RectTransform& rectTransform) : m_rectTransform(rectTransform) {}

    TweenMoveData& GetTargetData(TweenMoveData& data) override;
    void SetTargetData(const TweenMoveData& data) override;
    TweenScaleData& GetTargetData(TweenScaleData& data) override;
    void SetTargetData(const TweenScaleData& data) override;
    TweenRotationData& GetTargetData(TweenRotationData& data) override;
    void SetTargetData(const TweenRotationData& data) override;

private:
    platform::RectTransform& m_rectTransform;
};

class TargetRectTransform final : public TweenTarget, public TransformTargets {
public:
    using TransformTargets::TransformTargets;
};

// The image's rectangle, and the image's colour and alpha.
class TargetImage final : public TweenTarget,
                          public TransformTargets,
                          public ITweenTarget<TweenFadeData>,
                          public ITweenTarget<TweenColorData> {
public:
    explicit TargetImage(platform::Image& image);

    using TransformTargets::GetTargetData;
    using TransformTargets::SetTargetData;
    TweenFadeData& GetTargetData(TweenFadeData& data) override;
    void SetTargetData(const TweenFadeData& data) override;
    TweenColorData& GetTargetData(TweenColorData& data) override;
    void SetTargetData(const TweenColorData& data) override;

private:
    platform::Image& m_image;
};

// Alpha and colour of the text, and a number shown as the text.
class TargetText final : public TweenTarget,
                         public ITweenTarget<TweenFadeData>,
                         public ITweenTarget<TweenColorData>,
                         public ITweenTarget<TweenNumberData> {
public:
    explicit TargetText(platform::Text& text) : m_text(text) {}

    TweenFadeData& GetTargetData(TweenFadeData& data) override;
    void SetTargetData(const TweenFadeData& data) override;
    TweenColorData& GetTargetData(TweenColorData& data) override;
    void SetTargetData(const TweenColorData& data) override;
    // Reads nothing: a number tween starts from its authored value, never from the text shown.
    TweenNumberData& GetTargetData(TweenNumberData& data) override { return data; }
    void SetTargetData(const TweenNumberData& data) override;

private:
    platform::Text& m_text;
};

// The group alpha; the group takes input only at full alpha.
class TargetCanvasGroup final : public TweenTarget, public ITweenTarget<TweenFadeData> {
public:
    explicit TargetCanvasGroup(platform::CanvasGroup& canvasGroup) : m_canvasGroup(canvasGroup) {}

    TweenFadeData& GetTargetData(TweenFadeData& data) override;
    void SetTargetData(const TweenFadeData& data) override;

private:
    platform::CanvasGroup& m_canvasGroup;
};

// A number as shown by a number tween: rounded to a whole number, half away from zero, no separators.
std::string FormatWholeNumber(float value);

} // namespace Vantor::Tween
