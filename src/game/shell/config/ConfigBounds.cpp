/*
 * Walks the loaded configuration and stops at the first number outside its range. Within makes the
 * comparison and words the error, while Prize and Prizes apply the coin range to rewards and costs
 * alike. CheckConfigBounds changes nothing in the assets; it builds a location beside each value,
 * so the error can name the exact list element.
 */
#include "game/shell/config/ConfigBounds.h"

#include <string>
#include <vector>

#include "game/shell/config/StrictJson.h"
#include "game/shell/data/CoinBounds.h"

namespace brimvale::game {

namespace {

// Metres a second: slower than this the hero seems to stand still, faster he leaves the screen
// within a frame.
constexpr double MinSpeed = 0.1;
constexpr double MaxSpeed = 100;
// Seconds a popup takes to open or close.
constexpr double MaxPopupSeconds = 10;

// The test is negated so that NaN, for which both comparisons are false, is refused as well. Both
// ends belong to the range: a popup time of 0 or 10 seconds passes, 10.5 fails.
void Within(double value, double low, double high, const JsonLocation& at) {
    if (!(value >= low && value <= high)) {
        FailAt(at, "must be from " + engine::json::ShownNumber(low) + " to " + engine::json::ShownNumber(high) +
                       ", got " + engine::json::ShownNumber(value));
    }
}

// Zero coins pass and a negative amount fails. A 32-bit integer fits a double exactly, so nothing
// is rounded at the limits.
void Prize(std::int32_t coins, const JsonLocation& at) { Within(coins, 0, MaxPrize, at); }

void Prizes(const std::vector<std::int32_t>& coins, const JsonLocation& at) {
    for (std::size_t i = 0; i < coins.size(); ++i) {
        Prize(coins[i], at.Element(i));
    }
}

} // namespace

void CheckConfigBounds(const ConfigAssets& assets, const std::filesystem::path& configDir) {
    // Starts at the root of a file; Field and Element then lead to the value.
    const auto file = [&](std::string_view name) { return JsonLocation{(configDir / name).generic_string(), {}}; };

    const JsonLocation game = file(config_files::Game);
    Within(assets.game.SpeedRun, MinSpeed, MaxSpeed, game.Field("SpeedRun"));
    Within(assets.game.SpeedRunUp, MinSpeed, MaxSpeed, game.Field("SpeedRunUp"));
    Within(assets.game.DurationPopup, 0, MaxPopupSeconds, game.Field("DurationPopup"));
    Prize(assets.game.CoinBonusPerLevel, game.Field("CoinBonusPerLevel"));
    Within(assets.game.PercentProgressGiftBonused, 0, 100, game.Field("PercentProgressGiftBonused"));

    // The pairs hold pointers, so the skin lists are checked in place and not copied.
    for (const auto& [name, skins] : {std::pair{config_files::Hero, &assets.hero},
                                      std::pair{config_files::Princess, &assets.princess}}) {
        const JsonLocation at = file(name).Field("SkinDatas");
        for (std::size_t i = 0; i < skins->SkinDatas.size(); ++i) {
            Prize(skins->SkinDatas[i].Coin, at.Element(i).Field("Coin"));
        }
    }

    // The indices in the location follow the loops: a bad cost in the first world, second castle,
    // third level is reported at elements 0, 1 and 2.
    const JsonLocation worlds = file(config_files::Universe).Field("Worlds");
    for (std::size_t w = 0; w < assets.universe.Worlds.size(); ++w) {
        const auto& castles = assets.universe.Worlds[w].Castles;
        for (std::size_t c = 0; c < castles.size(); ++c) {
            for (std::size_t l = 0; l < castles[c].Levels.size(); ++l) {
                Prize(castles[c].Levels[l].Cost,
                      worlds.Element(w).Field("Castles").Element(c).Field("Levels").Element(l).Field("Cost"));
            }
        }
    }

    // DailyRewardsSkin is left out here because it holds day numbers, not coins; CheckDailyRewards
    // tests it.
    const JsonLocation daily = file(config_files::DailyReward);
    Prizes(assets.dailyReward.DailyRewards, daily.Field("DailyRewards"));
    Prizes(assets.dailyReward.DailyRewardsLoop, daily.Field("DailyRewardsLoop"));

    const JsonLocation achievements = file(config_files::Achievement).Field("AchievementDatas");
    for (std::size_t i = 0; i < assets.achievement.AchievementDatas.size(); ++i) {
        Prize(assets.achievement.AchievementDatas[i].Bonus, achievements.Element(i).Field("Bonus"));
    }

    const JsonLocation days = file(config_files::DailyQuest).Field("DailyQuestDays");
    for (std::size_t d = 0; d < assets.dailyQuest.DailyQuestDays.size(); ++d) {
        const auto& items = assets.dailyQuest.DailyQuestDays[d].DailyQuestDayItems;
        for (std::size_t i = 0; i < items.size(); ++i) {
            Prize(items[i].Bonus, days.Element(d).Field("DailyQuestDayItems").Element(i).Field("Bonus"));
        }
    }
}

} // namespace brimvale::game
