#pragma once

#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

#include "engine/core/Handle.h"
#include "engine/core/Object.h"
#include "game/daily/quests/DailyQuest.h"
#include "game/shell/Singleton.h"

namespace brimvale::game {

class CoinGeneration;

// The daily quests of the run (on the surviving managers): the list of the day, the counters
// that game events raise into it, the day change and the claims. The day is Data::TotalDays,
// whole 24-hour periods since the first start, and the lists come round in a cycle.
//
// Most kinds count inside a level as a temporary total that becomes the stored count only when
// the level index is stored (continuing after a win or a skip) and is dropped on a replay; the
// castle kinds, log-ins and watched videos are stored at once; the skin kind is set to the
// number of owned hero skins.
class DailyQuests final : public Singleton<DailyQuests> {
public:
    // Where in the cycle today is: TotalDays modulo the number of lists.
    std::size_t DayIndex() const;
    // Today's quests, in list order, linked to their kind's text and icon.
    std::vector<DailyQuest> DayCurrent();
    // The first quest of today's list that counts `type`.
    std::optional<DailyQuest> GetItemByType(DailyQuestType type);

    void IncreaseByType(DailyQuestType type, std::int32_t value);
    // Drops the running level's counts (a replay).
    void ResetNumberTemp();
    // Stores today's running counts, then drops them all. Counts made on a list whose day ended
    // inside the level are lost with it.
    void UpdateNumberCurrent();
    bool HasNoti();
    // The start of a day: clears yesterday's list (counts and claims), so it starts fresh when
    // its turn comes round again. Run at every start and each time the quest screen opens.
    void Reset();
    // Counts the current world once more while all of its castles are built.
    void CheckCompleteCastle();

    // Pays the bonus of today's quest `id` through `flight` (from `from`) and marks it claimed
    // at once, so a restart before the coins land keeps the claim. Refused (false, with a
    // warning naming why) when the quest is not today's, not done or already claimed.
    bool Claim(std::string_view id, CoinGeneration& flight, engine::Handle<engine::Object> from = {});

protected:
    void OnSingletonAwake() override;

private:
    DailyQuestRun& RunOf(std::size_t day, std::size_t index);
    void AnnounceIfDone(const DailyQuest& quest);

    std::vector<std::vector<DailyQuestRun>> runs_; // parallel to the authored lists
};

} // namespace brimvale::game
