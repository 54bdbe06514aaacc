#include "platform/io/json_record.hpp"

#include "platform/io/json_fields.hpp"

namespace platform::detail {

namespace {

// Far above any record the game writes (a few kilobytes, nested a few levels), and low enough that parsing
// one at the limit needs little memory: the parsed tree takes many times the text, most of all when nested.
constexpr std::size_t kLargestRecord = 4 << 20;
constexpr int kDeepestRecord = 64;

// Whether arrays and objects nest deeper than the limit anywhere in the text, strings aside.
bool NestsTooDeep(std::string_view text) {
    int depth = 0;
    bool inString = false;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (inString) {
            i += c == '\\' ? 1 : 0;
            inString = c != '"';
        } else if (c == '"') {
            inString = true;
        } else if (c == '[' || c == '{') {
            if (++depth > kDeepestRecord) {
                return true;
            }
        } else if (c == ']' || c == '}') {
            --depth;
        }
    }
    return false;
}

} // namespace

Result<std::string> WriteJsonRecord(FieldVisitor::RecordRef& record) {
    nlohmann::ordered_json object = nlohmann::ordered_json::object();
    JsonFieldWriter writer(object);
    record.VisitFields(writer);
    if (Result<void> written = writer.GetTrail().GetResult(); !written) {
        return Error{written.ErrorMessage()};
    }
    // Invalid UTF-8 in a string becomes U+FFFD rather than an exception.
    return object.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace);
}

Result<void> ReadJsonRecord(std::string_view text, FieldVisitor::RecordRef& record) {
    if (text.size() > kLargestRecord) {
        return Error{"larger than " + std::to_string(kLargestRecord >> 20) + " MiB"};
    }
    if (NestsTooDeep(text)) {
        return Error{"nested deeper than " + std::to_string(kDeepestRecord) + " levels"};
    }
    nlohmann::ordered_json document;
    try {
        document = nlohmann::ordered_json::parse(text.begin(), text.end());
    } catch (const nlohmann::ordered_json::exception& e) {
        // Drop the library's "[json.exception.parse_error.101] " tag; the rest names line and column.
        const std::string what = e.what();
        const std::size_t tagEnd = what.find("] ");
        return Error{"malformed JSON: " + (tagEnd == std::string::npos ? what : what.substr(tagEnd + 2))};
    }
    JsonFieldReader reader(document);
    reader.ReadTop(record);
    return reader.GetTrail().GetResult();
}

} // namespace platform::detail
