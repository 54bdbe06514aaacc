#pragma once

#include "platform/core/fields.hpp"
#include "tween/easing.hpp"
#include "tween/range_data.hpp"

#include <array>
#include <memory>
#include <string_view>

namespace Vantor::Tween {

// How an authored value becomes a step's end value.
enum class TweenType : int { To = 0, By = 1 };

enum class Loop : int {
    Restart = 0, // back to the first node, forwards again
    Yoyo = 1,    // turn at either end and play the nodes backwards, start and end exchanged
};

struct LoopData {
    int m_loopCount = 0; // further passes after the first; negative loops for ever
    Loop m_loopType = Loop::Restart;

    LoopData() = default;
    explicit LoopData(int count, Loop loopType = Loop::Restart) : m_loopCount(count), m_loopType(loopType) {}

    void VisitFields(platform::FieldVisitor& v) {
        platform::Field(v, "m_loopCount", m_loopCount);
        platform::Field(v, "m_loopType", m_loopType);
    }
};

// The timing of one step. Copies share the TimeData, as every node built from the step does.
struct TweenData {
    TweenType m_tweenType = TweenType::To;
    Easing m_easeType = Easing::Linear;
    std::shared_ptr<TimeData> m_timeData = std::make_shared<TimeData>();

    TweenData() = default;
    explicit TweenData(std::shared_ptr<TimeData> timeData) : m_timeData(std::move(timeData)) {}
    TweenData(Easing easeType, std::shared_ptr<TimeData> timeData)
        : m_easeType(easeType), m_timeData(std::move(timeData)) {}
    TweenData(TweenType tweenType, Easing easeType, std::shared_ptr<TimeData> timeData)
        : m_tweenType(tweenType), m_easeType(easeType), m_timeData(std::move(timeData)) {}

    void VisitFields(platform::FieldVisitor& v);
};

// Lists a shared TimeData as a nested record.
void VisitSharedTimeData(platform::FieldVisitor& v, std::string_view name,
                         std::shared_ptr<TimeData>& timeData);

} // namespace Vantor::Tween

template <> struct platform::EnumNames<Vantor::Tween::TweenType> {
    static constexpr std::array<std::string_view, 2> names{"To", "By"};
};
template <> struct platform::EnumNames<Vantor::Tween::Loop> {
    static constexpr std::array<std::string_view, 2> names{"Restart", "Yoyo"};
};
