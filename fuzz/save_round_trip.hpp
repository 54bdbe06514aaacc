#pragma once

#include "platform/io/json_record.hpp"

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

namespace fuzz {

// Stops the run as a finding, with what broke.
[[noreturn]] inline void Fault(const char* what, const std::string& detail) {
    std::fprintf(stderr, "%s: %s\n", what, detail.c_str());
    std::abort();
}

// Whatever a save record reads, its writer writes, and reading that back writes the same text again: a
// save never leaves a file its own reader refuses.
template <class Record> void CheckRoundTrip(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    Record read{};
    if (!platform::FromJson(text, read)) {
        return;
    }
    const platform::Result<std::string> written = platform::ToJson(read);
    if (!written) {
        Fault("a record that was read cannot be written", written.ErrorMessage());
    }
    Record again{};
    if (const platform::Result<void> reread = platform::FromJson(written.Value(), again); !reread) {
        Fault("a written record does not read back", reread.ErrorMessage() + " in " + written.Value());
    }
    const platform::Result<std::string> rewritten = platform::ToJson(again);
    if (!rewritten || rewritten.Value() != written.Value()) {
        Fault("a record read back writes other text", written.Value());
    }
}

} // namespace fuzz
