#pragma once

#include <cstdint>
#include <vector>

#include "game/shell/Singleton.h"
#include "game/shell/config/LibraryConfig.h"

namespace brimvale::game {

// The library's entries as the screens list them: the configured enemies in the order of the
// level that unlocks them. The configuration registry's first frame puts them in order (its
// reset step); the published configuration itself stays as authored.
class LibraryBook final : public Singleton<LibraryBook> {
public:
    // Sorts by LevelUnlock, ascending; entries of one level keep their authored order.
    void Reset();
    const std::vector<LibraryData>& LibraryDatas() const { return libraryDatas_; }

    // Open from the level index it names on (the stored, 0-based index).
    static bool IsUnlocked(const LibraryData& data);
    std::int32_t UnlockedCount() const;

protected:
    void OnSingletonAwake() override { Reset(); }

private:
    std::vector<LibraryData> libraryDatas_;
};

} // namespace brimvale::game
