#pragma once

#include <string>
#include <vector>

#include "game/shell/ActivityLog.h"

namespace brimvale::game {

// The game's one table of analytics events. Every operation sends exactly one event through
// LogEvent; nothing waits for an answer and nothing is retried.
struct AnalyticController {
    AnalyticController() = delete;

    using Parameters = std::vector<std::pair<std::string, AnalyticsEvent::Value>>;
    static void LogEvent(const std::string& name, Parameters parameters = {});

    static void StartLevel();
    static void CompleteLevel();
    static void FailLevel();
    static void LevelStartFunnel(int level);
    static void LevelCompleteFunnel(int level);
    static void RequestAdInterstitial();
    static void ImpressAdInterstitial();
    static void RequestAdReward();
    static void ImpressAdReward();
    static void UnlockSkinVideo();
    static void UnlockSkinCoins();
    static void UnlockSkinFacebook();
    static void BuildCastle();
    static void BuildFirstKingdomItem();
    static void SkipLevel();
    static void ClaimDailyQuest();
    static void ClaimFirstDailyQuest();
    static void ClickRankButton();
    static void ClickDailyReward();

    // "Level_index-{0}_name-{1}": the stored level index and the loaded level instance's name.
    static std::string LevelIndexName();
};

} // namespace brimvale::game
