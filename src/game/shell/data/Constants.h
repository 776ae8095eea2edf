/*
 * Keeps the strings that must be spelt alike in several places as compile-time views of literals,
 * which stay valid for the whole run. Data passes the persistent keys to the key-value store, so
 * changing the text of one makes existing saves look unset, and the getter falls back to its
 * default. The identifiers can be renamed freely, since only the text reaches the store.
 */
#pragma once

#include <string_view>

namespace brimvale::game {

// String constants that more than one class uses: persistent keys, screen names, animation
// event names, analytics event names and remote configuration keys.
struct Constants {
    // Persistent keys
    static constexpr std::string_view INDEX_LEVEL_CURRENT = "INDEX_LEVEL_CURRENT";
    // Go through Data::CoinTotal and Data::SetCoinTotal for this one: a plain GetInt or SetInt
    // skips the limit of MaxCoinTotal, and a plain SetInt also skips the change event.
    static constexpr std::string_view COIN_TOTAL = "COIN_TOTAL";
    // Coins of prizes already claimed that have not landed in the wallet yet (docs/economy.md).
    static constexpr std::string_view COIN_OWED = "COIN_OWED";
    // Sound and music read as on until the player sets them, vibration as off.
    static constexpr std::string_view SOUND_STATE = "SOUND_STATE";
    static constexpr std::string_view MUSIC_STATE = "MUSIC_STATE";
    static constexpr std::string_view VIBRATE_STATE = "VIBRATE_STATE";
    // Holds a skin name as text; until one is stored, Data answers with the configured default
    // skin.
    static constexpr std::string_view SKIN_HERO_CURRENT = "SKIN_HERO_CURRENT";
    static constexpr std::string_view SKIN_PRINCESS_CURRENT = "SKIN_PRINCESS_CURRENT";
    static constexpr std::string_view WORLD_CURRENT = "WORLD_CURRENT";
    // A separate entry from DAILY_REWARD, although the spelling starts the same; Data reads this
    // one as an integer, 0 until set.
    static constexpr std::string_view DAILY_REWARD_CURRENT = "DAILY_REWARD_CURRENT";
    static constexpr std::string_view DAILY_REWARD = "DAILY_REWARD";
    // Holds text in the form FormatFirstStartDate writes. Data::TotalDays replaces text it cannot
    // parse, which restarts the day count.
    static constexpr std::string_view DATE_TIME_START = "DATE_TIME_START";
    // Data stores this number and JOIN_FB_PROGRESS as given, with no limits, so callers keep them
    // in range.
    static constexpr std::string_view PERCENT_PROGRESS_GIFT = "PERCENT_PROGRESS_GIFT";
    static constexpr std::string_view JOIN_FB_PROGRESS = "JOIN_FB_PROGRESS";
    // Data::SetPlayerId also raises LoginSuccess; a plain SetString under this key would not.
    static constexpr std::string_view PLAYER_ID = "PLAYER_ID";
    static constexpr std::string_view CUSTOM_ID = "CUSTOM_ID";
    // This flag and the next two are kept as 1 or 0 and read as false until set.
    static constexpr std::string_view DONT_SHOW_UPDATE_AGAIN = "DONT_SHOW_UPDATE_AGAIN";
    static constexpr std::string_view BUILD_FIRST_KINGDOM_ITEM = "BUILD_FIRST_KINGDOM_ITEM";
    static constexpr std::string_view CLAIM_FIRST_DAILY_QUEST = "CLAIM_FIRST_DAILY_QUEST";
    // Data uses this as a prefix, not a whole key: with \"7\" in the IdNumberCurrent slot the
    // entry is \"NUMBER_CURRENT7\". Changing it orphans every numbered entry at once.
    static constexpr std::string_view NUMBER_CURRENT = "NUMBER_CURRENT";
    // The shop's free-coin videos: the day counted (Data::TotalDays) and how many paid on it.
    static constexpr std::string_view SHOP_VIDEO_DAY = "SHOP_VIDEO_DAY";
    static constexpr std::string_view SHOP_VIDEO_COUNT = "SHOP_VIDEO_COUNT";

