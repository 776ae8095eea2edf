#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string_view>
#include <vector>

#include "engine/core/Handle.h"
#include "engine/core/Object.h"
#include "game/daily/achievements/Achievement.h"
#include "game/shell/Singleton.h"

namespace brimvale::game {

class CoinGeneration;

// The achievements of the run (on the surviving managers): lifelong counts that are never
// reset, counted like the daily quests (a level's kills, princesses and chests are temporary
// until the level index is stored, dropped on a replay), their claims, and the ladder of
// milestones whose hero skins the claimed count earns.
class Achievements final : public Singleton<Achievements> {
public:
    std::vector<Achievement> All(); // display order
    std::optional<Achievement> GetDataByType(AchievementType type);

    void IncreaseByType(AchievementType type, std::int32_t value);
    void ResetNumberTemp();
    void UpdateNumberCurrent();
    std::vector<Achievement> GetDatasIsClaimed();
    bool HasNoti();
    // Adds one to the count of every world whose castles are all built.
    void CheckCompleteCastle();

    // Pays the bonus of achievement `id` through `flight` (from `from`) and marks it claimed at
    // once; `then` runs after the last coin has landed. Refused (false, with a warning naming
    // why) when there is no such achievement, it is not reached, or it is claimed already.
    bool Claim(std::string_view id, CoinGeneration& flight, engine::Handle<engine::Object> from = {},
               std::function<void()> then = {});

    // The milestone that the claimed count now reaches exactly, if it is not claimed: its index
    // in the ladder, which is also the index of its hero skin. Asked after each claim; passing a
    // milestone without taking its skin does not offer it again.
    std::optional<std::size_t> MilestoneOffered();
    bool IsMilestoneClaimed(std::size_t index) const;
    // Gives milestone `index`'s hero skin: owned, worn, and the milestone marked taken. False
    // (with a warning) for an index past the ladder or the skins, or a milestone taken already.
    bool ClaimMilestone(std::size_t index);

protected:
    void OnSingletonAwake() override;

private:
    std::vector<std::int32_t> numberTemps_; // parallel to the authored achievements
};

} // namespace brimvale::game
