#pragma once

#include <string>
#include <string_view>
#include <vector>

// One saved value that holds several fields (a dot's place and colour, a stamp's sprite and place): the
// fields are whole numbers and names, separated by commas, which names never hold.
namespace Vantor::Pretend::SavedFields {

std::string Join(const std::vector<std::string>& fields);
std::vector<std::string> Split(std::string_view value);
// A decimal integer with at most one sign, spaces around it allowed; false otherwise.
bool ToInt(std::string_view field, int& number);
// The nearest whole number, as text.
std::string FromFloat(float value);

} // namespace Vantor::Pretend::SavedFields
