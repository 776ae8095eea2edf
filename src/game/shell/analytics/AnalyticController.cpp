/*
 * Turns game events into named analytics events, with LogEvent as their one way out. Level events
 * carry the current level's label as a parameter, funnel events carry the level number inside
 * their name, and the others are a bare name. LogEvent gives the event to the analytics service
 * when there is one and notes it in the activity log in either case.
 */
#include "game/shell/analytics/AnalyticController.h"

#include "game/shell/Services.h"
#include "game/shell/data/Constants.h"
#include "game/shell/data/Data.h"
#include "platform/analytics/AnalyticsService.h"

namespace brimvale::game {

namespace {

// Replaces the first "{0}" only: "start_{0}" with 12 gives "start_12". A pattern without the mark
// comes back unchanged.
std::string Filled(std::string_view pattern, int value)
{
    std::string text(pattern);
    const auto at = text.find("{0}");
    return at == std::string::npos ? text : text.replace(at, 3, std::to_string(value));
}

// The label is read at the moment of sending, so a caller must log before it changes the stored
// index or the level instance, or the event names another level.
void LevelEvent(std::string_view name)
{
    AnalyticController::LogEvent(std::string(name),
                                 {{std::string(Constants::LEVEL_INDEX_NAME), AnalyticController::LevelIndexName()}});
}

void Plain(std::string_view name)
{
    AnalyticController::LogEvent(std::string(name));
}

} // namespace

void AnalyticController::LogEvent(const std::string& name, Parameters parameters)
{
    GameServices& services = Services();
    if (services.Analytics != nullptr) {
        services.Analytics->LogEvent(name, parameters);
    }
    // Moving the parameters empties them for later use, so this has to stay after the service
    // call.
    services.Log.Note(services.Log.Analytics, AnalyticsEvent{name, std::move(parameters)});
}

std::string AnalyticController::LevelIndexName()
{
    return "Level_index-" + std::to_string(Data::IndexLevelCurrent()) + "_name-" + Services().LevelInstanceName;
}

void AnalyticController::StartLevel() { LevelEvent(Constants::LEVEL_STARTED); }
void AnalyticController::CompleteLevel() { LevelEvent(Constants::LEVEL_COMPLETED); }
void AnalyticController::FailLevel() { LevelEvent(Constants::LEVEL_FAILED); }
// The level goes into the name just as the caller passes it, with no shift between 0-based and
// 1-based numbers.
void AnalyticController::LevelStartFunnel(int level) { Plain(Filled(Constants::LEVEL_START_FUNNEL, level)); }
void AnalyticController::LevelCompleteFunnel(int level) { Plain(Filled(Constants::LEVEL_COMPLETE_FUNNEL, level)); }
void AnalyticController::RequestAdInterstitial() { Plain(Constants::AD_INTERSTITIAL_REQUEST); }
void AnalyticController::ImpressAdInterstitial() { Plain(Constants::AD_INTERSTITIAL_IMPRESSION); }
void AnalyticController::RequestAdReward() { Plain(Constants::AD_REWARD_REQUEST); }
void AnalyticController::ImpressAdReward() { Plain(Constants::AD_REWARD_IMPRESSION); }
void AnalyticController::UnlockSkinVideo() { Plain(Constants::UNLOCK_SKIN_VIDEO); }
void AnalyticController::UnlockSkinCoins() { Plain(Constants::UNLOCK_SKIN_COINS); }
void AnalyticController::UnlockSkinFacebook() { Plain(Constants::UNLOCK_SKIN_FACEBOOK); }
void AnalyticController::BuildCastle() { Plain(Constants::BUILD_CASTLE); }
void AnalyticController::BuildFirstKingdomItem() { Plain(Constants::BUILD_FIRST_KINGDOM_ITEM); }
void AnalyticController::SkipLevel() { Plain(Constants::SKIP_LEVEL); }
void AnalyticController::ClaimDailyQuest() { Plain(Constants::CLAIM_DAILY_QUEST); }
void AnalyticController::ClaimFirstDailyQuest() { Plain(Constants::CLAIM_FIRST_DAILY_QUEST); }
void AnalyticController::ClickRankButton() { Plain(Constants::CLICK_RANK_BUTTON); }
void AnalyticController::ClickDailyReward() { Plain(Constants::CLICK_DAILY_REWARD); }

} // namespace brimvale::game
