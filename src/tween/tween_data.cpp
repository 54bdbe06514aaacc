/*
 * Lists a step's timing fields for a visitor, wrapping the shared TimeData in an adapter so that
 * it appears as a nested record.
 */
#include "tween/tween_data.hpp"

#include <typeinfo>

namespace Vantor::Tween {

namespace {

struct SharedTimeDataRef final : platform::FieldVisitor::RecordRef {
    std::shared_ptr<TimeData>& timeData;
    explicit SharedTimeDataRef(std::shared_ptr<TimeData>& t) : timeData(t) {}
    // Works on the TimeData in place, so a visitor that writes fields changes it for every holder;
    // the pointer must not be null.
    void VisitFields(platform::FieldVisitor& visitor) override { timeData->VisitFields(visitor); }
    std::string_view TypeLabel() const override { return typeid(TimeData).name(); }
};

} // namespace

void VisitSharedTimeData(platform::FieldVisitor& v, std::string_view name,
                         std::shared_ptr<TimeData>& timeData) {
    SharedTimeDataRef ref(timeData);
    v.VisitRecord(name, ref);
}

void TweenData::VisitFields(platform::FieldVisitor& v) {
    platform::Field(v, "m_tweenType", m_tweenType);
    platform::Field(v, "m_easeType", m_easeType);
    VisitSharedTimeData(v, "m_timeData", m_timeData);
}

} // namespace Vantor::Tween
