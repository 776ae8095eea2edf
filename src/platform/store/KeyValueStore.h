#pragma once

#include <cstdint>
#include <functional>
#include <string>

namespace brimvale::platform {

// The player's persistent key-value store: string keys, each holding either a 32-bit
// integer or a string. A read names the value to return when the key is absent (or holds
// the other kind of value). Every write is durable when the call returns, or the store says it
// is not. Writes never throw: a write the disk refuses is logged, still answered by later
// reads, and retried by the implementation (see SqliteStore), because the game has no better
// answer to a full disk than to keep playing and tell the player.
class KeyValueStore {
public:
    virtual ~KeyValueStore() = default;

    virtual std::int32_t GetInt(const std::string& key, std::int32_t defaultValue) const = 0;
    virtual void SetInt(const std::string& key, std::int32_t value) = 0;
    virtual std::string GetString(const std::string& key, const std::string& defaultValue) const = 0;
    virtual void SetString(const std::string& key, const std::string& value) = 0;
    virtual bool HasKey(const std::string& key) const = 0;

    // --- whether writes reach the disk (a store without a file always answers that they do) ---

    // True while the store can write and every value set in this session has been written.
    virtual bool SavingWorks() const { return true; }
    // Why saving does not work, naming the file and the cause; empty while it works.
    virtual std::string SavingProblem() const { return {}; }
    // False while the value last set under `key` has not reached the disk.
    virtual bool IsSaved(const std::string& /*key*/) const { return true; }
    // Called with the new answer of SavingWorks() each time it changes, never for a repeat. One
    // listener at a time; an empty function removes it.
    virtual void SetSavingListener(std::function<void(bool savingWorks)> /*listener*/) {}

    // --- writes that belong together ---

    // The writes made between BeginTogether and the matching EndTogether reach the disk in one
    // commit at EndTogether, so a kill never leaves one without the others (a price paid without
    // the thing bought). Reads see each value at once. Pairs nest; the outermost one commits.
    // A store without a file has nothing to do.
    virtual void BeginTogether() {}
    virtual void EndTogether() {}
};

// Holds a store's writes together while it lives (see KeyValueStore::BeginTogether).
class WritesTogether {
public:
    explicit WritesTogether(KeyValueStore& store) : store_(store) { store_.BeginTogether(); }
    ~WritesTogether() { store_.EndTogether(); }
    WritesTogether(const WritesTogether&) = delete;
    WritesTogether& operator=(const WritesTogether&) = delete;

private:
    KeyValueStore& store_;
};

} // namespace brimvale::platform
