#pragma once

#include "platform/core/fields.hpp"
#include "platform/core/result.hpp"

#include <string>
#include <string_view>

namespace platform {

namespace detail {
Result<std::string> WriteJsonRecord(FieldVisitor::RecordRef& record);
Result<void> ReadJsonRecord(std::string_view text, FieldVisitor::RecordRef& record);
} // namespace detail

// The record as compact JSON, its fields in declaration order; an Error when a value cannot be written so
// that FromJson reads it back (a number that is not finite, a reference).
template <FieldRecord T> Result<std::string> ToJson(T& record) {
    detail::TypedRecordRef<T> ref(record);
    return detail::WriteJsonRecord(ref);
}

// Reads the record from JSON text: members it does not declare are ignored, absent ones keep their values.
// Text that does not parse or has the wrong shape gives an Error saying what and where, and leaves the
// record as it was; so does text larger than 4 MiB or nested deeper than 64 levels, which is not parsed.
template <FieldRecord T> Result<void> FromJson(std::string_view text, T& record) {
    T staged = record;
    detail::TypedRecordRef<T> ref(staged);
    Result<void> result = detail::ReadJsonRecord(text, ref);
    if (result) {
        record = std::move(staged);
    }
    return result;
}

} // namespace platform
