#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "game/shell/PlayerProfile.h"
#include "platform/store/KeyValueStore.h"
#include "game/shell/config/LibraryConfig.h"
#include "game/shell/config/SkinConfig.h"
#include "game/shell/config/WorldType.h"

namespace brimvale::game {

// The player's persistent state: typed accessors over the key-value store (booleans stored as
// 1 and 0, read as true above 0), the game-wide properties with their keys and defaults, the
// events their setters raise, and the hand-over slots between screens. Main thread only.
class Data {
public:
    Data() = delete;

    // --- typed accessors -----------------------------------------------------------------
    static bool GetBool(std::string_view key, bool defaultValue = false);
    static void SetBool(std::string_view id, bool value);
    static std::int32_t GetInt(std::string_view key, std::int32_t defaultValue = 0);
    static void SetInt(std::string_view id, std::int32_t value);
    static std::string GetString(std::string_view key, std::string_view defaultValue = {});
    static void SetString(std::string_view id, std::string_view value);
    // While the answer lives, writes reach the disk together or not at all: a price paid and
    // the thing it bought, so a kill between the two never takes the coins and leaves the thing.
    [[nodiscard]] static platform::WritesTogether Together();

    // --- properties ----------------------------------------------------------------------
    // Setting the level index always, in this order: raises the PlayToLevel achievement by 1,
    // commits the level's achievement counters, commits its daily quest counters, stores the
    // value, raises LevelCurrentChanged. Also when the value is unchanged or lower.
    static std::int32_t IndexLevelCurrent();
    static void SetIndexLevelCurrent(std::int32_t value);

    static std::int32_t CoinTotal();
    static void SetCoinTotal(std::int32_t value); // raises CoinTotalChanged
    // Coins of a claimed prize still flying to the wallet. A flight stores its prize here when
    // it starts and moves it into the total coin by coin, so a run killed mid-flight owes the
    // rest to the next one, which pays it at start (SettleCoinsOwed).
    static std::int32_t CoinsOwed();
    static void SetCoinsOwed(std::int32_t value);
    static void SettleCoinsOwed();

    static bool SoundState();
    static void SetSoundState(bool on);
    static bool MusicState();
    static void SetMusicState(bool on);
    static bool VibrateState();
    static void SetVibrateState(bool on);

    static std::string SkinHeroCurrent();
    static void SetSkinHeroCurrent(std::string_view skinName); // raises SkinHeroCurrentChanged
    static std::string SkinPrincessCurrent();
    static void SetSkinPrincessCurrent(std::string_view skinName); // raises SkinPrincessCurrentChanged

    static WorldType WorldCurrent();
    static void SetWorldCurrent(WorldType world);

    static std::int32_t DailyRewardCurrent();
    static void SetDailyRewardCurrent(std::int32_t value);

    static std::string DateTimeStart();
    static void SetDateTimeStart(std::string_view text);

    static std::int32_t PercentProgressGift();
    static void SetPercentProgressGift(std::int32_t value);

    static std::int32_t JoinFbProgress();
    static void SetJoinFbProgress(std::int32_t value);

    static std::string PlayerId();
    static void SetPlayerId(std::string_view id); // raises LoginSuccess

    static std::string CustomId();
    static void SetCustomId(std::string_view id);

    static bool DontShowUpdateAgain();
    static void SetDontShowUpdateAgain(bool value);
    static bool IsBuildFirstKingdomItem();
    static void SetIsBuildFirstKingdomItem(bool value);
    static bool IsClaimFirstDailyQuest();
    static void SetIsClaimFirstDailyQuest(bool value);

    // Keyed by the caller: the key (or its suffix) is written into the slot just before use.
    static std::string& IdCheckUnlocked();
    static bool IsUnlocked();
    static void SetIsUnlocked(bool value);
    static std::string& IdNumberCurrent();
    static std::int32_t NumberCurrent();
    static void SetNumberCurrent(std::int32_t value);

    // Whole days since the first start, truncated toward zero; 0 while the clock reads earlier
    // than the first start. A first-start date that no longer reads as a date counts as a first
    // start now, and is written again.
    static std::int32_t TotalDays();

    // --- hand-over slots -----------------------------------------------------------------
    static std::optional<SkinData>& SkinGift();
    static std::optional<LibraryData>& LibraryItemInfo();
    static std::optional<game::PlayerProfile>& PlayerProfile();
    static std::int32_t& IndexSkinAchievement();
};

} // namespace brimvale::game
