#pragma once

#include "core/data_serializer.hpp"
#include "platform/core/log.hpp"

#include <filesystem>
#include <string_view>

namespace Vantor::Serialization {

class GamePersisters;

template <class T = void> class IPersister;

// One record of saved state, held in memory for the whole run, and the file it lives in.
template <> class IPersister<void> {
public:
    virtual ~IPersister() = default;
    virtual void Save(IDataSerializer& serializer) = 0;
    // Replaces the record by its defaults (a persister may do nothing here).
    virtual void Reset(IDataSerializer& serializer) = 0;
    // Loads the record, or makes and saves its defaults when there is no file yet.
    virtual void Init(IDataSerializer& serializer) = 0;
    // After every persister has loaded.
    virtual void StartPersister(GamePersisters& persisters) = 0;
};

// A persister of records of type T.
template <class T> class IPersister : public IPersister<> {
public:
    using Record = T;
};

// The common Init of a persister: the record from its file, or else the record's defaults, announced with
// missingLine and written at once so that the file exists from the first run on. An unreadable file that
// could not be moved aside is left alone rather than written over.
template <platform::FieldRecord T>
T LoadOrCreate(IDataSerializer& serializer, const std::filesystem::path& path, platform::Log& log,
               std::string_view missingLine) {
    if (std::optional<T> loaded = serializer.Load<T>(path)) {
        return std::move(*loaded);
    }
    T record{};
    if (!serializer.Exists(path)) {
        log.Info(missingLine);
        static_cast<void>(serializer.Save(record, path)); // it logs a failed write
    }
    return record;
}

} // namespace Vantor::Serialization
