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
inline constexpr std::string_view SequenceIndex = "seq_idx";
// Followed by the component id, "_" and the report's index.
inline constexpr std::string_view LastRandom = "last_random";
inline constexpr std::string_view Count = "count";
inline constexpr std::string_view Text = "text";
// Followed by the component id, ":" and the shown or hidden node's name.
inline constexpr std::string_view Shown = "shown";
// One pair for each copy shown, in the order they were shown.
inline constexpr std::string_view Clone = "clone";
inline constexpr std::string_view Stamp = "stamp";
// Followed by the component id, "_" and the dot's index; NextDot is where drawing goes on.
inline constexpr std::string_view Dot = "dot";
inline constexpr std::string_view NextDot = "next_dot";
// Object key: "1" while the object is swallowed and has not come back.
inline constexpr std::string_view Destroyed = "destroyed";

} // namespace Vantor::Pretend::SaveKeys
