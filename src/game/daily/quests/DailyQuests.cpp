#include "game/daily/quests/DailyQuests.h"

#include <spdlog/spdlog.h>

#include "engine/core/Engine.h"
#include "game/daily/WorldCompletion.h"
#include "game/progression/castles/Universe.h"
#include "game/progression/coins/CoinGeneration.h"
#include "game/progression/skins/SkinCollection.h"
#include "game/shell/ConfigController.h"
#include "game/shell/analytics/AnalyticController.h"
#include "game/shell/data/Data.h"
#include "game/shell/events/EventController.h"

namespace brimvale::game {

namespace {

// A quest reached its target: the toast keeps it at once and is asked to show it this long after.
constexpr double ToastDelay = 0.1;

bool IsCommittedAtOnce(DailyQuestType type)
{
    const auto value = static_cast<std::int32_t>(type);
    return (value >= static_cast<std::int32_t>(DailyQuestType::CompleteEarth) &&
            value <= static_cast<std::int32_t>(DailyQuestType::CompleteOlympus)) ||
           type == DailyQuestType::LogIntoTheGame || type == DailyQuestType::WatchVideoReward;
}

const DailyQuestData* KindOf(const DailyQuestConfig& config, DailyQuestType type)
{
    for (const DailyQuestData& data : config.DailyQuestDatas) {
        if (data.Type == type) {
            return &data;
        }
    }
    return nullptr;
}

} // namespace

void DailyQuests::OnSingletonAwake()
{
    const DailyQuestConfig& config = ConfigController::DailyQuest();
    runs_.clear();
    for (const DailyQuestDay& day : config.DailyQuestDays) {
        runs_.emplace_back(day.DailyQuestDayItems.size());
    }
}

DailyQuestRun& DailyQuests::RunOf(std::size_t day, std::size_t index)
{
    return runs_.at(day).at(index);
}

std::size_t DailyQuests::DayIndex() const
{
    const std::size_t lists = ConfigController::DailyQuest().DailyQuestDays.size();
    if (lists == 0) {
        return 0;
    }
    return static_cast<std::size_t>(Data::TotalDays()) % lists; // TotalDays is never negative
}

std::vector<DailyQuest> DailyQuests::DayCurrent()
{
    const DailyQuestConfig& config = ConfigController::DailyQuest();
    std::vector<DailyQuest> quests;
    if (config.DailyQuestDays.empty()) {
        return quests;
    }
    const std::size_t day = DayIndex();
    const auto& items = config.DailyQuestDays[day].DailyQuestDayItems;
    for (std::size_t i = 0; i < items.size(); ++i) {
        DailyQuestRun& run = RunOf(day, i);
        // Linked whenever the list is taken, so a day that begins while the game runs has its
        // texts and icons at once (a toast raised then has something to show).
        run.Data = KindOf(config, items[i].Type);
        quests.emplace_back(items[i], run);
    }
    return quests;
}

std::optional<DailyQuest> DailyQuests::GetItemByType(DailyQuestType type)
{
    for (const DailyQuest& quest : DayCurrent()) {
        if (quest.Type() == type) {
            return quest;
        }
    }
    return std::nullopt;
}

void DailyQuests::IncreaseByType(DailyQuestType type, std::int32_t value)
{
    std::optional<DailyQuest> quest = GetItemByType(type);
    if (!quest) {
        return; // not one of today's kinds: counted nowhere
    }
    if (IsCommittedAtOnce(type)) {
        quest->SetNumberCurrent(quest->NumberCurrent() + value);
    } else if (type == DailyQuestType::BuySkin) {
        quest->SetNumberCurrent(static_cast<std::int32_t>(SkinCollection::SkinsIsUnlocked(ConfigController::Hero()).size()));
    } else {
        // The first event of a level starts from the stored count, so the temporary value is
        // the total that the next commit stores.
        const std::int32_t base = quest->NumberTemp() == 0 ? quest->NumberCurrent() : quest->NumberTemp();
        quest->SetNumberTemp(base + value);
    }
    AnnounceIfDone(*quest);
}

// Reads the stored count, so a kind counted inside a level announces itself at its first event
// after the commit that reached the target.
void DailyQuests::AnnounceIfDone(const DailyQuest& quest)
{
    if (!quest.HasNoti() || quest.IsShownNoti()) {
        return;
    }
    EventController::DailyQuestCompleted().Raise(QuestToastItem{quest.Id(), quest.Title(), quest.Number(), quest.Sprite()});
    GetEngine().After(ToastDelay, [] { EventController::QuestToastRequested().Raise(); }, Life());
}

// Every list, not only today's: counts left on a list whose day ended inside the level would
// otherwise come back with that list a cycle later.
void DailyQuests::ResetNumberTemp()
{
    for (std::vector<DailyQuestRun>& day : runs_) {
        for (DailyQuestRun& run : day) {
            run.NumberTemp = 0;
        }
    }
}

void DailyQuests::UpdateNumberCurrent()
{
    for (DailyQuest& quest : DayCurrent()) {
        if (quest.NumberTemp() > 0) {
            quest.SetNumberCurrent(quest.NumberTemp());
        }
    }
    ResetNumberTemp();
}

bool DailyQuests::HasNoti()
{
    for (const DailyQuest& quest : DayCurrent()) {
        if (quest.HasNoti()) {
            return true;
        }
    }
    return false;
}

void DailyQuests::Reset()
{
    const DailyQuestConfig& config = ConfigController::DailyQuest();
    const std::int32_t days = Data::TotalDays();
    if (days > 0 && !config.DailyQuestDays.empty()) {
        const std::size_t yesterday = static_cast<std::size_t>(days - 1) % config.DailyQuestDays.size();
        const auto& items = config.DailyQuestDays[yesterday].DailyQuestDayItems;
        for (std::size_t i = 0; i < items.size(); ++i) {
            DailyQuest quest(items[i], RunOf(yesterday, i));
            quest.SetNumberCurrent(0);
            quest.SetIsClaimed(false);
        }
    }
    DayCurrent(); // links today's quests
}

void DailyQuests::CheckCompleteCastle()
{
    const WorldType current = Data::WorldCurrent();
    for (const WorldConfig& world : ConfigController::Universe().Worlds) {
        if (world.WorldType == current) {
            if (Universe::IsComplete(world)) {
                IncreaseByType(daily::CompleteQuestOf(current), 1);
            }
            return;
        }
    }
}

bool DailyQuests::Claim(std::string_view id, CoinGeneration& flight, engine::Handle<engine::Object> from)
{
    for (DailyQuest& quest : DayCurrent()) {
        if (quest.Id() != id) {
            continue;
        }
        if (quest.IsClaimed()) {
            spdlog::warn("daily quest {} is claimed already", id);
            return false;
        }
        if (!quest.IsUnlocked()) {
            spdlog::warn("daily quest {} is at {} and cannot be claimed yet", id, quest.Number());
            return false;
        }
        {
            const auto together = Data::Together();
            quest.SetIsClaimed(true);
            flight.PayCoins(quest.Bonus(), std::move(from));
        }
        AnalyticController::ClaimDailyQuest();
        if (!Data::IsClaimFirstDailyQuest()) {
            Data::SetIsClaimFirstDailyQuest(true);
            AnalyticController::ClaimFirstDailyQuest();
        }
        return true;
    }
    spdlog::warn("no daily quest {} in today's list", id);
    return false;
}

} // namespace brimvale::game
