/*
 * Turns typed reads and writes into calls on the key-value store, which is looked up through
 * Services each time, so the class holds no state of its own. Properties go through the typed
 * accessors, adding a key, a default and in places a limit. Setters that announce a change store
 * first and raise afterwards, so listeners can read the new value back. The hand-over slots live
 * in Services and are returned by reference, without passing through the store.
 */
#include "game/shell/data/Data.h"

#include <algorithm>
#include <chrono>

#include <spdlog/spdlog.h>

#include "game/shell/Services.h"
#include "game/shell/ConfigController.h"
#include "game/shell/data/CoinBounds.h"
#include "game/shell/data/Constants.h"
#include "game/shell/data/FirstStartDate.h"

namespace brimvale::game {

namespace {

platform::KeyValueStore& Store()
{
    return Services().Store();
}

// Makes an owned string from the view, since a view need not end in a terminator.
std::string Key(std::string_view key)
{
    return std::string(key);
}

} // namespace

// The returned object is the scope itself: bind it to a named local, as SettleCoinsOwed does,
// because an unnamed temporary ends at once.
platform::WritesTogether Data::Together()
{
    return platform::WritesTogether(Store());
}

bool Data::GetBool(std::string_view key, bool defaultValue)
{
    // The default travels as 1 or 0 through the same test as a stored value; a stored negative
    // number reads as false.
    return Store().GetInt(Key(key), defaultValue ? 1 : 0) > 0;
}

void Data::SetBool(std::string_view id, bool value)
{
    Store().SetInt(Key(id), value ? 1 : 0);
}

std::int32_t Data::GetInt(std::string_view key, std::int32_t defaultValue)
{
    return Store().GetInt(Key(key), defaultValue);
}

void Data::SetInt(std::string_view id, std::int32_t value)
{
    Store().SetInt(Key(id), value);
}

std::string Data::GetString(std::string_view key, std::string_view defaultValue)
{
    return Store().GetString(Key(key), std::string(defaultValue));
}

void Data::SetString(std::string_view id, std::string_view value)
{
    Store().SetString(Key(id), std::string(value));
}

std::int32_t Data::IndexLevelCurrent()
{
    return GetInt(Constants::INDEX_LEVEL_CURRENT, 0);
}

void Data::SetIndexLevelCurrent(std::int32_t value)
{
    // Each hook may be unset, so it is tested before the call. All three run before the new index
    // is stored, so a hook that reads IndexLevelCurrent still sees the old level.
    ShellHooks& hooks = Services().Hooks;
    if (hooks.IncreaseAchievementByType) {
        hooks.IncreaseAchievementByType(AchievementType::PlayToLevel, 1);
    }
    if (hooks.CommitAchievementCounters) {
        hooks.CommitAchievementCounters();
    }
    if (hooks.CommitDailyQuestCounters) {
        hooks.CommitDailyQuestCounters();
    }
    SetInt(Constants::INDEX_LEVEL_CURRENT, value);
    Services().Events.LevelCurrentChanged.Raise();
}

// A wallet edited beyond MaxCoinTotal either way reads as held to it, so that adding a prize or
// paying a price cannot overflow.
std::int32_t Data::CoinTotal()
{
    return std::clamp(GetInt(Constants::COIN_TOTAL, 0), -MaxCoinTotal, MaxCoinTotal);
}

void Data::SetCoinTotal(std::int32_t value)
{
    // Debts down to -MaxCoinTotal are kept, not raised to 0. The event follows every call, even
    // when the total did not change.
    SetInt(Constants::COIN_TOTAL, std::clamp(value, -MaxCoinTotal, MaxCoinTotal));
    Services().Events.CoinTotalChanged.Raise();
}

std::int32_t Data::CoinsOwed()
{
    // Unlike the total, this cannot be negative: a stored -5 reads as 0, so settling never takes
    // coins away.
    return std::clamp(GetInt(Constants::COIN_OWED, 0), 0, MaxCoinTotal);
}

void Data::SetCoinsOwed(std::int32_t value)
{
    SetInt(Constants::COIN_OWED, std::clamp(value, 0, MaxCoinTotal));
}

void Data::SettleCoinsOwed()
{
    const std::int32_t owed = CoinsOwed();
    if (owed == 0) {
        return;
    }
    spdlog::info("paying {} coins of a prize the last run claimed but did not finish paying", owed);
    // Clearing the debt and paying it must reach the disk as one, or a kill between them would
    // lose the coins or pay them twice. The sum is at most 1,000,000,000 + 1,000,000,000, which
    // fits in 32 bits, and SetCoinTotal then holds it to MaxCoinTotal. Its event is raised inside
    // this scope, so what listeners write joins the same group.
    const auto together = Together();
    SetCoinsOwed(0);
    SetCoinTotal(CoinTotal() + owed);
}

bool Data::SoundState() { return GetBool(Constants::SOUND_STATE, true); }
void Data::SetSoundState(bool on) { SetBool(Constants::SOUND_STATE, on); }
bool Data::MusicState() { return GetBool(Constants::MUSIC_STATE, true); }
void Data::SetMusicState(bool on) { SetBool(Constants::MUSIC_STATE, on); }
bool Data::VibrateState() { return GetBool(Constants::VIBRATE_STATE, false); }
void Data::SetVibrateState(bool on) { SetBool(Constants::VIBRATE_STATE, on); }

std::string Data::SkinHeroCurrent()
{
    // The default is looked up on each read and not written here, so a player who never chose a
    // skin follows the configuration.
    return GetString(Constants::SKIN_HERO_CURRENT, ConfigController::Hero().DefaultSkinName().value_or(""));
}

void Data::SetSkinHeroCurrent(std::string_view skinName)
{
    SetString(Constants::SKIN_HERO_CURRENT, skinName);
    Services().Events.SkinHeroCurrentChanged.Raise();
}

std::string Data::SkinPrincessCurrent()
{
    return GetString(Constants::SKIN_PRINCESS_CURRENT, ConfigController::Princess().DefaultSkinName().value_or(""));
}

void Data::SetSkinPrincessCurrent(std::string_view skinName)
{
    SetString(Constants::SKIN_PRINCESS_CURRENT, skinName);
    Services().Events.SkinPrincessCurrentChanged.Raise();
}

WorldType Data::WorldCurrent()
{
    // Used only while no world is stored. Should the configuration name no default, WorldType{}
    // gives the value 0, Earth.
    const auto fallback = static_cast<std::int32_t>(ConfigController::Universe().DefaultWorldType().value_or(WorldType{}));
    return static_cast<WorldType>(GetInt(Constants::WORLD_CURRENT, fallback));
}

void Data::SetWorldCurrent(WorldType world)
{
    SetInt(Constants::WORLD_CURRENT, static_cast<std::int32_t>(world));
}

std::int32_t Data::DailyRewardCurrent() { return GetInt(Constants::DAILY_REWARD_CURRENT, 0); }
void Data::SetDailyRewardCurrent(std::int32_t value) { SetInt(Constants::DAILY_REWARD_CURRENT, value); }
std::string Data::DateTimeStart() { return GetString(Constants::DATE_TIME_START, ""); }
void Data::SetDateTimeStart(std::string_view text) { SetString(Constants::DATE_TIME_START, text); }
std::int32_t Data::PercentProgressGift() { return GetInt(Constants::PERCENT_PROGRESS_GIFT, 0); }
void Data::SetPercentProgressGift(std::int32_t value) { SetInt(Constants::PERCENT_PROGRESS_GIFT, value); }
std::int32_t Data::JoinFbProgress() { return GetInt(Constants::JOIN_FB_PROGRESS, 0); }
void Data::SetJoinFbProgress(std::int32_t value) { SetInt(Constants::JOIN_FB_PROGRESS, value); }

std::string Data::PlayerId() { return GetString(Constants::PLAYER_ID, ""); }

void Data::SetPlayerId(std::string_view id)
{
    SetString(Constants::PLAYER_ID, id);
    Services().Events.LoginSuccess.Raise();
}

std::string Data::CustomId() { return GetString(Constants::CUSTOM_ID, ""); }
void Data::SetCustomId(std::string_view id) { SetString(Constants::CUSTOM_ID, id); }
bool Data::DontShowUpdateAgain() { return GetBool(Constants::DONT_SHOW_UPDATE_AGAIN, false); }
void Data::SetDontShowUpdateAgain(bool value) { SetBool(Constants::DONT_SHOW_UPDATE_AGAIN, value); }
bool Data::IsBuildFirstKingdomItem() { return GetBool(Constants::BUILD_FIRST_KINGDOM_ITEM, false); }
void Data::SetIsBuildFirstKingdomItem(bool value) { SetBool(Constants::BUILD_FIRST_KINGDOM_ITEM, value); }
bool Data::IsClaimFirstDailyQuest() { return GetBool(Constants::CLAIM_FIRST_DAILY_QUEST, false); }
void Data::SetIsClaimFirstDailyQuest(bool value) { SetBool(Constants::CLAIM_FIRST_DAILY_QUEST, value); }

// The slot holds the whole key for IsUnlocked and SetIsUnlocked. It is shared, so set it right
// before each use: another caller may have left its own key there.
std::string& Data::IdCheckUnlocked() { return Services().Slots.IdCheckUnlocked; }
bool Data::IsUnlocked() { return GetBool(IdCheckUnlocked(), false); }
void Data::SetIsUnlocked(bool value) { SetBool(IdCheckUnlocked(), value); }
std::string& Data::IdNumberCurrent() { return Services().Slots.IdNumberCurrent; }

std::int32_t Data::NumberCurrent()
{
    // Here the slot is only a suffix. The joined string is a temporary that lives until the call
    // returns, long enough for the view GetInt takes.
    return GetInt(std::string(Constants::NUMBER_CURRENT) + IdNumberCurrent(), 0);
}

void Data::SetNumberCurrent(std::int32_t value)
{
    SetInt(std::string(Constants::NUMBER_CURRENT) + IdNumberCurrent(), value);
}

std::int32_t Data::TotalDays()
{
    const engine::LocalTime now = Services().Engine().Wall().Now();
    const std::string stored = DateTimeStart();
    auto start = ParseFirstStartDate(stored);
    if (!start) {
        spdlog::warn("the first-start date \"{}\" does not read as a date; counting from now", stored);
        // Storing a readable date lets the next call count from it instead of landing here again.
        SetDateTimeStart(FormatFirstStartDate(now));
        return 0;
    }
    const auto elapsed = std::chrono::duration_cast<std::chrono::milliseconds>(now - *start);
    // A clock set back before the first start stays on the first day: the stored date is kept,
    // so the days run on from it once the clock is right again.
    if (elapsed.count() < 0) {
        // Without this exit, a clock 25 hours early would give -1.
        return 0;
    }
    // Counts full 24-hour spans, not midnights: 47 hours are 169,200,000 ms, and divided by
    // 86,400,000 that gives 1.
    return static_cast<std::int32_t>(elapsed.count() / (24LL * 60 * 60 * 1000));
}

// These four return the slot itself, so assigning through the reference fills it. Reading does not
// empty it; a value stays until someone overwrites or resets it.
std::optional<SkinData>& Data::SkinGift() { return Services().Slots.SkinGift; }
std::optional<LibraryData>& Data::LibraryItemInfo() { return Services().Slots.LibraryItemInfo; }
std::optional<game::PlayerProfile>& Data::PlayerProfile() { return Services().Slots.PlayerProfile; }
std::int32_t& Data::IndexSkinAchievement() { return Services().Slots.IndexSkinAchievement; }

} // namespace brimvale::game
