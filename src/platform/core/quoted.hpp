#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace platform {

// How much of an outside input a message shows, in characters: of a longer input its first
// kQuotedHead and last kQuotedTail characters, with "..." between (the end of a path names the file).
inline constexpr std::size_t kQuotedHead = 60;
inline constexpr std::size_t kQuotedTail = 20;

// Outside input (a script line, a file name, a command-line value) as a console line may show it: control
// characters and bytes that are not UTF-8 are written as escapes (\n, \t, \r, \xNN, \u00NN), so input can
// neither end the line nor steer the terminal, and long input is cut to its head and tail.
std::string Escaped(std::string_view input);

// Escaped and in double quotes, with quotes and backslashes of the input escaped too, so the quotes show
// where the input begins and ends: "a\"b".
std::string Quoted(std::string_view input);

} // namespace platform
