#pragma once

#include "platform/core/fields.hpp"
#include "platform/core/result.hpp"

#include <filesystem>
#include <optional>

namespace Vantor::Serialization {

// Writes records to files and reads them back. A path without a folder lies in the persistent data folder.
class IDataSerializer {
public:
    virtual ~IDataSerializer() = default;

    template <platform::FieldRecord T>
    platform::Result<void> Save(T& data, const std::filesystem::path& path) {
        platform::detail::TypedRecordRef<T> ref(data);
        return SaveRecord(ref, path);
    }
    // A new record read from the file; empty when there is no usable file at path.
    template <platform::FieldRecord T> std::optional<T> Load(const std::filesystem::path& path) {
        T data{};
        platform::detail::TypedRecordRef<T> ref(data);
        return LoadRecord(ref, path) ? std::optional<T>(std::move(data)) : std::nullopt;
    }
    virtual bool Exists(const std::filesystem::path& path) const = 0;
    // Deleting a missing file does nothing.
    virtual platform::Result<void> Delete(const std::filesystem::path& path) = 0;

protected:
    virtual platform::Result<void> SaveRecord(platform::FieldVisitor::RecordRef& record,
                                              const std::filesystem::path& path) = 0;
    // Fills the fresh record from the file; false when there is none to read.
    virtual bool LoadRecord(platform::FieldVisitor::RecordRef& record, const std::filesystem::path& path) = 0;
};

} // namespace Vantor::Serialization
