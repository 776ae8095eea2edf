/*
 * Publishes the configuration on creation and resets the skins, library and daily quests on start.
 * Awake fills the shared pointers first, so components created later can already read them, then
 * settles stored data. Start only runs the resets, through hooks filled elsewhere.
 */
#include "game/shell/ConfigController.h"

#include <spdlog/spdlog.h>

#include "engine/core/Engine.h"
#include "engine/core/Object.h"
#include "game/shell/data/Data.h"
#include "game/shell/data/FirstStartDate.h"

namespace brimvale::game {

void ConfigController::Awake()
{
    GetObject().SetSurvivesSceneChange();

    // Addresses are published, not copies, so the assets must outlive every reader.
    PublishedConfig& published = Services().Config;
    published.Game = &assets_->game;
    published.Sound = &assets_->sound;
    published.Target = &assets_->target;
    published.Hero = &assets_->hero;
    published.Princess = &assets_->princess;
    published.Universe = &assets_->universe;
    published.DailyReward = &assets_->dailyReward;
    published.Library = &assets_->library;
    published.Country = &assets_->country;
    published.Achievement = &assets_->achievement;
    published.DailyQuest = &assets_->dailyQuest;

    // Written only while empty, so later launches keep the first date.
    if (Data::DateTimeStart().empty()) {
        const std::string now = FormatFirstStartDate(GetEngine().Wall().Now());
        Data::SetDateTimeStart(now);
        spdlog::info("first start of this installation: {}", now);
    }
    Data::SettleCoinsOwed();
}

void ConfigController::Start()
{
    Reset();
}

void ConfigController::Reset()
{
    const ShellHooks& hooks = Services().Hooks;
    // The list order is the reset order; an unfilled hook is skipped, since calling it would
    // throw.
    for (const auto* reset : {&hooks.ResetHeroSkins, &hooks.ResetPrincessSkins, &hooks.ResetLibrary,
                              &hooks.ResetDailyQuests}) {
        if (*reset) {
            (*reset)();
        }
    }
}

} // namespace brimvale::game
