/*
 * Turns arbitrary bytes into text that can be shown on one line. Shown splits the input into
 * characters, keeps a head and a tail when there are too many, and passes the pieces to
 * AppendEscaped, which writes control characters and malformed bytes as escapes and copies other
 * UTF-8 unchanged. Both steps rely on SequenceLength, so they agree on where a character ends.
 */
#include "platform/core/quoted.hpp"

#include <algorithm>
#include <cstdio>
#include <vector>

namespace platform {

namespace {

// The length of the well-formed UTF-8 sequence at the start of `text`, or 0 (overlong forms, surrogates
// and code points past U+10FFFF are not well formed).
std::size_t SequenceLength(std::string_view text) {
    const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(text[i]); };
    const unsigned char lead = byte(0);
    std::size_t length = 0;
    // Only the second byte has a range that depends on the lead. E0 80 80 is rejected because 80
    // lies below A0, the least value that is not overlong.
    unsigned char low = 0x80;
    unsigned char high = 0xbf;
    if (lead >= 0xc2 && lead <= 0xdf) {
        length = 2;
    } else if (lead >= 0xe0 && lead <= 0xef) {
        length = 3;
        low = lead == 0xe0 ? 0xa0 : 0x80;
        high = lead == 0xed ? 0x9f : 0xbf;
    } else if (lead >= 0xf0 && lead <= 0xf4) {
        length = 4;
        low = lead == 0xf0 ? 0x90 : 0x80;
        high = lead == 0xf4 ? 0x8f : 0xbf;
    } else {
        return 0;
    }
    // The size is tested first, so a sequence cut off by the end of the text is never read past
    // it.
    if (text.size() < length || byte(1) < low || byte(1) > high) {
        return 0;
    }
    for (std::size_t i = 2; i < length; ++i) {
        if (byte(i) < 0x80 || byte(i) > 0xbf) {
            return 0;
        }
    }
    return length;
}

std::string Hex(const char* format, unsigned value) {
    char buffer[8];
    std::snprintf(buffer, sizeof buffer, format, value);
    return buffer;
}

// Where each character of `input` begins: a well-formed sequence is one character, and so is a stray byte.
std::vector<std::size_t> CharacterStarts(std::string_view input) {
    std::vector<std::size_t> starts;
    for (std::size_t at = 0; at < input.size();) {
        starts.push_back(at);
        const auto c = static_cast<unsigned char>(input[at]);
        // A malformed byte has length 0 and is raised to 1; otherwise the loop would stand still.
        at += c < 0x80 ? 1 : std::max<std::size_t>(SequenceLength(input.substr(at)), 1);
    }
    return starts;
}

void AppendEscaped(std::string& out, std::string_view input, bool quoting) {
    std::size_t at = 0;
    while (at < input.size()) {
        const auto c = static_cast<unsigned char>(input[at]);
        if (c >= 0x80) {
            const std::size_t length = SequenceLength(input.substr(at));
            if (length == 0) {
                out += Hex("\\x%02X", c);
                ++at;
            } else if (length == 2 && c == 0xc2 && static_cast<unsigned char>(input[at + 1]) < 0xa0) {
                out += Hex("\\u%04X", static_cast<unsigned char>(input[at + 1])); // C1 controls
                at += 2;
            } else {
                out.append(input.substr(at, length));
                at += length;
            }
            continue;
        }
        ++at;
        if (c == '\n') {
            out += "\\n";
        } else if (c == '\t') {
            out += "\\t";
        } else if (c == '\r') {
            out += "\\r";
        } else if (c < 0x20 || c == 0x7f) {
            out += Hex("\\x%02X", c);
        } else if (quoting && (c == '"' || c == '\\')) {
            out += '\\';
            out += static_cast<char>(c);
        } else {
            out += static_cast<char>(c);
        }
    }
}

std::string Shown(std::string_view input, bool quoting) {
    std::string out;
    const std::vector<std::size_t> starts = CharacterStarts(input);
    if (starts.size() <= kQuotedHead + kQuotedTail) {
        AppendEscaped(out, input, quoting);
        return out;
    }
    // Cutting at character starts never splits a sequence. The limits count input characters, so
    // escapes can make the result longer.
    AppendEscaped(out, input.substr(0, starts[kQuotedHead]), quoting);
    out += "...";
    AppendEscaped(out, input.substr(starts[starts.size() - kQuotedTail]), quoting);
    return out;
}

} // namespace

std::string Escaped(std::string_view input) {
    return Shown(input, false);
}

std::string Quoted(std::string_view input) {
    return '"' + Shown(input, true) + '"';
}

} // namespace platform
