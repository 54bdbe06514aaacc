/*
 * Implements a small ordered multimap over a plain vector of text pairs. Lookups scan from the
 * front through HasKey or HasKeyAndValue, which ignore letter case, so the earliest pair hides
 * later ones with the same key. Numbers are stored as text and parsed again on each read. Returned
 * pointers point into the vector and last only until pairs are added or removed.
 */
#include "pretend/core/save/save_object_data.hpp"

#include "util/string_ext.hpp"

#include <algorithm>
#include <cctype>
#include <charconv>

namespace Vantor::Pretend {

namespace {

bool HasKey(const KVData& pair, std::string_view key) {
    return StringExt::IsEqual(pair.k, key);
}

bool HasKeyAndValue(const KVData& pair, std::string_view key, std::string_view value) {
    return HasKey(pair, key) && StringExt::IsEqual(pair.v, value);
}

std::string_view Trim(std::string_view text) {
    // std::isspace is undefined for negative values, which a plain char may hold for non-ASCII
    // bytes, hence the cast.
    const auto isSpace = [](char c) { return std::isspace(static_cast<unsigned char>(c)) != 0; };
    while (!text.empty() && isSpace(text.front())) {
        text.remove_prefix(1);
    }
    while (!text.empty() && isSpace(text.back())) {
        text.remove_suffix(1);
    }
    return text;
}

// std::from_chars accepts neither leading spaces nor a plus sign, so both are removed first. The
// whole text must then be consumed: " +12 " gives 12, while "12a" stops before the "a" and fails,
// as does a value too large for int. On failure number may already hold a partial result such as
// that 12.
bool ParseDecimal(std::string_view text, int& number) {
    text = Trim(text);
    // One sign at most: "+-5" is not a number.
    if (!text.empty() && text.front() == '+') {
        text.remove_prefix(1);
        if (text.empty() || text.front() == '-') {
            return false;
        }
    }
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    return !text.empty() && error == std::errc() && end == text.data() + text.size();
}

} // namespace

const KVData* SaveObjectData::Find(std::string_view key) const {
    const auto found = std::find_if(kv.begin(), kv.end(), [&](const KVData& p) { return HasKey(p, key); });
    return found != kv.end() ? &*found : nullptr;
}

void SaveObjectData::InsertPair(KVData pair) {
    // Only the value is replaced, so the pair keeps its position and the spelling its key was
    // first stored with.
    if (KVData* existing = TryGetPair(pair.k)) {
        existing->v = std::move(pair.v);
        return;
    }
    AddPair(std::move(pair));
}

// Removes just the first match; a later pair with the same key then becomes the one lookups
// return.
void SaveObjectData::RemovePair(std::string_view key) {
    const auto found = std::find_if(kv.begin(), kv.end(), [&](const KVData& p) { return HasKey(p, key); });
    if (found != kv.end()) {
        kv.erase(found);
    }
}

KVData* SaveObjectData::TryGetPair(std::string_view key) {
    return const_cast<KVData*>(Find(key));
}

KVData* SaveObjectData::TryGetPairWithValue(std::string_view key, std::string_view value) {
    const auto found =
        std::find_if(kv.begin(), kv.end(), [&](const KVData& p) { return HasKeyAndValue(p, key, value); });
    return found != kv.end() ? &*found : nullptr;
}

// Lets one key hold a set of values: after "a"/"1", adding "a"/"2" appends a second pair, but
// adding "A"/"1" changes nothing.
void SaveObjectData::AddPairWithValue(std::string_view key, std::string_view value) {
    if (TryGetPairWithValue(key, value) == nullptr) {
        AddPair(KVData(std::string(key), std::string(value)));
    }
}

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
    text = pair != nullptr ? pair->v : std::string();
    return pair != nullptr;
}

bool SaveObjectData::TryGetInt(std::string_view key, int& number) const {
    const KVData* pair = Find(key);
    if (pair == nullptr) {
        number = -1;
        return false;
    }
    if (!ParseDecimal(pair->v, number)) {
        // Overwrites whatever a partly successful parse left behind.
        number = 0;
        return false;
    }
    return true;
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
