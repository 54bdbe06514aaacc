#pragma once

#include "core/data_serializer.hpp"

#include <filesystem>
#include <map>
#include <string>
#include <vector>

namespace platform {
class Files;
class Log;
} // namespace platform

namespace Vantor::Serialization {

// Records as compact JSON text, one member per field in declaration order; members a record does not
// declare are ignored and absent ones keep the record's defaults. A file that was read and does not parse
// as the record is logged with its path and the reason and moved aside as "<file>.unreadable-<time>", so
// nothing the player had is lost, and loading reports no record. A file that cannot be read at all
// (permission denied) is logged and left where it is, and this run never writes over it. A save whose text
// is what the file held when this run last wrote or read it writes nothing: the file already holds it.
class JsonDataSerializer final : public IDataSerializer {
public:
    JsonDataSerializer(platform::Files& files, platform::Log& log) : m_files(files), m_log(log) {}

    bool Exists(const std::filesystem::path& path) const override;
    platform::Result<void> Delete(const std::filesystem::path& path) override;

protected:
    platform::Result<void> SaveRecord(platform::FieldVisitor::RecordRef& record,
                                      const std::filesystem::path& path) override;
    bool LoadRecord(platform::FieldVisitor::RecordRef& record, const std::filesystem::path& path) override;

private:
    // The path as the files service takes it: under the persistent data folder unless absolute.
    std::filesystem::path FullPath(const std::filesystem::path& path) const;
    void MoveAside(const std::filesystem::path& relative, const std::string& reason);

    platform::Files& m_files;
    platform::Log& m_log;
    // Files that could not be read, or not kept aside: never written over in this run, so nothing is lost.
    std::vector<std::filesystem::path> m_keepUnwritten;
    // The text of each file as this run last wrote or read it.
    std::map<std::filesystem::path, std::string> m_onDisk;
};

} // namespace Vantor::Serialization
