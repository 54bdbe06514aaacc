#pragma once

#include "platform/core/fields.hpp"

#include <array>
#include <cstdint>
#include <string_view>

namespace Vantor {

// How StringExt::Matches compares two names; stored in authored event data.
enum class ComparisonType : std::int32_t {
    Match = 0,
    Contain = 1,
    StartsWith = 2,
    EndsWith = 3,
    NotEqual = 4
};

} // namespace Vantor

template <> struct platform::EnumNames<Vantor::ComparisonType> {
    static constexpr std::array<std::string_view, 5> names{"Match", "Contain", "StartsWith", "EndsWith",
                                                           "NotEqual"};
};
