/*
 * Builds the loading and home screens and registers them, along with the game screen, under the
 * names the engine loads them by. The loading screen also creates the objects that outlive every
 * screen: the managers, the popup canvas, the save notice and the quest toasts. It does so before
 * its own controller, and a later visit finds them and leaves them alone. The home screen is laid
 * out from small tables of buttons whose clicks go through a shared handle to a controller added
 * at the very end.
 */
#include "scenes/Scenes.h"

#include <optional>

#include "engine/ui/Canvas.h"
#include "game/daily/luckyspin/LuckySpinButton.h"
#include "game/progression/coins/CoinTotal.h"
#include "game/shell/ConfigController.h"
#include "game/shell/data/Constants.h"
#include "game/shell/popups/PopupController.h"
#include "game/shell/screens/DebugButton.h"
#include "game/shell/screens/HomeController.h"
#include "game/shell/screens/LoadingController.h"
#include "scenes/Badge.h"
#include "scenes/ButtonColumn.h"
#include "scenes/GameScreen.h"
#include "scenes/QuestToastView.h"
#include "scenes/SaveNoticeView.h"
#include "scenes/UiKit.h"

namespace brimvale::app {

using namespace engine;
using ui::Place;

namespace {

// The popups' layer survives every screen and draws above them.
constexpr int PopupOrder = 100;

// The long-lived controllers the subsystems installed, in layer order (the shell's
// configuration registry first: every other component may read it as soon as it is created),
// then the popups on their canvas. On later arrivals at the first screen they exist already.
void BuildManagers(Engine& engine, const SceneContext& context)
{
    // The name looked up must match the one created below. If they differed, each return to the
    // loading screen would add another set of controllers and canvases.
    if (engine.FindByPath("Managers") != nullptr) {
        return;
    }
    Handle<Object> managers = engine.CreateObject("Managers");
    // The list's order is the order of creation, so a manager can count only on those before it.
    for (const auto& build : context.install->Managers()) {
        build(*managers);
    }
    Handle<Object> popupCanvas = ui::ScreenCanvas(engine, "PopupCanvas", PopupOrder, context.screenAspect());
    // Added after the installed managers and after the canvas it is given. The aspect passed here
    // is the one measured now, and this code doesn't run again for a later change.
    managers->AddComponent<game::PopupController>(context.install->Popups(),
                                                  popupCanvas->GetComponent<engine::Canvas>(), context.screenAspect());
    BuildSaveNotice(engine, context.screenAspect());
    BuildQuestToast(engine, context.screenAspect());
}

// The picture is the canvas's first child, so whatever the caller adds to the returned canvas is
// drawn over it.
Handle<Object> Background(Engine& engine, const SceneContext& context, const std::string& art)
{
    Handle<Object> canvas = ui::ScreenCanvas(engine, "Canvas", ui::ScreenOrder, context.screenAspect());
    ui::Stretched(*canvas, "Background")->AddComponent<Image>(art);
    return canvas;
}

void BuildLoading(Engine& engine, const SceneContext& context)
{
    // Comes first so that the long-lived controllers exist before this screen's own controller
    // does.
    BuildManagers(engine, context);
    Handle<Object> canvas = Background(engine, context, "backgrounds/loading.svg");
    ui::Label(*canvas, "Title", "Brimvale", ui::OnButton(130), Place::TopCentre(480, {1000, 180}));
    Handle<Object> bar = ui::Element(*canvas, "LoadingBar", Place::BottomCentre(300, {800, 80}));
    bar->AddComponent<Image>("ui/loading_bar_back.svg");
    Handle<Image> fill = ui::Stretched(*bar, "Fill")->AddComponent<Image>("ui/loading_bar_fill.svg");
    fill->Fill = FillMethod::Horizontal;
    // A sliver of the bar shows from the first frame: 5 percent of 800 is 40 units.
    fill->FillAmount = 0.05f;
    ui::Label(*canvas, "Caption", "Loading...", ui::OnButton(40), Place::BottomCentre(220, {600, 60}));
    canvas->AddComponent<game::LoadingController>(fill);
}

void BuildHome(Engine& engine, const SceneContext& context)
{
    Handle<Object> canvas = Background(engine, context, "backgrounds/home.svg");
    // Filled in by the loop below when it reaches the event's row, then passed to the controller.
    Handle<Object> eventButton;
    // The controller is created last, once its buttons exist; the lambdas read it then.
    auto homeHandle = std::make_shared<Handle<game::HomeController>>();
    // Makes a click callback from a controller method. Each callback shares ownership of the
    // handle, which therefore outlives this function, and a click does nothing while the handle is
    // empty or its controller is gone.
    auto on = [homeHandle](void (game::HomeController::*click)()) {
        return [homeHandle, click] {
            if (game::HomeController* controller = homeHandle->Get()) {
                (controller->*click)();
            }
        };
    };

    ui::CoinCounter(*canvas);

    ui::RoundButton(*canvas, "SettingsButton", "icons/settings.svg", "", Place::TopRight({40, 70}, {150, 150}),
                    on(&game::HomeController::OnClickSettingButton));
    ui::Label(*canvas, "Title", "Brimvale", ui::OnButton(96), Place::TopCentre(300, {800, 130}));

    // One row of a button table, used for both the left column and the dock. A row without a badge
    // value gets no dot.
    struct Feature {
        const char* name;
        const char* icon;
        const char* label;
        void (game::HomeController::*click)();
        std::optional<game::NotiType> badge; // what its red dot stands for, if it has one
    };
    const Feature column[] = {
        {"DailyRewardButton", "icons/daily_reward.svg", "Daily", &game::HomeController::OnClickDailyRewardButton, game::NotiType::Daily},
        {"QuestButton", "icons/quest.svg", "Quests", &game::HomeController::OnClickQuestButton, game::NotiType::AchievementDailyQuest},
        {"EventButton", "icons/event.svg", "Event", &game::HomeController::OnClickHLWButton, game::NotiType::Halloween},
        {"SocialButton", "icons/social.svg", "Group", &game::HomeController::OnClickFacebookButton, game::NotiType::Facebook},
    };
    // The column component holds the same top and step that the loop uses to place the buttons, so
    // both agree on the first layout.
    Handle<ButtonColumn> stack = canvas->AddComponent<ButtonColumn>();
    stack->Top = 470;
    stack->Step = 230;
    float top = stack->Top;
    // The tops come out at 470, 700, 930 and 1160, which leaves 60 between buttons 170 high.
    for (const Feature& f : column) {
        auto button = ui::RoundButton(*canvas, f.name, f.icon, f.label, Place::TopLeft({40, top}, {170, 170}), on(f.click));
        if (f.badge) {
            ui::Badge(button->GetObject(), *f.badge);
        }
        // The event button is recognised by its name in the table, so renaming it there means
        // renaming it here, or the controller gets an empty handle. The std::string makes this
        // compare the text and not two pointers.
        if (std::string(f.name) == "EventButton") {
            eventButton = button->GetObject().Self();
        }
        // The buttons are stored from top to bottom, in the order they were placed.
        stack->Buttons.push_back(button->GetObject().Self());
        top += stack->Step;
    }
    // The wheel of the seasonal event, under the settings; it hides itself outside the event.
    Handle<game::ButtonCustom> luckySpin = ui::RoundButton(*canvas, "LuckySpinButton", "icons/lucky_spin.svg", "Spin",
                                                           Place::TopRight({40, 470}, {170, 170}), {});
    Handle<game::LuckySpinButton> luckySpinButton = luckySpin->GetObject().AddComponent<game::LuckySpinButton>();
    ui::Badge(luckySpin->GetObject(), game::NotiType::LuckySpin);
    // Set after creation because the component it calls lives on this same button. This click goes
    // straight to it and not through the home controller.
    luckySpin->onClick = [luckySpinButton] {
        if (luckySpinButton) {
            luckySpinButton->OnClick();
        }
    };

    // After the loop top is 1390, the next free place in the column. At 130 wide it starts at 60
    // instead of 40, which keeps its middle at 125 like the larger buttons.
    Handle<Object> debug =
        ui::RoundButton(*canvas, "DebugButton", "icons/debug.svg", "Test", Place::TopLeft({60, top}, {130, 130}), {})
            ->GetObject()
            .Self();
    // Joins the column last, so it counts as the lowest button there.
    stack->Buttons.push_back(debug);
    Handle<game::DebugButton> debugButton = debug->AddComponent<game::DebugButton>();
    debug->GetComponent<game::ButtonCustom>()->onClick = [debugButton] {
        if (debugButton) {
            debugButton->ShowDebugPopup();
        }
    };

    // Held just above the dock, so that on a tall screen it stands on the path below the castle
    // rather than across its gate.
    ui::Button(*canvas, "PlayButton", "ui/button_green.svg", "PLAY", Place{{0.5f, 1}, {0.5f, 1}, {0, -330}, {600, 170}},
               on(&game::HomeController::OnClickStart));
    const Feature dock[] = {
        {"ShopButton", "icons/shop.svg", "Shop", &game::HomeController::OnClickShopButton, std::nullopt},
        {"SkinButton", "icons/skin.svg", "Skins", &game::HomeController::OnClickSkinButton, game::NotiType::Skin},
        {"CastleButton", "icons/castle.svg", "Castle", &game::HomeController::OnClickCastleButton, game::NotiType::Universe},
        {"LibraryButton", "icons/library.svg", "Library", &game::HomeController::OnClickLibraryButton, std::nullopt},
        {"RankButton", "icons/rank.svg", "Rank", &game::HomeController::OnClickRankButton, game::NotiType::Login},
    };
    // Each place is pinned by its middle, so the buttons are centred at 140, 340, 540, 740 and
    // 940, with 30 between neighbours 170 wide.
    float centre = 140;
    for (const Feature& f : dock) {
        auto button = ui::RoundButton(*canvas, f.name, f.icon, f.label,
                                      Place{{0, 1}, {0.5f, 1}, {centre, -150}, {170, 170}}, on(f.click));
        if (f.badge) {
            ui::Badge(button->GetObject(), *f.badge);
        }
        centre += 200;
    }
    *homeHandle = canvas->AddComponent<game::HomeController>(eventButton);
}

} // namespace

// Only stores the builders; a screen is built when the engine runs its function. Each one keeps
// its own copy of the context, so the caller's may go away, but install is copied as a bare
// pointer and what it points to must still exist when the loading screen is built.
void RegisterScenes(Engine& engine, const SceneContext& context)
{
    engine.Scenes().Register(std::string(game::Constants::LoadingScene),
                             [context](Engine& e) { BuildLoading(e, context); });
    engine.Scenes().Register(std::string(game::Constants::HomeScene), [context](Engine& e) { BuildHome(e, context); });
    engine.Scenes().Register(std::string(game::Constants::GameScene), [context](Engine& e) { BuildGame(e, context); });
}

} // namespace brimvale::app
