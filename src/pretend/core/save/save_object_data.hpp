#pragma once

#include "platform/core/fields.hpp"
#include "pretend/core/save/kv_data.hpp"

#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace Vantor::Pretend {

// The saved state of one object, or a record store: an id and its pairs in insertion order. Keys may
// repeat; keys and values compare ignoring letter case, and every lookup takes the first match.
struct SaveObjectData {
    SaveObjectData() = default;
    explicit SaveObjectData(std::string objectId) : id(std::move(objectId)) {}

    int Count() const { return static_cast<int>(kv.size()); }
    void Clear() { kv.clear(); }
    // Appends, even when the key is already present.
    void AddPair(KVData pair) { kv.push_back(std::move(pair)); }
    // The first pair of that key takes the new value; without one the pair is appended.
    void InsertPair(KVData pair);
    void RemovePair(std::string_view key);
    // The first pair of that key, or null.
    KVData* TryGetPair(std::string_view key);
    KVData* TryGetPairWithValue(std::string_view key, std::string_view value);
    // Appends unless a pair with this key and value exists.
    void AddPairWithValue(std::string_view key, std::string_view value);
    bool RemovePairWithValue(std::string_view key, std::string_view value);
    // The first value of that key; false and "" when absent.
    bool TryGetString(std::string_view key, std::string& text) const;
    // False and -1 when absent; false and 0 when the value is not a decimal integer.
    bool TryGetInt(std::string_view key, int& number) const;
    // The values of every pair of that key, in order.
    std::vector<std::string> GetStrings(std::string_view key) const;
    // Every pair of that key gives way to one pair per value, in order, at the end.
    void SetStrings(std::string_view key, const std::vector<std::string>& values);

    void VisitFields(platform::FieldVisitor& visitor) {
        platform::Field(visitor, "id", id);
        platform::Field(visitor, "kv", kv);
    }

    std::string id;
    std::vector<KVData> kv;

private:
    const KVData* Find(std::string_view key) const;
};

} // namespace Vantor::Pretend
