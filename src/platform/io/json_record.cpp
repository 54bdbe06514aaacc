#include "platform/io/json_record.hpp"

#include "platform/io/json_fields.hpp"

namespace platform::detail {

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
