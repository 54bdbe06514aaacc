#pragma once

#include "platform/core/fields.hpp"

#include <array>
#include <cstdint>
#include <string_view>

namespace Vantor::Pretend {

// How the object that receives an event relates to the object whose component sent it.
enum class EventScope : std::int32_t {
    Internal = 0, // the sender's own object
    Global = 1,   // any unrelated object
    Sibling = 2   // related by parenthood (PtdObject::IsSibling)
};

} // namespace Vantor::Pretend

template <> struct platform::EnumNames<Vantor::Pretend::EventScope> {
    static constexpr std::array<std::string_view, 3> names{"Internal", "Global", "Sibling"};
};
