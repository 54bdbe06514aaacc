/*
 * Converts between lists or numbers and the text kept in saved values. Join and Split are
 * opposites around a comma, and ToInt is the strict parser behind SaveObjectData::TryGetInt.
 * Nothing is escaped, so a field that contains a comma comes back from Split as two.
 */
#include "pretend/core/save/saved_fields.hpp"

#include <cctype>
#include <charconv>
#include <cmath>

namespace Vantor::Pretend::SavedFields {

namespace {

constexpr char kSeparator = ',';

std::string_view Trim(std::string_view text) {
    // The cast is needed because std::isspace is undefined for negative values, which a plain char
    // may hold.
    const auto isSpace = [](char c) { return std::isspace(static_cast<unsigned char>(c)) != 0; };
    while (!text.empty() && isSpace(text.front())) {
        text.remove_prefix(1);
    }
    while (!text.empty() && isSpace(text.back())) {
        text.remove_suffix(1);
    }
    return text;
}

} // namespace

std::string Join(const std::vector<std::string>& fields) {
    std::string value;
    for (const std::string& field : fields) {
        // Compares addresses, not text, so a later field equal to the first still gets its
        // separator.
        if (&field != &fields.front()) {
            value += kSeparator;
        }
        value += field;
    }
    return value;
}

// Empty fields are kept: "a,,b" gives three fields and "a," gives two. Empty text gives one empty
// field, so an empty list does not survive Join and Split.
std::vector<std::string> Split(std::string_view value) {
    std::vector<std::string> fields;
    std::size_t start = 0;
    while (true) {
        const std::size_t end = value.find(kSeparator, start);
        fields.emplace_back(value.substr(start, end == std::string_view::npos ? end : end - start));
        if (end == std::string_view::npos) {
            return fields;
        }
        start = end + 1;
    }
}

bool ToInt(std::string_view field, int& number) {
    field = Trim(field);
    // One sign at most: "+-5" is not a number.
    if (!field.empty() && field.front() == '+') {
        // std::from_chars takes a minus but no plus, so the plus is removed by hand: " +12 " is
        // trimmed to "+12" and read as 12.
        field.remove_prefix(1);
        if (field.empty() || field.front() == '-') {
            return false;
        }
    }
    const auto [end, error] = std::from_chars(field.data(), field.data() + field.size(), number);
    // The whole field must be used up, so "12a" fails, as does a number too large for an int.
    return !field.empty() && error == std::errc() && end == field.data() + field.size();
}

std::string FromFloat(float value) {
    // Drops the fraction by rounding halves away from zero: 2.4 gives "2", 2.5 gives "3" and -2.5
    // gives "-3".
    return std::to_string(static_cast<long>(std::lround(value)));
}

} // namespace Vantor::Pretend::SavedFields
