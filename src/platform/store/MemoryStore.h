#pragma once

#include "platform/store/KeyValueStore.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <unordered_map>
#include <variant>

namespace brimvale::platform {

// What one key holds: an integer or a string, never both.
using StoredValue = std::variant<std::int32_t, std::string>;

// The store without a file. Tests use it as a fresh, isolated player; SqliteStore keeps one as
// its read cache, so both answer every read by the same rules.
class MemoryStore final : public KeyValueStore {
public:
    std::int32_t GetInt(const std::string& key, std::int32_t defaultValue) const override;
    void SetInt(const std::string& key, std::int32_t value) override;
    std::string GetString(const std::string& key, const std::string& defaultValue) const override;
    void SetString(const std::string& key, const std::string& value) override;
    bool HasKey(const std::string& key) const override;

    // The value under key, or nullptr when the key is absent.
    const StoredValue* Find(const std::string& key) const;
    // Stores value under key, replacing a value of either kind. Returns false when the key
    // already held exactly this value, so a caller with a slow backing file can skip the write.
    bool Put(const std::string& key, StoredValue value);
    std::size_t Size() const { return values_.size(); }

private:
    std::unordered_map<std::string, StoredValue> values_;
};

} // namespace brimvale::platform
