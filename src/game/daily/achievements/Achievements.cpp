/*
 * Counts progress towards achievements and settles claims, for single achievements and for the
 * milestone ladder. The records come from ConfigController, and the temporary counts sit in
 * numberTemps_ at the same index. IncreaseByType raises a count, then UpdateNumberCurrent stores
 * the temporary ones or ResetNumberTemp drops them. Claiming raises the claimed count, which
 * MilestoneOffered compares with the ladder to find the skin that ClaimMilestone gives.
 */
#include "game/daily/achievements/Achievements.h"

#include <spdlog/spdlog.h>

#include "game/daily/CounterKeys.h"
#include "game/daily/WorldCompletion.h"
#include "game/progression/castles/Universe.h"
#include "game/progression/coins/CoinGeneration.h"
#include "game/progression/skins/SkinCollection.h"
#include "game/shell/ConfigController.h"
#include "game/shell/data/Data.h"
#include "game/shell/events/EventController.h"

namespace brimvale::game {

namespace {

// Achievement uses the same suffix, so a milestone and an achievement with equal Ids would share
// one claimed flag.
constexpr std::string_view MilestoneClaimedSuffix = "Claimed";

// Depends on the order of the enum: Chest and the types with lower values wait for the commit. A
// new type's place there decides how it is counted, unless IncreaseByType handles it by name
// first.
bool IsTemporary(AchievementType type)
{
    return static_cast<std::int32_t>(type) <= static_cast<std::int32_t>(AchievementType::Chest);
}

} // namespace

// One zeroed slot per authored record. All reads the slots with at, which throws if the config has
// more records than it had here.
void Achievements::OnSingletonAwake()
{
    numberTemps_.assign(ConfigController::Achievement().AchievementDatas.size(), 0);
}

// The views point at the config's records and at numberTemps_, so a temporary count set through a
// returned copy changes the shared slot.
std::vector<Achievement> Achievements::All()
{
    const auto& datas = ConfigController::Achievement().AchievementDatas;
    std::vector<Achievement> all;
    all.reserve(datas.size());
    for (std::size_t i = 0; i < datas.size(); ++i) {
        all.emplace_back(datas[i], numberTemps_.at(i));
    }
    return all;
}

std::optional<Achievement> Achievements::GetDataByType(AchievementType type)
{
    // The first match in display order wins, so of two achievements with the same type only the
    // first would be counted.
    for (const Achievement& achievement : All()) {
        if (achievement.Type() == type) {
            return achievement;
        }
    }
    return std::nullopt;
}

void Achievements::IncreaseByType(AchievementType type, std::int32_t value)
{
    std::optional<Achievement> achievement = GetDataByType(type);
    if (!achievement) {
        return;
    }
    // This type and PlayToLevel ignore value: their counts are set outright from the skins owned
    // and the level index, so a repeated call does not count twice.
    if (type == AchievementType::BuySkin) {
        achievement->SetNumberCurrent(
            static_cast<std::int32_t>(SkinCollection::SkinsIsUnlocked(ConfigController::Hero()).size()));
    } else if (type == AchievementType::PlayToLevel) {
        // Raised by the level-index setter before it stores, so it lags one level behind until
        // the home screen raises it again.
        achievement->SetNumberCurrent(Data::IndexLevelCurrent());
    } else if (IsTemporary(type)) {
        // The temporary count holds the whole total, and 0 means nothing was counted yet. With 10
        // stored, a gain of 2 makes it 12 and a further 1 makes it 13, while the stored 10 stays
        // until the commit.
        const std::int32_t base =
            achievement->NumberTemp() == 0 ? achievement->NumberCurrent() : achievement->NumberTemp();
        achievement->SetNumberTemp(base + value);
    } else {
        achievement->SetNumberCurrent(achievement->NumberCurrent() + value);
    }
}

// Stored totals are untouched, so the next gain starts again from NumberCurrent.
void Achievements::ResetNumberTemp()
{
    std::fill(numberTemps_.begin(), numberTemps_.end(), 0);
}

void Achievements::UpdateNumberCurrent()
{
    for (Achievement& achievement : All()) {
        // The total is replaced, not added to: stored 10 and temporary 13 give 13. Skipping 0
        // keeps an achievement that gained nothing from losing its stored count.
        if (achievement.NumberTemp() > 0) {
            achievement.SetNumberCurrent(achievement.NumberTemp());
        }
    }
    ResetNumberTemp();
}

std::vector<Achievement> Achievements::GetDatasIsClaimed()
{
    std::vector<Achievement> claimed;
    for (const Achievement& achievement : All()) {
        if (achievement.IsClaimed()) {
            claimed.push_back(achievement);
        }
    }
    return claimed;
}

bool Achievements::HasNoti()
{
    for (const Achievement& achievement : All()) {
        if (achievement.HasNoti()) {
            return true;
        }
    }
    return false;
}

void Achievements::CheckCompleteCastle()
{
    for (const WorldConfig& world : ConfigController::Universe().Worlds) {
        if (Universe::IsComplete(world)) {
            IncreaseByType(daily::CompleteAchievementOf(world.WorldType), 1);
        }
    }
}

bool Achievements::Claim(std::string_view id, CoinGeneration& flight, engine::Handle<engine::Object> from,
                         std::function<void()> then)
{
    for (Achievement& achievement : All()) {
        if (achievement.Id() != id) {
            continue;
        }
        if (achievement.IsClaimed()) {
            spdlog::warn("achievement {} is claimed already", id);
            return false;
        }
        if (!achievement.IsUnlocked()) {
            spdlog::warn("achievement {} is at {} and cannot be claimed yet", id, achievement.Number());
            return false;
        }
        // Lives until the return, so the flag and the payment both happen within it.
        const auto together = Data::Together();
        // Set before the coins start, so a second claim made while they are in flight is refused
        // above.
        achievement.SetIsClaimed(true);
        flight.PayCoins(achievement.Bonus(), std::move(from), {}, std::move(then));
        return true;
    }
    spdlog::warn("no achievement {}", id);
    return false;
}

std::optional<std::size_t> Achievements::MilestoneOffered()
{
    const auto claimed = static_cast<std::int32_t>(GetDatasIsClaimed().size());
    const auto& ladder = ConfigController::Achievement().AchievementTargetDatas;
    for (std::size_t i = 0; i < ladder.size(); ++i) {
        // Only an exact match counts. With milestones at 5 and 10, a claimed count of 5 gives
        // index 0 and a count of 6 gives nothing.
        if (ladder[i].Number == claimed) {
            if (IsMilestoneClaimed(i)) {
                return std::nullopt;
            }
            return i;
        }
    }
    return std::nullopt;
}

bool Achievements::IsMilestoneClaimed(std::size_t index) const
{
    const auto& ladder = ConfigController::Achievement().AchievementTargetDatas;
    // An index past the ladder reads as not claimed, so this answer alone does not show that a
    // milestone exists.
    return index < ladder.size() && daily::Flag(ladder[index].Id, MilestoneClaimedSuffix);
}

bool Achievements::ClaimMilestone(std::size_t index)
{
    const auto& ladder = ConfigController::Achievement().AchievementTargetDatas;
    const std::vector<SkinData> skins = SkinCollection::SkinAchievements(ConfigController::Hero());
    // Milestones and skins are paired by index, so both lists must reach it. With 4 milestones and
    // 3 skins, index 3 is refused.
    if (index >= ladder.size() || index >= skins.size()) {
        spdlog::warn("no achievement milestone {} with a hero skin ({} milestones, {} skins)", index, ladder.size(),
                     skins.size());
        return false;
    }
    if (IsMilestoneClaimed(index)) {
        spdlog::warn("achievement milestone {} is claimed already", ladder[index].Id);
        return false;
    }
    const SkinData& skin = skins[index];
    Data::SetSkinHeroCurrent(skin.SkinName);
    SkinCollection::Unlock(skin);
    daily::SetFlag(ladder[index].Id, MilestoneClaimedSuffix, true);
    // Raised last, so a listener that reads the data finds the skin worn and owned and the
    // milestone taken.
    EventController::SkinPopupReseted().Raise();
    return true;
}

} // namespace brimvale::game
