/*
 * Assembles the playing scene in one call: the camera with its sky, then the canvas with its
 * labels, counters and buttons, and last the object that carries the level and game controllers.
 * The controllers come last because the game controller takes handles to the camera and the
 * confetti built before it. The castle and shop buttons are made earlier than that controller, so
 * they look up its instance when clicked. After the build, the sky component keeps working by
 * itself, resizing the backdrop from the camera's current lens size.
 */
#include "scenes/GameScreen.h"

#include <algorithm>
#include <functional>

#include "engine/render/Camera.h"
#include "engine/render/ParticleEmitter.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/level/loop/GameController.h"
#include "game/event/HLWPumpkinTotal.h"
#include "game/progression/coins/CoinTotal.h"
#include "game/level/loop/LevelController.h"
#include "game/level/loop/LevelCurrent.h"
#include "game/level/loop/Target.h"
#include "game/shell/data/Constants.h"
#include "levelwatch/LevelWatch.h"
#include "scenes/UiKit.h"

namespace brimvale::app {

using namespace engine;
using ui::Place;

namespace {

// The view over a level: about ten units wide on a phone, centred ahead of and a little above
// the hero, since he only ever moves right.
constexpr float LensSize = 9.0f;
constexpr Vec2 FollowOffset{4.0f, 1.0f};

// The sky behind the tower: it travels with the view and fills it at every zoom.
class SkyBackdrop : public Component {
public:
    SkyBackdrop(Handle<Camera> camera, Handle<SpriteRenderer> sky, std::function<float()> aspect)
        : camera_(std::move(camera)), sky_(std::move(sky)), aspect_(std::move(aspect))
    {
    }

protected:
    // Works the size out afresh from the camera's present lens size, so a change of zoom needs no
    // call from elsewhere.
    void Update() override
    {
        const Camera* camera = camera_.Get();
        SpriteRenderer* sky = sky_.Get();
        // If either object is gone there is nothing to fit, so the update is skipped.
        if (camera == nullptr || sky == nullptr) {
            return;
        }
        // The lens size is half the height of the view, so 9 shows 18 units from bottom to top.
        const float height = 2 * camera->LensSize;
        // Aspect is width over height; without a source for it a 9:16 portrait screen is assumed.
        const float aspect = aspect_ ? aspect_() : 9.0f / 16.0f;
        // The art keeps its proportions and overflows the narrower side.
        sky->Size = Vec2{std::max(height * aspect, height * 9 / 16), std::max(height, height * aspect * 16 / 9)};
    }

private:
    Handle<Camera> camera_;
    Handle<SpriteRenderer> sky_;
    // Asked again at each update instead of being stored as a number, so a resized screen is
    // followed. It may be empty.
    std::function<float()> aspect_;
};

Handle<Camera> BuildCamera(Engine& engine, const std::function<float()>& aspect)
{
    Handle<Object> object = engine.CreateObject("Main Camera");
    Handle<Camera> camera = object->AddComponent<Camera>();
    // At 9:16 this makes the view 18 units high and 10.125 wide.
    camera->LensSize = LensSize;
    camera->FollowOffset = FollowOffset;
    camera->Background = Color::Hex(0x2B3A5C);
    // The sky behind the tower travels with the view; sized for the widest zoom.
    Handle<Object> sky = object->CreateChild("Background");
    Handle<SpriteRenderer> art = sky->AddComponent<SpriteRenderer>("backgrounds/game.svg");
    // A very low order keeps the sky behind sprites of higher order.
    art->Order = -1000;
    sky->AddComponent<SkyBackdrop>(camera, art, aspect);
    return camera;
}

// Prepares the emitter but leaves it silent: it does not play on start and its object is inactive.
// Whoever uses it has to activate the object as well as start the emitter.
Handle<ParticleEmitter> Confetti(Object& layer)
{
    Handle<Object> object = ui::Element(layer, "FirePaper", Place::TopCentre(0, {10, 10}));
    Handle<ParticleEmitter> confetti = object->AddComponent<ParticleEmitter>();
    confetti->PlayOnStart = false;
    ParticleSettings& s = confetti->Settings;
    s.Burst = 120;
    // New pieces appear for half a second and live 2.5 seconds, so the shower is over about three
    // seconds after it begins.
    s.Duration = 0.5f;
    s.Rate = 80;
    s.Lifetime = 2.5f;
    s.Speed = 500;
    s.SpeedSpread = 300;
    // Canvas y grows downwards, so -90 degrees throws the paper up and the positive gravity below
    // brings it back down.
    s.Direction = -90;
    s.Spread = 120;
    s.EmitRadius = 300;
    s.Gravity = {0, 400};
    s.StartSize = 34;
    s.EndSize = 26;
    s.GrowFor = 0.05f;
    s.SpinSpread = 360;
    // Paper in the palette's festive colours, each piece keeping its own colour as it fades.
    s.StartColor = Color::White();
    s.EndColor = Color::White().WithAlpha(0);
    s.Palette = {Color::Hex(0xFFC928), Color::Hex(0xF0533F), Color::Hex(0x3A9BF2), Color::Hex(0x4CC23F),
                 Color::Hex(0xB892FF), Color::Hex(0xFF8A1F), Color::Hex(0x86D6FF)};
    confetti->Shapes = {"effects/confetti_ribbon.svg", "effects/confetti_disc.svg", "effects/confetti_strip.svg",
                        "effects/confetti_triangle.svg", "effects/star.svg"};
    object->SetActive(false);
    return confetti;
}

} // namespace

void BuildGame(Engine& engine, const SceneContext& context)
{
    // The canvas gets this one value, read now, while the camera's sky gets the function itself
    // and goes on asking.
    const float aspect = context.screenAspect ? context.screenAspect() : 9.0f / 16.0f;
    Handle<Camera> camera = BuildCamera(engine, context.screenAspect);

    Handle<Object> canvas = ui::ScreenCanvas(engine, "Canvas", ui::ScreenOrder, aspect);
    Handle<Text> level = ui::Label(*canvas, "LevelText", "Level 1", ui::OnButton(48), Place::TopCentre(120, {600, 80}));
    canvas->AddComponent<game::LevelCurrent>(level);

    Handle<Object> banner = ui::Element(*canvas, "TargetBanner", Place::TopLeft({90, 230}, {900, 160}));
    banner->AddComponent<Image>("ui/level_banner.svg");
    // The offsets are written as centre minus half the size: the 112-pixel icon is centred on
    // (112, 78) of the banner, which puts its corner at (56, 22).
    Handle<Image> icon = ui::Picture(*banner, "Icon", "", Place::TopLeft({112 - 56, 78 - 56}, {112, 112}));
    engine::TextStyle style = ui::OnButton(40);
    Handle<Text> goal = ui::Label(*banner, "Text", "", style, Place::TopLeft({196, 36}, {634, 82}));
    // The style's size is 40; this is the lower limit for a goal too long for the label.
    goal->MinSize = 30;
    banner->AddComponent<game::Target>(icon, goal);

    // Children draw in order, so the confetti falls over the level label and the banner but under
    // the buttons and counters added after it.
    Handle<Object> particles = ui::Element(*canvas, "UIParticle", Place::TopCentre(0, {10, 10}));
    Handle<ParticleEmitter> confetti = Confetti(*particles);

    // The engine is captured by reference, so it must outlive this button.
    ui::RoundButton(*canvas, "HomeButton", "icons/home.svg", "", Place{{0, 1}, {0, 1}, {40, -60}, {140, 140}},
                    [&engine] { engine.LoadScene(std::string(game::Constants::HomeScene)); });
    // The wallet and what it buys, without leaving the level.
    Handle<Object> coins = ui::Element(*canvas, "CoinCounter", Place::TopLeft({40, 80}, {300, 92}));
    coins->AddComponent<Image>("ui/coin_counter.svg");
    ui::Picture(*coins, "Icon", "icons/coin.svg", Place::TopLeft({0, -1}, {94, 94}));
    Handle<Text> coinText = ui::Label(*coins, "Amount", "0", ui::OnButton(42), Place::TopLeft({92, 0}, {138, 86}));
    coins->AddComponent<game::CoinTotal>(coinText);
    // The event's tokens jump here during the level; it shows the level's running count.
    Handle<Object> pumpkins = ui::Element(*canvas, "HLWPumpkinTotal", Place::TopRight({40, 80}, {250, 92}));
    pumpkins->AddComponent<Image>(Color::Hex(0xE0620B, 0.9f), 46);
    Handle<Image> pumpkinIcon = ui::Picture(*pumpkins, "Pumpkin", "icons/pumpkin.svg", Place::TopLeft({4, -4}, {98, 98}));
    Handle<Text> pumpkinText = ui::Label(*pumpkins, "Text", "0", ui::OnButton(42), Place::TopLeft({100, 0}, {130, 90}));
    Handle<game::HLWPumpkinTotal> pumpkinTotal =
        pumpkins->AddComponent<game::HLWPumpkinTotal>(pumpkinText, Handle<Object>(pumpkinIcon->GetObject().Self()));
    // The button is put on the whole counter box, not just its icon, so a tap on the number counts
    // too. The handle is tested in case the counter has gone.
    pumpkins->AddComponent<game::ButtonCustom>()->onClick = [pumpkinTotal] {
        if (game::HLWPumpkinTotal* counter = pumpkinTotal.Get()) {
            counter->OnClick();
        }
    };
    // Turns a GameController method into a click callback. The instance is looked up at the click
    // because the controller is added at the end of this function; while there is none, the click
    // does nothing.
    auto onController = [](void (game::GameController::*click)()) {
        return [click] {
            if (game::GameController* controller = game::GameController::Instance()) {
                (controller->*click)();
            }
        };
    };
    ui::RoundButton(*canvas, "CastleButton", "icons/castle.svg", "", Place{{1, 1}, {1, 1}, {-40, -60}, {140, 140}},
                    onController(&game::GameController::OnClickCastleButton));
    // The castle button spans 40 to 180 pixels from the right edge, so an offset of 200 leaves a
    // gap of 20 between them.
    ui::RoundButton(*canvas, "ShopButton", "icons/shop.svg", "", Place{{1, 1}, {1, 1}, {-200, -60}, {140, 140}},
                    onController(&game::GameController::OnClickShopButton));

    // An empty directory in the context falls back to the asset path fixed at build time.
    game::LevelAssets assets(context.assetDir.empty() ? std::filesystem::path(BRIMVALE_ASSET_DIR) : context.assetDir);
    assets.TestLevel = context.testLevel;
    // A cache from the context is shared with the level; without one the assets keep what they
    // were constructed with.
    if (context.skeletons) {
        assets.Skeletons = context.skeletons;
    }
    Handle<Object> screen = engine.CreateObject("GameScreen");
    screen->AddComponent<game::LevelController>(assets);
    screen->AddComponent<game::GameController>(camera, particles, confetti);
    // Watching needs both the request and a test level, and the second test also guards the
    // dereference below. The path is resolved through the same assets object the level controller
    // was given.
    if (context.watchLevel && context.testLevel) {
        screen->AddComponent<LevelWatch>(assets.LevelFile(context.testLevel->string()), assets.AssetRoot);
    }
}

} // namespace brimvale::app
