/*
 * Turns the text of an input script into a list of commands, or into an error that names the first
 * bad line. A line is cut at '#', split at white space, looked up by its verb in kGrammar and
 * matched against that verb's slots by Match(), which fills in points, numbers and text.
 * ParseScript() then checks what the grammar cannot say: signs, durations, key names, shot names
 * and the kind of dump. Nothing is played here, and an error on one line gives no commands at all.
 */
#include "app/script.hpp"

#include "platform/core/quoted.hpp"

#include <algorithm>
#include <array>
#include <cerrno>
#include <cmath>
#include <cstdlib>
#include <optional>
#include <sstream>

namespace app {

namespace {

// What an argument takes: a Number or Word is one token, while a Point is two as "x y", one as
// "@node" or three as "@node u v".
enum class Slot { Point, Number, Word };

struct Grammar {
    std::string_view name;
    CommandKind kind;
    std::vector<Slot> slots;
};

// Wait, drag and pinch keep their duration as the last Number, because Seconds() reads it there. A
// dump is entered as DumpTree until ParseScript() has looked at its word.
const std::array<Grammar, 10> kGrammar{{
    {"wait", CommandKind::Wait, {Slot::Number}},
    {"tap", CommandKind::Tap, {Slot::Point}},
    {"drag", CommandKind::Drag, {Slot::Point, Slot::Point, Slot::Number}},
    {"pinch", CommandKind::Pinch, {Slot::Point, Slot::Number, Slot::Number, Slot::Number}},
    {"key", CommandKind::Key, {Slot::Word}},
    {"pause", CommandKind::Pause, {}},
    {"resume", CommandKind::Resume, {}},
    {"shot", CommandKind::Shot, {Slot::Word}},
    {"dump", CommandKind::DumpTree, {Slot::Word}},
    {"expect-scene", CommandKind::ExpectScene, {Slot::Word}},
}};

// Far beyond any screen: larger places and distances only overflow the conversions they go through.
constexpr float kMaxMagnitude = 100000.0f;
// A day; a longer time would overflow the count of frames it lasts.
constexpr float kMaxSeconds = 86400.0f;

// A decimal number of sane size; "inf" and "nan", which the conversion also takes, are no time, place or
// distance.
std::optional<float> ParseNumber(std::string_view token) {
    // Only the characters of a plain decimal, so that the conversion takes no spaces, signs in front or
    // hexadecimal forms.
    const bool plain = !token.empty() && token.front() != '+' &&
                       token.find_first_not_of("0123456789.eE+-") == std::string_view::npos;
    if (!plain) {
        return std::nullopt;
    }
    const std::string text(token);
    char* end = nullptr;
    errno = 0;
    const float value = std::strtof(text.c_str(), &end);
    // The end check refuses "1-2", where the conversion stops after the 1. The comparison is
    // negated so that NaN fails as well; 100000 itself passes.
    if (errno == ERANGE || end != text.c_str() + text.size() || !(std::fabs(value) <= kMaxMagnitude)) {
        return std::nullopt;
    }
    return value;
}

// The seconds a command lasts: the last number of a wait, drag or pinch.
std::optional<float> Seconds(const ScriptCommand& command) {
    const bool timed = command.kind == CommandKind::Wait || command.kind == CommandKind::Drag ||
                       command.kind == CommandKind::Pinch;
    return timed ? std::optional<float>(command.numbers.back()) : std::nullopt;
}

// Matches tokens[at..] against slots[slot..], trying the longer form of a node point first.
bool Match(const std::vector<std::string>& tokens, std::size_t at, const std::vector<Slot>& slots,
           std::size_t slot, ScriptCommand& out) {
    // Leftover tokens fail too: "wait 1 2" has filled its only slot but still holds the 2.
    if (slot == slots.size()) {
        return at == tokens.size();
    }
    if (at >= tokens.size()) {
        return false;
    }
    const std::string& token = tokens[at];
    switch (slots[slot]) {
    case Slot::Number: {
        const auto n = ParseNumber(token);
        if (!n) {
            return false;
        }
        // Kept only if the rest matches; otherwise it is taken off again, so that a caller trying
        // another form finds the lists as they were.
        out.numbers.push_back(*n);
        if (Match(tokens, at + 1, slots, slot + 1, out)) {
            return true;
        }
        out.numbers.pop_back();
        return false;
    }
    case Slot::Word:
        // Not undone on failure: no command has more than one Word, and ParseScript() drops a
        // command that does not match.
        out.text = token;
        return Match(tokens, at + 1, slots, slot + 1, out);
    case Slot::Point:
        break;
    }
    ScriptPoint point;
    if (token.size() > 1 && token[0] == '@') {
        point.isNode = true;
        point.node = token.substr(1);
        // In "pinch @a 10 20 1" the long form takes 10 and 20 as the fraction and leaves a single
        // number for three slots, so it fails. The short form then matches with the numbers 10, 20
        // and 1, and the fraction is back at 0.5, 0.5.
        if (at + 2 < tokens.size()) {
            const auto u = ParseNumber(tokens[at + 1]);
            const auto v = ParseNumber(tokens[at + 2]);
            if (u && v) {
                point.fraction = {*u, *v};
                out.points.push_back(point);
                if (Match(tokens, at + 3, slots, slot + 1, out)) {
                    return true;
                }
                out.points.pop_back();
                point.fraction = {0.5f, 0.5f};
            }
        }
        out.points.push_back(point);
        if (Match(tokens, at + 1, slots, slot + 1, out)) {
            return true;
        }
        out.points.pop_back();
        return false;
    }
    // A lone "@" also ends up here and fails as a number.
    const auto x = ParseNumber(token);
    const auto y = at + 1 < tokens.size() ? ParseNumber(tokens[at + 1]) : std::nullopt;
    if (!x || !y) {
        return false;
    }
    point.pixel = {*x, *y};
    out.points.push_back(point);
    if (Match(tokens, at + 2, slots, slot + 1, out)) {
        return true;
    }
    out.points.pop_back();
    return false;
}

// For drag this gives "drag POINT POINT NUMBER".
std::string Usage(const Grammar& g) {
    std::string usage(g.name);
    for (Slot s : g.slots) {
        usage += s == Slot::Point ? " POINT" : s == Slot::Number ? " NUMBER" : " WORD";
    }
    return usage;
}

// A shot is written inside the screenshot folder, so its name may not reach out of it.
bool IsPlainFileName(std::string_view name) {
    // Dots and slashes fail, so "../a" is refused. An empty name would pass, but the tokens it
    // comes from are never empty.
    return std::all_of(name.begin(), name.end(), [](char c) {
        return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '-' ||
               c == '_';
    });
}

} // namespace

// The name's place in the list becomes the key's value, so the names must follow the enumerators
// in order from 0. The match is exact, case included.
std::optional<platform::Key> ScriptKey(std::string_view name) {
    const auto& names = platform::EnumNames<platform::Key>::names;
    const auto found = std::find(names.begin(), names.end(), name);
    if (found == names.end()) {
        return std::nullopt;
    }
    return static_cast<platform::Key>(found - names.begin());
}

platform::Result<std::vector<ScriptCommand>> ParseScript(std::string_view text) {
    if (text.starts_with("\xEF\xBB\xBF")) { // a byte-order mark is not part of the text
        text.remove_prefix(3);
    }
    std::vector<ScriptCommand> commands;
    std::istringstream lines{std::string(text)};
    std::string line;
    // Blank and comment lines are counted as well, so that the number in an error is the line of
    // the file.
    for (int number = 1; std::getline(lines, line); ++number) {
        line = line.substr(0, line.find('#'));
        std::istringstream words(line);
        std::vector<std::string> tokens;
        for (std::string w; words >> w;) {
            tokens.push_back(w);
        }
        if (tokens.empty()) {
            continue;
        }
        const std::string verb = tokens.front();
        tokens.erase(tokens.begin());
        const Grammar* grammar = nullptr;
        for (const Grammar& g : kGrammar) {
            if (g.name == verb) {
                grammar = &g;
                break;
            }
        }
        if (grammar == nullptr) {
            return platform::Error{"line " + std::to_string(number) + ": unknown command " +
                                   platform::Quoted(verb)};
        }
        ScriptCommand command;
        command.kind = grammar->kind;
        command.line = number;
        if (!Match(tokens, 0, grammar->slots, 0, command)) {
            return platform::Error{"line " + std::to_string(number) + ": expected \"" + Usage(*grammar) +
                                   "\""};
        }
        // Only the numbers are checked; the coordinates of a point may be negative, as in "tap -5
        // 10".
        const bool negative =
            std::any_of(command.numbers.begin(), command.numbers.end(), [](float n) { return n < 0; });
        if (negative) {
            return platform::Error{"line " + std::to_string(number) +
                                   ": times and distances cannot be negative"};
        }
        if (const std::optional<float> seconds = Seconds(command); seconds && *seconds > kMaxSeconds) {
            return platform::Error{"line " + std::to_string(number) + ": a command lasts at most a day"};
        }
        // A mistyped key thus fails while the script is read, not halfway through playing it.
        if (command.kind == CommandKind::Key && !ScriptKey(command.text)) {
            return platform::Error{"line " + std::to_string(number) + ": unknown key " +
                                   platform::Quoted(command.text)};
        }
        if (command.kind == CommandKind::Shot && !IsPlainFileName(command.text)) {
            return platform::Error{"line " + std::to_string(number) +
                                   ": a shot's name is letters, digits, '-' and '_' only"};
        }
        // The word picks the kind: "frames" and "scene" replace the DumpTree of the grammar,
        // "tree" keeps it and any other word is an error.
        if (command.kind == CommandKind::DumpTree && command.text == "frames") {
            command.kind = CommandKind::DumpFrames;
        } else if (command.kind == CommandKind::DumpTree && command.text == "scene") {
            command.kind = CommandKind::DumpScene;
        } else if (command.kind == CommandKind::DumpTree && command.text != "tree") {
            return platform::Error{"line " + std::to_string(number) +
                                   ": expected \"dump tree\", \"dump scene\" or \"dump frames\""};
        }
        commands.push_back(std::move(command));
    }
    return commands;
}

} // namespace app
