/*
 * Moves values between UI elements and the float lists that tweens interpolate. The holder's tag
 * type selects the overload, so one target can serve several properties. A read fills the holder
 * from the element, and a write applies the holder's floats to it. The holder must be filled
 * before a write, since the single-value writes take element 0 without checking the size. Targets
 * keep references, so the element has to outlive its target.
 */
#include "tween/tween_targets.hpp"

#include "platform/core/rect_transform.hpp"
#include "platform/ui/canvas_group.hpp"
#include "platform/ui/image.hpp"
#include "platform/ui/text.hpp"
#include "util/color_ext.hpp"
#include "util/image_extensions.hpp"
#include "util/rect_transform_extensions.hpp"
#include "util/text_ext.hpp"
#include "util/vector2_ext.hpp"

#include <cmath>
#include <cstdio>

namespace Vantor::Tween {

namespace Rt = RectTransformExtensions;

namespace {

template <class T> T& ReadSingle(float value, T& data) {
    // The span points at the parameter, which ends with this call; that works because the holder
    // copies the values.
    data.SetTargetData({&value, 1});
    return data;
}

} // namespace

std::string FormatWholeNumber(float value) {
    // std::round goes half away from zero; adding 0 turns a negative zero into zero, so -0.4 shows "0".
    const double rounded = std::round(static_cast<double>(value)) + 0.0;
    // The largest finite float has 39 digits before the point, so sign and terminator still fit.
    char buffer[64];
    // Rounding beforehand matters for halves: 2.5 is already 3 here, while "%.0f" alone usually
    // rounds an exact half to the even neighbour and would print 2.
    std::snprintf(buffer, sizeof buffer, "%.0f", rounded);
    return buffer;
}

// The base works on the image's own rectangle, so move, scale and rotation tweens need no code
// here.
TargetImage::TargetImage(platform::Image& image)
    : TransformTargets(image.GetRectTransform()), m_image(image) {}

TweenFadeData& TargetImage::GetTargetData(TweenFadeData& data) {
    return ReadSingle(ImageExtensions::Alpha(m_image), data);
}
void TargetImage::SetTargetData(const TweenFadeData& data) {
    ImageExtensions::SetAlpha(m_image, data.GetTargetData()[0]);
}
TweenColorData& TargetImage::GetTargetData(TweenColorData& data) {
    data.SetTargetData(ColorExt::ToFloats(m_image.GetColor()));
    return data;
}
void TargetImage::SetTargetData(const TweenColorData& data) {
    ImageExtensions::SetColor(m_image, data.GetTargetData());
}

TweenMoveData& TransformTargets::GetTargetData(TweenMoveData& data) {
    data.SetTargetData(Vector2Ext::ToFloats(Rt::Pos(m_rectTransform)));
    return data;
}
void TransformTargets::SetTargetData(const TweenMoveData& data) {
    Rt::SetPos(m_rectTransform, std::span<const float>(data.GetTargetData()));
}
TweenScaleData& TransformTargets::GetTargetData(TweenScaleData& data) {
    data.SetTargetData(Vector2Ext::ToFloats(Rt::Scale(m_rectTransform)));
    return data;
}
void TransformTargets::SetTargetData(const TweenScaleData& data) {
    Rt::SetScale(m_rectTransform, std::span<const float>(data.GetTargetData()));
}
TweenRotationData& TransformTargets::GetTargetData(TweenRotationData& data) {
    // Rotation is a single angle, so it takes the one-float path like alpha.
    return ReadSingle(Rt::Rotation(m_rectTransform), data);
}
void TransformTargets::SetTargetData(const TweenRotationData& data) {
    Rt::SetRotation(m_rectTransform, std::span<const float>(data.GetTargetData()));
}

TweenFadeData& TargetText::GetTargetData(TweenFadeData& data) {
    return ReadSingle(TextExt::Alpha(m_text), data);
}
void TargetText::SetTargetData(const TweenFadeData& data) {
    TextExt::SetAlpha(m_text, data.GetTargetData()[0]);
}
TweenColorData& TargetText::GetTargetData(TweenColorData& data) {
    data.SetTargetData(ColorExt::ToFloats(m_text.GetColor()));
    return data;
}
void TargetText::SetTargetData(const TweenColorData& data) {
    TextExt::SetColor(m_text, data.GetTargetData());
}
void TargetText::SetTargetData(const TweenNumberData& data) {
    // Rounding affects just the text. The holder keeps the fraction, so a count passing 9.4 and
    // 9.6 shows "9" and then "10".
    m_text.SetText(FormatWholeNumber(data.GetTargetData()[0]));
}

TweenFadeData& TargetCanvasGroup::GetTargetData(TweenFadeData& data) {
    return ReadSingle(m_canvasGroup.GetAlpha(), data);
}
void TargetCanvasGroup::SetTargetData(const TweenFadeData& data) {
    const float alpha = data.GetTargetData()[0];
    // A fading or faded group ignores touches; it takes them again only at full alpha.
    const bool takesInput = alpha >= 1.0f;
    // Both flags are set on each write, so an alpha of 0.99 still refuses touches. A fade to 1
    // gives them back because the lerper delivers the exact end value when its node is done.
    m_canvasGroup.SetInteractable(takesInput);
    m_canvasGroup.SetBlocksTouches(takesInput);
    m_canvasGroup.SetAlpha(alpha);
}

} // namespace Vantor::Tween
