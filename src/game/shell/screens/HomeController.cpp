/*
 * Prepares the home screen and turns its buttons into popups or a scene change. Start picks the
 * music, hides popups, runs the optional hooks and may schedule the update prompt. Most buttons go
 * through ShowFeature, which opens the coming-soon popup when the wanted one cannot be found by
 * name. The login, ranking and update popups go through ShowPopup, which has no such fallback.
 */
#include "game/shell/screens/HomeController.h"

#include "engine/core/Engine.h"
#include "game/shell/SeasonalEvent.h"
#include "game/shell/analytics/AnalyticController.h"
#include "game/shell/data/Constants.h"
#include "game/shell/data/Data.h"
#include "game/shell/popups/CommingSoonPopup.h"
#include "game/shell/popups/PopupController.h"
#include "game/shell/popups/PopupTypes.h"
#include "game/shell/sound/SettingPopup.h"
#include "game/shell/sound/SoundController.h"

namespace brimvale::game {

// The popups of later features, named by type; showing a type that has no template does nothing.
class ShopPopup;
class SkinHeroPopup;
class WorldPopup;
class DailyRewardPopup;
class AchievementDailyQuestPopup;
class LibraryPopup;
class FacebookPopup;
class LoginPopup;
class RankPopup;
class HLWPopup;
class UpdatePopup;

namespace {

template <class T>
void ShowPopup()
{
    if (auto* popups = PopupController::Instance()) {
        popups->Show<T>();
    }
}

// A menu button whose feature has no screen yet tells the player it is on its way.
template <class T>
void ShowFeature()
{
    auto* popups = PopupController::Instance();
    if (popups == nullptr) {
        return;
    }
    // The lookup uses the class name taken from the key, such as "ShopPopup", so a popup
    // registered under another name is treated as not built, even though Show itself goes by key.
    if (popups->FindByName(std::string(PopupTypeName(PopupKey<T>()))) == nullptr) {
        popups->Show<CommingSoonPopup>();
        return;
    }
    popups->Show<T>();
}

// Skips a hook that is unset, so callers need no check of their own. The hook's result is dropped.
template <class Hook, class... Args>
void Run(const Hook& hook, Args... args)
{
    if (hook) {
        hook(args...);
    }
}

} // namespace

void HomeController::Start()
{
    const ShellHooks& hooks = Services().Hooks;
    if (auto* sound = SoundController::Instance()) {
        sound->PlayBackground(SoundType::BackgroundHome);
    }
    // Popups live under a canvas that survives scene changes, so one left open in the previous
    // scene would still cover this screen.
    if (auto* popups = PopupController::Instance()) {
        popups->HideAll();
    }
    Run(hooks.IncreaseAchievementByType, AchievementType::PlayToLevel, 1);
    Run(hooks.CheckCompleteCastleAchievements);
    Run(hooks.CheckCompleteCastleDailyQuests);
    Run(hooks.CheckDailyQuestRepeat);
    Run(hooks.CheckDailyRewardRepeat);
    // HasNewUpdate is needed for its result, which Run would drop, so it is tested for being set
    // here before it is called.
    if (hooks.HasNewUpdate && hooks.HasNewUpdate() && !Data::DontShowUpdateAgain()) {
        GetEngine().After(UpdatePromptDelay, [] { ShowPopup<UpdatePopup>(); }, Life());
    }
    Run(hooks.CheckEventTop100);
    CheckButton();
}

void HomeController::CheckButton()
{
    // The handle is empty by default, and a home screen built without this button skips the step.
    if (HalloweenButton) {
        HalloweenButton->SetActive(SeasonalEvent::IsRunning());
    }
}

void HomeController::OnClickStart()
{
    if (auto* sound = SoundController::Instance()) {
        sound->PlayOnce(SoundType::ButtonStart);
    }
    GetEngine().LoadScene(std::string(Constants::GameScene));
}

void HomeController::OnClickSettingButton() { ShowFeature<SettingPopup>(); }
void HomeController::OnClickShopButton() { ShowFeature<ShopPopup>(); }
void HomeController::OnClickSkinButton() { ShowFeature<SkinHeroPopup>(); }
void HomeController::OnClickCastleButton() { ShowFeature<WorldPopup>(); }

void HomeController::OnClickDailyRewardButton()
{
    // Reported on the click itself, so it counts even when only the coming-soon popup opens.
    AnalyticController::ClickDailyReward();
    ShowFeature<DailyRewardPopup>();
}

void HomeController::OnClickQuestButton() { ShowFeature<AchievementDailyQuestPopup>(); }
void HomeController::OnClickLibraryButton() { ShowFeature<LibraryPopup>(); }
void HomeController::OnClickFacebookButton() { ShowFeature<FacebookPopup>(); }

void HomeController::OnClickRankButton()
{
    AnalyticController::ClickRankButton();
    // Without a player id the login popup opens first and the ranking is handed to ShowLoginThen
    // as a callback. If that hook is unset, only the login popup opens.
    if (Data::PlayerId().empty()) {
        ShowPopup<LoginPopup>();
        Run(Services().Hooks.ShowLoginThen, std::function<void()>([] { ShowPopup<RankPopup>(); }));
    } else {
        ShowPopup<RankPopup>();
    }
}

void HomeController::OnClickHLWButton() { ShowFeature<HLWPopup>(); }

} // namespace brimvale::game
