#pragma once

#include <string_view>

// The ids of the record stores and the object keys more than one component reads. The keys each component
// writes are declared where it writes them (platform::SaveKey members), so the component reference lists
// them.
namespace Vantor::Pretend::SaveKeys {

inline constexpr std::string_view Record = "rec";
inline constexpr std::string_view ProcessedRecord = "processed_rec";
inline constexpr std::string_view Temp = "temporary";
inline constexpr std::string_view Parent = "parent";
inline constexpr std::string_view ColliderArea = "collider_area";
inline constexpr std::string_view StickToOther = "stick_to_other";

} // namespace Vantor::Pretend::SaveKeys
