/*
 * Compares text byte by byte; Match and NotEqual share IsEqual, so they are exact opposites.
 */
#include "util/string_ext.hpp"

#include <algorithm>
#include <cctype>

namespace Vantor::StringExt {

bool IsEqual(std::string_view lhs, std::string_view rhs) {
    // Passing both ends makes different lengths unequal. Taking unsigned char matters because
    // std::tolower is undefined for negative values other than EOF.
    return std::equal(lhs.begin(), lhs.end(), rhs.begin(), rhs.end(),
                      [](unsigned char a, unsigned char b) { return std::tolower(a) == std::tolower(b); });
}

bool Matches(std::string_view lhs, std::string_view rhs, ComparisonType type) {
    switch (type) {
    case ComparisonType::Match:
        return IsEqual(lhs, rhs);
    case ComparisonType::Contain:
        // An empty rhs is found in every lhs, as it is for StartsWith and EndsWith.
        return lhs.find(rhs) != std::string_view::npos;
    case ComparisonType::StartsWith:
        return lhs.starts_with(rhs);
    case ComparisonType::EndsWith:
        return lhs.ends_with(rhs);
    case ComparisonType::NotEqual:
        return !IsEqual(lhs, rhs);
    }
    return false;
}

} // namespace Vantor::StringExt
