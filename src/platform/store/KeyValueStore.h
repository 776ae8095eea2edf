#pragma once

#include <cstdint>
#include <string>

namespace brimvale::platform {

// The player's persistent key-value store: string keys, each holding either a 32-bit
// integer or a string. A read names the value to return when the key is absent (or holds
// the other kind of value). Every write is durable when the call returns. Writes never throw:
// a write the disk refuses is logged, still answered by later reads, and retried by the
// implementation (see SqliteStore), because the game has no better answer to a full disk.
class KeyValueStore {
public:
    virtual ~KeyValueStore() = default;

    virtual std::int32_t GetInt(const std::string& key, std::int32_t defaultValue) const = 0;
    virtual void SetInt(const std::string& key, std::int32_t value) = 0;
    virtual std::string GetString(const std::string& key, const std::string& defaultValue) const = 0;
    virtual void SetString(const std::string& key, const std::string& value) = 0;
    virtual bool HasKey(const std::string& key) const = 0;
};

} // namespace brimvale::platform
