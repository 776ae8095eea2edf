/*
 * Copies the configured library entries, sorts the copy by unlock level and tests entries against
 * the stored level index.
 */
#include "game/progression/library/LibraryBook.h"

#include <algorithm>

#include "game/shell/ConfigController.h"
#include "game/shell/data/Data.h"

namespace brimvale::game {

void LibraryBook::Reset()
{
    libraryDatas_ = ConfigController::Library().LibraryDatas;
    std::stable_sort(libraryDatas_.begin(), libraryDatas_.end(),
                     [](const LibraryData& a, const LibraryData& b) { return a.LevelUnlock < b.LevelUnlock; });
}

// The bound is inclusive: an entry with LevelUnlock 5 is locked at index 4 and open at index 5.
bool LibraryBook::IsUnlocked(const LibraryData& data) { return Data::IndexLevelCurrent() >= data.LevelUnlock; }

std::int32_t LibraryBook::UnlockedCount() const
{
    return static_cast<std::int32_t>(std::count_if(libraryDatas_.begin(), libraryDatas_.end(), &IsUnlocked));
}

} // namespace brimvale::game