    // Screens
    static constexpr std::string_view LoadingScene = "LoadingScene";
    static constexpr std::string_view HomeScene = "HomeScene";
    static constexpr std::string_view GameScene = "GameScene";

    // Animation events
    static constexpr std::string_view OnBullet = "OnBullet";
    static constexpr std::string_view EndAttack = "EndAttack";

    // Remote configuration keys
    static constexpr std::string_view FIRST_OPEN_COUNT_LEVEL_WIN_TURN_ON_ADS = "FIRST_OPEN_COUNT_LEVEL_WIN_TURN_ON_ADS";
    static constexpr std::string_view INTERSTITIAL_TIME_LEVEL_COMPLETED = "INTERSTITIAL_TIME_LEVEL_COMPLETED";
    static constexpr std::string_view COUNT_LEVEL_WIN_SHOW_ADS = "COUNT_LEVEL_WIN_SHOW_ADS";
    static constexpr std::string_view CURRENT_VERSION_ANDROID = "CURRENT_VERSION_ANDROID";
    static constexpr std::string_view CURRENT_VERSION_IOS = "CURRENT_VERSION_IOS";
    static constexpr std::string_view IOS_UPDATE_DESCRIPTION = "IOS_UPDATE_DESCRIPTION";
    static constexpr std::string_view ANDROID_UPDATE_DESCRIPTION = "ANDROID_UPDATE_DESCRIPTION";
    static constexpr std::string_view ONLY_ADMOB = "ONLY_ADMOB";
    static constexpr std::string_view ONLY_ADMOB_ANDROID = "ONLY_ADMOB_ANDROID";
    static constexpr std::string_view ONLY_ADMOB_IOS = "ONLY_ADMOB_IOS";
    static constexpr std::string_view ENABLE_FB_LOGIN_IOS = "ENABLE_FB_LOGIN_IOS";

    // Analytics events
    static constexpr std::string_view LEVEL_INDEX_NAME = "LEVEL_INDEX_NAME";
    static constexpr std::string_view LEVEL_STARTED = "LEVEL_STARTED";
    static constexpr std::string_view LEVEL_COMPLETED = "LEVEL_COMPLETED";
    static constexpr std::string_view LEVEL_FAILED = "LEVEL_FAILED";
    static constexpr std::string_view AD_REWARD_IMPRESSION = "AD_REWARD_IMPRESSION";
    static constexpr std::string_view AD_REWARD_REQUEST = "AD_REWARD_REQUEST";
    static constexpr std::string_view AD_INTERSTITIAL_IMPRESSION = "AD_INTERSTITIAL_IMPRESSION";
    static constexpr std::string_view AD_INTERSTITIAL_REQUEST = "AD_INTERSTITIAL_REQUEST";
    static constexpr std::string_view UNLOCK_SKIN_VIDEO = "UNLOCK_SKIN_VIDEO";
    static constexpr std::string_view UNLOCK_SKIN_COINS = "UNLOCK_SKIN_COINS";
    static constexpr std::string_view UNLOCK_SKIN_FACEBOOK = "UNLOCK_SKIN_FACEBOOK";
    static constexpr std::string_view BUILD_CASTLE = "BUILD_CASTLE";
    static constexpr std::string_view SKIP_LEVEL = "SKIP_LEVEL";
    static constexpr std::string_view CLAIM_DAILY_QUEST = "CLAIM_DAILY_QUEST";
    static constexpr std::string_view CLICK_RANK_BUTTON = "CLICK_RANK_BUTTON";
    static constexpr std::string_view CLICK_DAILY_REWARD = "CLICK_DAILY_REWARD";
    // A pattern, like the next one, not a finished event name: {0} has to be replaced before it is
    // sent, whereas the names above are complete as written.
    static constexpr std::string_view LEVEL_START_FUNNEL = "LEVEL_{0}_START_FUNNEL";
    static constexpr std::string_view LEVEL_COMPLETE_FUNNEL = "LEVEL_{0}_COMPLETE_FUNNEL";
};

} // namespace brimvale::game
