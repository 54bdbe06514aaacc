#pragma once

#include "util/comparison_type.hpp"

#include <string_view>

namespace Vantor::StringExt {

// Same length and the same text ignoring letter case: how names, save keys and event ids compare.
bool IsEqual(std::string_view lhs, std::string_view rhs);
// Match and NotEqual ignore letter case; Contain, StartsWith and EndsWith do not. Unknown types give false.
bool Matches(std::string_view lhs, std::string_view rhs, ComparisonType type);

} // namespace Vantor::StringExt
