/*
 * Value types that pair what a step aims at with how it gets there. The short constructors wrap
 * plain numbers in a newly allocated TimeData, so two steps built that way start with separate
 * timing. The constructors taking a TweenData or a TimeData pointer use what the caller passes.
 */
#pragma once

#include "platform/core/fields.hpp"
#include "platform/core/math.hpp"
#include "tween/tween_data.hpp"

#include <memory>

// The authored steps of the property tweens: a target value and the timing of the step.
namespace Vantor::Tween {

struct MoveData {
    platform::Vector2 m_pos;
    TweenData m_tween;

    MoveData() = default;
    MoveData(platform::Vector2 pos, TweenData tween) : m_pos(pos), m_tween(std::move(tween)) {}
    // MoveData(pos, 0.5f) gives a To step with linear easing, a duration of 0.5 and no delay.
    MoveData(platform::Vector2 pos, float duration, TweenType tweenType = TweenType::To,
             Easing ease = Easing::Linear, float delay = 0.0f)
        : m_pos(pos), m_tween(tweenType, ease, std::make_shared<TimeData>(duration, delay)) {}
    // The type of the second argument picks this overload: a RangeData in place of a float. It has
    // no delay argument.
    MoveData(platform::Vector2 pos, RangeData range, TweenType tweenType = TweenType::To,
             Easing ease = Easing::Linear)
        : m_pos(pos), m_tween(tweenType, ease, std::make_shared<TimeData>(range)) {}

    // The strings are written out separately from the members, so renaming a member in C++ leaves
    // the name a visitor sees unchanged.
    void VisitFields(platform::FieldVisitor& v) {
        platform::Field(v, "m_pos", m_pos);
        platform::Field(v, "m_tween", m_tween);
    }
};

struct ScaleData {
    platform::Vector2 m_scale;
    TweenData m_tween;

    ScaleData() = default;
    ScaleData(platform::Vector2 scale, TweenData tween) : m_scale(scale), m_tween(std::move(tween)) {}
    // The tween type is fixed to To here, and the third argument is the easing, unlike in
    // MoveData, where the tween type comes first. Another type needs the TweenData constructor.
    ScaleData(platform::Vector2 scale, float duration, Easing ease = Easing::Linear, float delay = 0.0f)
        : m_scale(scale), m_tween(TweenType::To, ease, std::make_shared<TimeData>(duration, delay)) {}

    void VisitFields(platform::FieldVisitor& v) {
        platform::Field(v, "m_scale", m_scale);
        platform::Field(v, "m_tween", m_tween);
    }
};

struct RotationData {
    float m_rotation = 0.0f; // degrees about z
    TweenData m_tween;

    RotationData() = default;
    RotationData(float rot, TweenData tween) : m_rotation(rot), m_tween(std::move(tween)) {}
    // RotationData(90.0f, 0.5f) stores 90 degrees with a duration of 0.5; the first number is the
    // angle, the second the time.
    RotationData(float rot, float duration, Easing ease = Easing::Linear, float delay = 0.0f)
        : m_rotation(rot), m_tween(TweenType::To, ease, std::make_shared<TimeData>(duration, delay)) {}

    void VisitFields(platform::FieldVisitor& v) {
        platform::Field(v, "m_rotation", m_rotation);
        platform::Field(v, "m_tween", m_tween);
    }
};

// On a canvas group the alpha also decides about input: a step to 1 lets the group take touches
// again, one to 0.9 leaves it without them.
struct FadeData {
    float m_alpha = 0.0f;
    TweenData m_tween;

    FadeData() = default;
    FadeData(float alpha, TweenData tween) : m_alpha(alpha), m_tween(std::move(tween)) {}
    FadeData(float alpha, float duration, Easing ease = Easing::Linear, float delay = 0.0f)
        : m_alpha(alpha), m_tween(TweenType::To, ease, std::make_shared<TimeData>(duration, delay)) {}

    void VisitFields(platform::FieldVisitor& v) {
        platform::Field(v, "m_alpha", m_alpha);
        platform::Field(v, "m_tween", m_tween);
    }
};

struct ColorData {
    platform::Color m_color;
    TweenData m_tween;

    ColorData() = default;
    // Colour steps have no short form with a duration, so the caller builds the TweenData.
    ColorData(platform::Color color, TweenData tween) : m_color(color), m_tween(std::move(tween)) {}

    void VisitFields(platform::FieldVisitor& v) {
        platform::Field(v, "m_color", m_color);
        platform::Field(v, "m_tween", m_tween);
    }
};

// A number shown by a text, from m_from to m_to.
struct NumberData {
    // The start is authored because the text target reads no number back from the text.
    float m_from = 0.0f;
    float m_to = 0.0f;
    // Easing and timing stand here directly, not inside a TweenData, so a number step has no tween
    // type.
    Easing m_easeType = Easing::Linear;
    // Default-constructed data gets a TimeData of its own, but copies share the pointer: a timing
    // changed through one copy changes for the others. The constructor stores the pointer it is
    // given, even a null one.
    std::shared_ptr<TimeData> m_timeData = std::make_shared<TimeData>();

    NumberData() = default;
    NumberData(float fr, float to, Easing easeType, std::shared_ptr<TimeData> time)
        : m_from(fr), m_to(to), m_easeType(easeType), m_timeData(std::move(time)) {}

    void VisitFields(platform::FieldVisitor& v) {
        platform::Field(v, "m_from", m_from);
        platform::Field(v, "m_to", m_to);
        platform::Field(v, "m_easeType", m_easeType);
        VisitSharedTimeData(v, "m_timeData", m_timeData);
    }
};

} // namespace Vantor::Tween
