#pragma once

#include <string_view>

// Every key of object records and record stores. A component key is its prefix followed directly by the
// component's id ("tap_idx" + "2").
namespace Vantor::Pretend::SaveKeys {

inline constexpr std::string_view Record = "rec";
inline constexpr std::string_view ProcessedRecord = "processed_rec";
inline constexpr std::string_view Temp = "temporary";
inline constexpr std::string_view PosX = "x";
inline constexpr std::string_view PosY = "y";
inline constexpr std::string_view IsActive = "active";
inline constexpr std::string_view Parent = "parent";
inline constexpr std::string_view ColliderArea = "collider_area";
inline constexpr std::string_view StickToOther = "stick_to_other";
inline constexpr std::string_view ArrayableKey = "array_key";
inline constexpr std::string_view ArrayableValue = "array_value";
inline constexpr std::string_view ArrayableSelectKey = "select_key";
inline constexpr std::string_view LastPlayedTween = "last_tween";
inline constexpr std::string_view PoolableRelease = "pool_release";
inline constexpr std::string_view TappableIndex = "tap_idx";
// Object key: "1" while the object is swallowed and has not come back.
inline constexpr std::string_view Destroyed = "destroyed";

} // namespace Vantor::Pretend::SaveKeys
