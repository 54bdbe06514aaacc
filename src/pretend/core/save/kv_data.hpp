#pragma once

#include "platform/core/fields.hpp"

#include <string>
#include <utility>

namespace Vantor::Pretend {

// One key and its value in a saved record; numbers are kept as their decimal text.
struct KVData {
    KVData() = default;
    explicit KVData(std::string key) : k(std::move(key)) {}
    KVData(std::string key, std::string value) : k(std::move(key)), v(std::move(value)) {}
    KVData(std::string key, int value) : k(std::move(key)), v(std::to_string(value)) {}

    void Add(int val) { v = std::to_string(val); }
    void Add(std::string val) { v = std::move(val); }

    void VisitFields(platform::FieldVisitor& visitor) {
        platform::Field(visitor, "k", k);
        platform::Field(visitor, "v", v);
    }

    std::string k;
    std::string v;
};

} // namespace Vantor::Pretend
