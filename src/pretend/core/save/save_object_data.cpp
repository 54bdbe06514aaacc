/*
 * Implements lookups and edits on a flat list of key and value pairs, where one key can hold a
 * single value or several. InsertPair, TryGetString and TryGetInt treat a key as single and use
 * its first pair, while the WithValue methods and SetStrings and GetStrings treat it as a list.
 * All of them search from the front, and the pointers they hand out hold only until pairs are
 * added or removed.
 */
#include "pretend/core/save/save_object_data.hpp"

#include "pretend/core/save/saved_fields.hpp"
#include "util/string_ext.hpp"

#include <algorithm>

namespace Vantor::Pretend {

namespace {

bool HasKey(const KVData& pair, std::string_view key) {
    return StringExt::IsEqual(pair.k, key);
}

bool HasKeyAndValue(const KVData& pair, std::string_view key, std::string_view value) {
    return HasKey(pair, key) && StringExt::IsEqual(pair.v, value);
}

} // namespace

const KVData* SaveObjectData::Find(std::string_view key) const {
    const auto found = std::find_if(kv.begin(), kv.end(), [&](const KVData& p) { return HasKey(p, key); });
    return found != kv.end() ? &*found : nullptr;
}

// Only the value is replaced: the pair keeps its place and the letter case of its old key, and
// later pairs of the same key stay as they are.
void SaveObjectData::InsertPair(KVData pair) {
    if (KVData* existing = TryGetPair(pair.k)) {
        existing->v = std::move(pair.v);
        return;
    }
    AddPair(std::move(pair));
}

// Removes just the first pair of the key, so a repeated key is still found afterwards, with its
// next value.
void SaveObjectData::RemovePair(std::string_view key) {
    const auto found = std::find_if(kv.begin(), kv.end(), [&](const KVData& p) { return HasKey(p, key); });
    if (found != kv.end()) {
        kv.erase(found);
    }
}

KVData* SaveObjectData::TryGetPair(std::string_view key) {
    // Casting const away is allowed here because this method is not const, so the pairs themselves
    // can be changed.
    return const_cast<KVData*>(Find(key));
}

KVData* SaveObjectData::TryGetPairWithValue(std::string_view key, std::string_view value) {
    const auto found =
        std::find_if(kv.begin(), kv.end(), [&](const KVData& p) { return HasKeyAndValue(p, key, value); });
    return found != kv.end() ? &*found : nullptr;
}

// Lets one key collect different values: after "a" and "b" both pairs exist, and adding "A"
// changes nothing because case is ignored.
void SaveObjectData::AddPairWithValue(std::string_view key, std::string_view value) {
    if (TryGetPairWithValue(key, value) == nullptr) {
        AddPair(KVData(std::string(key), std::string(value)));
    }
}

// The result tells whether a pair was removed; at most one goes per call.
bool SaveObjectData::RemovePairWithValue(std::string_view key, std::string_view value) {
    const auto found =
        std::find_if(kv.begin(), kv.end(), [&](const KVData& p) { return HasKeyAndValue(p, key, value); });
    if (found == kv.end()) {
        return false;
    }
    kv.erase(found);
    return true;
}

bool SaveObjectData::TryGetString(std::string_view key, std::string& text) const {
    const KVData* pair = Find(key);
    // The output is overwritten even on failure, so no text from an earlier call is left in it.
    text = pair != nullptr ? pair->v : std::string();
    return pair != nullptr;
}

bool SaveObjectData::TryGetInt(std::string_view key, int& number) const {
    const KVData* pair = Find(key);
    if (pair == nullptr) {
        number = -1;
        return false;
    }
    if (!SavedFields::ToInt(pair->v, number)) {
        // A failed parse may already have written leading digits, such as 12 from "12a", so the
        // number is set back to 0.
        number = 0;
        return false;
    }
    return true;
}

void SaveObjectData::SetStrings(std::string_view key, const std::vector<std::string>& values) {
    // Old pairs go first, or the new values would join them. An empty list leaves the key with no
    // pairs at all.
    std::erase_if(kv, [&](const KVData& p) { return HasKey(p, key); });
    for (const std::string& value : values) {
        AddPair(KVData(std::string(key), value));
    }
}

std::vector<std::string> SaveObjectData::GetStrings(std::string_view key) const {
    std::vector<std::string> values;
    for (const KVData& pair : kv) {
        if (HasKey(pair, key)) {
            values.push_back(pair.v);
        }
    }
    return values;
}

} // namespace Vantor::Pretend
