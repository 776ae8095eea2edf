/*
 * Keeps one variant per key in a hash map, so setting a key with the other kind of value replaces
 * the old one. The typed reads go through Find and the setters through Put, which also tells its
 * caller whether anything changed.
 */
#include "platform/store/MemoryStore.h"

#include <utility>

namespace brimvale::platform {

std::int32_t MemoryStore::GetInt(const std::string& key, std::int32_t defaultValue) const {
    const StoredValue* value = Find(key);
    // get_if gives null for the other kind, so GetInt on a key holding the string "7" returns the
    // default.
    const auto* number = value ? std::get_if<std::int32_t>(value) : nullptr;
    return number ? *number : defaultValue;
}

void MemoryStore::SetInt(const std::string& key, std::int32_t value) {
    Put(key, value);
}

std::string MemoryStore::GetString(const std::string& key, const std::string& defaultValue) const {
    const StoredValue* value = Find(key);
    const auto* text = value ? std::get_if<std::string>(value) : nullptr;
    return text ? *text : defaultValue;
}

void MemoryStore::SetString(const std::string& key, const std::string& value) {
    Put(key, value);
}

bool MemoryStore::HasKey(const std::string& key) const {
    return values_.contains(key);
}

const StoredValue* MemoryStore::Find(const std::string& key) const {
    auto found = values_.find(key);
    return found == values_.end() ? nullptr : &found->second;
}

bool MemoryStore::Put(const std::string& key, StoredValue value) {
    auto found = values_.find(key);
    if (found == values_.end()) {
        values_.emplace(key, std::move(value));
        return true;
    }
    // Variants of different kinds compare unequal, so integer 7 over the string "7" is a change.
    if (found->second == value) {
        return false;
    }
    found->second = std::move(value);
    return true;
}

} // namespace brimvale::platform
