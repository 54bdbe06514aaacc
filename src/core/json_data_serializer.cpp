/*
 * Turns records into JSON text and back, and guards the files against losing data. Two memories,
 * both keyed by full path, steer it: the text each file is known to hold, which lets a save skip
 * an unchanged write, and the files that must not be overwritten, which makes a save fail early.
 * Loading feeds both, so a file has to be loaded before its first save for the guard to work.
 */
#include "core/json_data_serializer.hpp"

#include "platform/core/log.hpp"
#include "platform/core/quoted.hpp"
#include "platform/io/files.hpp"
#include "platform/io/json_record.hpp"

#include <algorithm>
#include <chrono>
#include <ctime>

namespace Vantor::Serialization {

namespace {

// Lets the JSON reader fill a record known only through its field list.
struct RecordView {
    // Borrowed: the view is used only while LoadRecord runs.
    platform::FieldVisitor::RecordRef* record;
    void VisitFields(platform::FieldVisitor& visitor) { record->VisitFields(visitor); }
};

// UTC time to the second, as eight digits, a hyphen and six digits: 15 characters and the
// terminator, well within the buffer.
std::string TimeStamp() {
    const std::time_t now = std::chrono::system_clock::to_time_t(std::chrono::system_clock::now());
    std::tm utc{};
    gmtime_r(&now, &utc);
    char text[32];
    std::strftime(text, sizeof text, "%Y%m%d-%H%M%S", &utc);
    return text;
}

} // namespace

bool JsonDataSerializer::Exists(const std::filesystem::path& path) const {
    return m_files.Exists(path);
}

platform::Result<void> JsonDataSerializer::Delete(const std::filesystem::path& path) {
    // Forgotten even if the deletion then fails, which costs at most one extra write. A path kept
    // unwritten stays so after a deletion.
    m_onDisk.erase(FullPath(path));
    return m_files.Delete(path);
}

platform::Result<void> JsonDataSerializer::SaveRecord(platform::FieldVisitor::RecordRef& record,
                                                      const std::filesystem::path& path) {
    // Full paths are compared, so a relative path and its absolute form name the same file.
    if (std::find(m_keepUnwritten.begin(), m_keepUnwritten.end(), FullPath(path)) != m_keepUnwritten.end()) {
        return platform::Error{"kept " + platform::Quoted(FullPath(path).string()) +
                               " unwritten: it could not be read or kept aside"};
    }
    platform::Result<std::string> text = platform::ToJson(record);
    if (!text) {
        m_log.Error("Could not write save file " + platform::Quoted(FullPath(path).string()) + ": " +
                    text.ErrorMessage());
        return platform::Error{text.ErrorMessage()};
    }
    const std::filesystem::path full = FullPath(path);
    const auto known = m_onDisk.find(full);
    // Each write is synced, which costs milliseconds; the check that nothing removed the file is a stat.
    if (known != m_onDisk.end() && known->second == text.Value() && m_files.Exists(path)) {
        return {};
    }
    platform::Result<void> written = m_files.WriteAllText(path, text.Value()); // it tells a failed write
    if (written) {
        m_onDisk.insert_or_assign(full, std::move(text.Value()));
    } else {
        // After a failed write the file's content is uncertain. Forgetting it makes the next save
        // try again even with the same text.
        m_onDisk.erase(full);
    }
    return written;
}

bool JsonDataSerializer::LoadRecord(platform::FieldVisitor::RecordRef& record,
                                    const std::filesystem::path& path) {
    if (!m_files.Exists(path)) {
        return false;
    }
    platform::Result<std::string> text = m_files.ReadAllText(path);
    if (!text) {
        // Nothing says the file is damaged: it stays as it is and is never written over in this run.
        m_log.Error("Save file " + platform::Quoted(FullPath(path).string()) + " cannot be read (" +
                    text.ErrorMessage() + "); it stays as it is, playing on defaults that are not saved");
        m_keepUnwritten.push_back(FullPath(path));
        return false;
    }
    RecordView view{&record};
    platform::Result<void> read = platform::FromJson(text.Value(), view);
    if (!read) {
        // The record may be partly filled by now; returning false makes Load drop it.
        MoveAside(path, read.ErrorMessage());
        return false;
    }
    m_onDisk.insert_or_assign(FullPath(path), std::move(text.Value()));
    return true;
}

std::filesystem::path JsonDataSerializer::FullPath(const std::filesystem::path& path) const {
    return platform::Files::Combine(m_files.GetPersistentDataPath(), path);
}

void JsonDataSerializer::MoveAside(const std::filesystem::path& relative, const std::string& reason) {
    const std::filesystem::path path = FullPath(relative);
    const std::string stem = path.string() + ".unreadable-" + TimeStamp();
    std::string aside = stem;
    // The stamp counts whole seconds, so two files can ask for one name: the second gets "-2", the
    // next "-3".
    for (int n = 2; m_files.Exists(aside); ++n) {
        aside = stem + "-" + std::to_string(n);
    }
    platform::Result<void> moved = m_files.Move(path, aside);
    // A successful move frees the path, so LoadOrCreate finds no file there and writes the
    // defaults. After a failed one the file is still present and LoadOrCreate leaves it alone; the
    // list below holds back later saves too.
    if (moved) {
        m_log.Error("Save file " + platform::Quoted(path.string()) + " is unreadable (" + reason +
                    "); kept as " + platform::Quoted(aside) + ", starting from defaults");
    } else {
        m_log.Error("Save file " + platform::Quoted(path.string()) + " is unreadable (" + reason +
                    ") and could not be kept aside (" + moved.ErrorMessage() +
                    "); it will not be written over, playing on defaults");
        m_keepUnwritten.push_back(path);
    }
}

} // namespace Vantor::Serialization
