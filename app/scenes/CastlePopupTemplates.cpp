/*
 * Builds the world screen, the build screen and the world selection as trees of UI objects, and
 * offers them as popup templates. Each builder lays out pictures, labels and buttons first, then
 * adds the game component that gets handles to them. Many buttons therefore exist before the
 * component they call, and reach it through a shared slot that is filled once the component is
 * there. Two tables drive the layout: Looks gives the worlds, and CastlePlaces gives both the
 * castles in a landscape and the rows of the build screen.
 */
#include <array>
#include <string>

#include "engine/core/Engine.h"
#include "engine/ui/LayoutGroup.h"
#include "game/level/motion/HammerAnimation.h"
#include "game/progression/castles/CastlePopup.h"
#include "game/progression/castles/WorldCollectPopup.h"
#include "game/progression/castles/WorldPopup.h"
#include "game/progression/coins/CoinTotal.h"
#include "game/shell/config/WorldType.h"
#include "scenes/Badge.h"
#include "scenes/PopupTemplates.h"
#include "scenes/UiKit.h"

namespace brimvale::app {

using namespace engine;
using ui::Place;

namespace {

// Makes a click callback for a component that is not built yet. The callback shares the slot
// instead of copying the handle in it, so it sees the handle assigned later; while Get() gives
// null, a click does nothing.
template <class P, class Method>
std::function<void()> Later(const std::shared_ptr<Handle<P>>& slot, Method method)
{
    return [slot, method] {
        if (P* p = slot->Get()) {
            (p->*method)();
        }
    };
}

// What sets one world's screen apart from another's; the layout itself is the same for all of
// them.
struct WorldLook {
    game::WorldType type;
    const char* folder;  // assets/art/worlds/<folder>/, castles/<folder>/
    const char* title;
    Color sky;           // above the landscape on screens taller than the art
};

// The order counts: the views go to WorldPopup in this order, and BuildWorldCard picks its title
// by index.
const std::array<WorldLook, 6> Looks{{
    {game::WorldType::Earth, "earth", "Earth", Color::Hex(0x3FA9EE)},
    {game::WorldType::Desert, "desert", "Desert", Color::Hex(0xFF9E5E)},
    {game::WorldType::Inferno, "inferno", "Inferno", Color::Hex(0x3A1530)},
    {game::WorldType::Jade, "jade", "Jade", Color::Hex(0x7ED8C8)},
    {game::WorldType::Olympus, "olympus", "Olympus", Color::Hex(0x5EB8F5)},
    {game::WorldType::Iceland, "iceland", "Iceland", Color::Hex(0x2C4C9C)},
}};

// Where each castle stands in the 1080 x 1920 landscape: the centre of its square picture and
// the picture's side (tools/art/make_castles.py draws the landscapes around these places).
struct CastlePlace {
    Vec2 centre;
    float side;
};
// Index i is Plot i and Castle i in each landscape and row i of the build screen, so a change of
// order or length here reaches both screens.
const std::array<CastlePlace, 5> CastlePlaces{{
    {{210, 820}, 300}, {{870, 820}, 300}, {{540, 700}, 340}, {{400, 1160}, 440}, {{850, 1200}, 320}}};

// The ground line of a stage picture, as a fraction of its height from the top.
constexpr float GroundLine = 380.0f / 400.0f;

// Replaces the whole text style, not just its size, so any other change to the label's style has
// to come after this call. A button without a "Label" child is left as it is.
void SetLabelSize(const Handle<game::ButtonCustom>& button, float size)
{
    if (Object* label = button->GetObject().Find("Label")) {
        if (auto text = label->GetComponent<Text>()) {
            text->Style = ui::OnButton(size);
        }
    }
}

// The puff of smoke handed to every World, which gets its own copy of the recipe.
game::World::SmokeRecipe BuildSmoke()
{
    game::World::SmokeRecipe smoke;
    smoke.Sprite = "effects/smoke.svg";
    ParticleSettings& s = smoke.Settings;
    s.Burst = 22;
    s.Duration = 0.05f;
    s.Lifetime = 1.1f;
    s.LifetimeSpread = 0.4f;
    s.Speed = 160;
    s.SpeedSpread = 140;
    s.Spread = 360;
    s.EmitRadius = 90;
    s.Gravity = {0, -90};
    s.StartSize = 110;
    s.EndSize = 200;
    s.SpinSpread = 60;
    // Both colours are white and only the opacity falls, from 0.9 to 0, so a puff thins out as it
    // grows rather than vanishing at full size.
    s.StartColor = Color::White().WithAlpha(0.9f);
    s.EndColor = Color::White().WithAlpha(0);
    return smoke;
}

// Builds one world's full-screen view. Later children draw above earlier ones, so the order of
// creation is the order of layers: sky, landscape, plots, castles, hammer, header.
Handle<game::World> BuildWorldView(Object& root, const WorldLook& look)
{
    Handle<Object> view = ui::Stretched(root, std::string("World") + look.title);
    Handle<Image> sky = ui::Stretched(*view, "Sky")->AddComponent<Image>(look.sky);
    sky->RaycastTarget = true; // taps on the world stop here, not on the screen behind
    const std::string folder = look.folder;
    // Fixed in size and held at the bottom centre, so a taller screen shows more sky instead of
    // stretching the art. Castles, plots and hammer are its children and use its coordinates,
    // which keeps them on their spots whatever the screen.
    Handle<Object> land = ui::Element(*view, "Landscape", Place{{0.5f, 1}, {0.5f, 1}, {0, 0}, {1080, 1920}});
    land->AddComponent<Image>("worlds/" + folder + "/background.svg");

    std::vector<Handle<Image>> castles;
    // All plots come before the first castle, so that no plot is drawn over a neighbouring castle.
    for (std::size_t i = 0; i < CastlePlaces.size(); ++i) {
        const CastlePlace& at = CastlePlaces[i];
        const float ground = at.centre.y + at.side * (GroundLine - 0.5f);
        Handle<Image> plot = ui::Picture(*land, "Plot" + std::to_string(i), "castles/plot.svg",
                                         Place{{0, 0}, {0.5f, 0.5f}, {at.centre.x, ground - 8},
                                               {at.side * 0.8f, at.side * 0.32f}});
        plot->RaycastTarget = false;
    }
    for (std::size_t i = 0; i < CastlePlaces.size(); ++i) {
        const CastlePlace& at = CastlePlaces[i];
        Handle<Image> castle = ui::Picture(*land, "Castle" + std::to_string(i), "",
                                           Place{{0, 0}, {0.5f, 0.5f}, at.centre, {at.side, at.side}});
        castle->RaycastTarget = false;
        // Pushed in table order, so a castle's index in World matches its place in CastlePlaces.
        castles.push_back(castle);
    }
    // The hammer turns about the end of its handle (the lower right of the picture).
    Handle<Object> hammer = ui::Element(*land, "Hammer", Place{{0, 0}, {0.85f, 0.8f}, {0, 0}, {170, 170}});
    hammer->AddComponent<Image>("icons/hammer.svg")->RaycastTarget = false;
    hammer->AddComponent<game::HammerAnimation>(); // 60 degrees forward in 0.2 s, back in 0.3 s
    // Hidden at first and left at the landscape's corner: it has no place of its own until it is
    // put to use.
    hammer->SetActive(false);

    // Below the top bar, clear of the build screen's own ribbon when that opens above.
    Handle<Object> header = ui::Element(*view, "Header", Place::TopCentre(200, {560, 125}));
    header->AddComponent<Image>("ui/popup_header.svg");
    // Centred on y 53 of a 125-high ribbon, a little above its middle.
    ui::Label(*header, "Title", look.title, ui::OnButton(52), Place{{0.5f, 0}, {0.5f, 0.5f}, {0, 53}, {400, 80}});

    return view->AddComponent<game::World>(look.type, std::move(castles), hammer, BuildSmoke());
}

// The world screen: the current world's landscape with its castles, the wallet, and the way to
// the build screen, the world selection and the shop.
Handle<game::Popup> BuildWorldPopup(Object& parent)
{
    // Every world's view is built at once, each filling the screen, and WorldPopup receives them
    // all.
    Handle<Object> root = ui::Stretched(parent, "WorldPopup");
    root->AddComponent<engine::Canvas>();
    root->AddComponent<CanvasGroup>();
    std::vector<Handle<game::World>> worlds;
    for (const WorldLook& look : Looks) {
        worlds.push_back(BuildWorldView(*root, look));
    }
    // Made after the views, as they cover the whole screen and would otherwise hide the wallet;
    // the same goes for the buttons below.
    ui::CoinCounter(*root);

    // Shared by all the callbacks on this screen; it stays empty until the popup component is
    // added further down.
    auto later = std::make_shared<Handle<game::WorldPopup>>();
    Handle<game::ButtonCustom> worldButton =
        ui::RoundButton(*root, "WorldButton", "icons/worlds.svg", "Worlds", Place{{0, 1}, {0.5f, 1}, {150, -150}, {170, 170}},
                        Later(later, &game::WorldPopup::OnClickWorldPopup));
    // Added once the button is complete, so the dot draws above its face and icon.
    ui::Badge(worldButton->GetObject(), game::NotiType::World);
    Handle<game::ButtonCustom> build =
        ui::Button(*root, "BuildButton", "ui/button_green.svg", "Build", Place{{0.5f, 1}, {0.5f, 1}, {0, -150}, {460, 130}},
                   Later(later, &game::WorldPopup::OnClickBuildButton));
    SetLabelSize(build, 54);
    ui::Badge(build->GetObject(), game::NotiType::Build);
    ui::RoundButton(*root, "ShopButton", "icons/shop.svg", "Shop", Place{{1, 1}, {0.5f, 1}, {-150, -150}, {170, 170}},
                    Later(later, &game::WorldPopup::OnClickShopButton));

    // Needs the finished views, which are moved into it. The assignment after it is what brings
    // the buttons made above to life; without it their clicks would do nothing.
    Handle<game::WorldPopup> popup = root->AddComponent<game::WorldPopup>(std::move(worlds));
    *later = popup;
    Handle<game::ButtonCustom> close =
        ui::Button(*root, "CloseButton", "ui/close_button.svg", "", Place::TopRight({40, 80}, {120, 120}), [later] {
            if (game::WorldPopup* p = later->Get()) {
                p->Hide();
            }
        });
    // The close button doubles as the popup's back control, so it can only be handed over once
    // both exist.
    popup->SetBackControl(close);
    return popup;
}

// Builds one castle's row, gathering the handles that the Castle component switches and fills in
// Parts. The component is added last, when Parts is complete, and the slot is filled then so that
// the row's buttons can reach it.
Handle<game::Castle> BuildCastleRow(Object& panel, std::size_t index, const std::shared_ptr<Handle<game::Castle>>& slot)
{
    // Rows are 150 high and 160 apart, which leaves a gap of 10: row 0 starts at 210 and row 4 at
    // 850.
    Handle<Object> row =
        ui::Element(panel, "Castle" + std::to_string(index), Place::TopLeft({60, 210 + 160.0f * index}, {780, 150}));
    Handle<Image> back = ui::Stretched(*row, "Back")->AddComponent<Image>(Color::Hex(0xFFF9EA), 30);
    back->RaycastTarget = false;

    game::Castle::Parts parts;
    Handle<Object> pictures = ui::Element(*row, "Pictures", Place::TopLeft({10, 5}, {300, 140}));
    // The layout places the three pictures side by side, so their own positions are all zero and
    // only their sizes matter.
    parts.Pictures = pictures->AddComponent<HorizontalLayout>();
    parts.Pictures->ChildAlignment = Alignment::MiddleCenter;
    parts.Pictures->Spacing = 4;
    parts.From = ui::Picture(*pictures, "From", "", Place::TopLeft({0, 0}, {112, 112}));
    parts.Arrow = ui::Picture(*pictures, "Arrow", "icons/arrow_right.svg", Place::TopLeft({0, 0}, {48, 48}))
                      ->GetObject()
                      .Self();
    parts.To = ui::Picture(*pictures, "To", "", Place::TopLeft({0, 0}, {140, 140}));

    // Three stars of 56, set 59 apart, end at 2 * 59 + 56 = 174, the width of this element.
    Handle<Object> stars = ui::Element(*row, "Stars", Place::TopLeft({318, 18}, {174, 56}));
    for (int i = 0; i < 3; ++i) {
        Handle<Image> slotStar =
            ui::Picture(*stars, "Slot" + std::to_string(i), "icons/star.svg", Place::TopLeft({i * 59.0f, 0}, {56, 56}));
        // The dim star lies under a bright one at the same place, so switching the bright one off
        // leaves an empty slot showing. Only the bright ones go into StarActives.
        slotStar->Tint = Color::Hex(0x6A5A48, 0.45f);
        parts.StarActives.push_back(
            ui::Picture(*stars, "Star" + std::to_string(i), "icons/star.svg", Place::TopLeft({i * 59.0f, 0}, {56, 56}))
                ->GetObject()
                .Self());
    }
    Handle<Object> track = ui::Element(*row, "ProgressBack", Place::TopLeft({322, 90}, {166, 32}));
    track->AddComponent<Image>(Color::Hex(0x34406A), 16);
    parts.Progress = ui::Stretched(*track, "Progress")->AddComponent<Image>(Color::Hex(0x4CC23F), 16);
    parts.Progress->Fill = FillMethod::Horizontal;
    // The bar spans the whole track and is revealed by its fill, so progress is a share from 0 to
    // 1, not a width.
    parts.Progress->FillAmount = 0;

    // Takes the same end of the row as "Right" below, so the two are readable only one at a time.
    Handle<Object> done = ui::Element(*row, "DoneIcon", Place::TopLeft({540, 15}, {220, 120}));
    ui::Picture(*done, "Tick", "icons/tick.svg", Place::TopLeft({0, 10}, {100, 100}));
    ui::Label(*done, "Label", "Built!", ui::OnButton(40), Place::TopLeft({100, 20}, {120, 80}));
    parts.DoneIcon = done;

    Handle<Object> right = ui::Element(*row, "Right", Place::TopLeft({500, 0}, {280, 150}));
    parts.Right = right;
    Handle<Object> price = ui::Element(*right, "Price", Place::TopLeft({0, 6}, {280, 56}));
    ui::Picture(*price, "Coin", "icons/coin.svg", Place::TopLeft({50, 2}, {52, 52}));
    parts.Cost = ui::Label(*price, "Cost", "0", ui::OnPanel(42), Place::TopLeft({110, 0}, {170, 56}));
    parts.Cost->Style.Align = Alignment::MiddleLeft;

    // Build and Upgrade share this callback: the castle itself has to know which of the two
    // applies.
    auto click = [slot] {
        if (game::Castle* castle = slot->Get()) {
            castle->OnClickBuildOrUpgrade();
        }
    };
    // One place for all three buttons, so that switching between them does not move anything in
    // the row.
    const Place button = Place::TopLeft({10, 64}, {260, 80});
    Handle<game::ButtonCustom> buildButton = ui::Button(*right, "BuildButton", "ui/button_green.svg", "Build", button, click);
    Handle<game::ButtonCustom> upgradeButton =
        ui::Button(*right, "UpgradeButton", "ui/button_blue.svg", "Upgrade", button, click);
    // Not a control: too few coins, nothing to press.
    Handle<Object> disabled = ui::Element(*right, "DisableButton", button);
    disabled->AddComponent<Image>("ui/button_grey.svg");
    // The text is centred at 0.42 of the button's height, 33.6 of 80, slightly above the middle.
    ui::Label(*disabled, "Label", "Build", ui::OnButton(36), Place{{0.5f, 0}, {0.5f, 0.5f}, {0, 80 * 0.42f}, {240, 50}});
    // The same 36 as on the grey button, so the text keeps its size when the buttons change.
    SetLabelSize(buildButton, 36);
    SetLabelSize(upgradeButton, 36);
    parts.BuildButton = buildButton->GetObject().Self();
    parts.UpgradeButton = upgradeButton->GetObject().Self();
    parts.DisableButton = disabled;

    Handle<game::Castle> castle = row->AddComponent<game::Castle>(std::move(parts));
    *slot = castle;
    return castle;
}

// The build screen: a row per castle of the current world.
Handle<game::Popup> BuildCastlePopup(Object& parent)
{
    ui::PopupFrame frame = ui::MakePopupFrame(parent, "CastlePopup", "Build", false);
    Object& panel = *frame.panel;
    std::vector<Handle<game::Castle>> rows;
    for (std::size_t i = 0; i < CastlePlaces.size(); ++i) {
        // Each row needs a slot of its own; with a shared one, every button would act on the
        // castle built last.
        rows.push_back(BuildCastleRow(panel, i, std::make_shared<Handle<game::Castle>>()));
    }
    ui::CoinCounter(*frame.root);
    Handle<game::CastlePopup> popup = frame.root->AddComponent<game::CastlePopup>(std::move(rows));
    // The popup already exists here, so its handle is captured directly and no slot is needed.
    ui::RoundButton(*frame.root, "ShopButton", "icons/shop.svg", "", Place::TopLeft({420, 80}, {110, 110}), [popup] {
        if (popup) {
            popup->OnClickShopButton();
        }
    });
    ui::CloseButton(panel, popup);
    return popup;
}

// Builds the card of one world. Its position is zero because the grid places it, and its size
// equals the grid's cell.
Handle<game::WorldCollect> BuildWorldCard(Object& content, std::size_t index)
{
    Handle<Object> card = ui::Element(content, "WorldCollect" + std::to_string(index), Place::TopLeft({0, 0}, {380, 260}));
    Handle<Image> background = ui::Picture(*card, "Background", "", Place::TopLeft({0, 0}, {380, 240}));
    background->RaycastTarget = false;
    // An index past the table gives a card without a title instead of a read beyond the array.
    const std::string title = index < Looks.size() ? Looks[index].title : "";
    ui::Label(*card, "Name", title, ui::OnButton(40), Place::TopLeft({22, 40}, {200, 56}))->Style.Align =
        Alignment::MiddleLeft;

    auto slot = std::make_shared<Handle<game::WorldCollect>>();
    const Place button = Place::TopLeft({14, 130}, {210, 76});
    Handle<game::ButtonCustom> visit =
        ui::Button(*card, "VisitButton", "ui/button_green.svg", "Visit", button, Later(slot, &game::WorldCollect::OnClickVisitButton));
    SetLabelSize(visit, 38);
    // Sits exactly where Visit does. In spite of its name it is a plain element with a grey face
    // and has no click callback.
    Handle<Object> lock = ui::Element(*card, "LockButton", button);
    lock->AddComponent<Image>("ui/button_grey.svg");
    ui::Picture(*lock, "Icon", "icons/lock.svg", Place::TopLeft({10, 4}, {56, 56}));
    Handle<Text> level = ui::Label(*lock, "Level", "Level 0", ui::OnButton(30), Place::TopLeft({62, 2}, {144, 60}));

    Handle<game::WorldCollect> collect =
        card->AddComponent<game::WorldCollect>(visit->GetObject().Self(), lock, level, background);
    *slot = collect;
    return collect;
}

// The world selection: a card per world, two to a row.
Handle<game::Popup> BuildWorldCollectPopup(Object& parent)
{
    ui::PopupFrame frame = ui::MakePopupFrame(parent, "WorldCollectPopup", "Worlds", false);
    Object& panel = *frame.panel;
    // Sized for the grid: two cards of 380 and a gap of 20 make 780 across, and three rows of 260
    // with two gaps of 14 make 808 of the 810 down, enough for six worlds.
    Handle<Object> content = ui::Element(panel, "Content", Place::TopLeft({60, 200}, {780, 810}));
    Handle<GridLayout> grid = content->AddComponent<GridLayout>();
    grid->CellSize = {380, 260};
    grid->Spacing = {20, 14};
    grid->Columns = 2;
    grid->ChildAlignment = Alignment::UpperCenter;
    // No card is made here. The popup gets the content element and the builder, whose parameters
    // are the parent and the card's index.
    Handle<game::WorldCollectPopup> popup = frame.root->AddComponent<game::WorldCollectPopup>(content, BuildWorldCard);
    ui::CloseButton(panel, popup);
    return popup;
}

} // namespace

// Pairs each popup's type and name with its builder; the functions are passed on, not called here.
std::vector<game::PopupTemplate> CastlePopupTemplates()
{
    return {
        game::PopupTemplate::Of<game::WorldPopup>("WorldPopup", BuildWorldPopup),
        game::PopupTemplate::Of<game::CastlePopup>("CastlePopup", BuildCastlePopup),
        game::PopupTemplate::Of<game::WorldCollectPopup>("WorldCollectPopup", BuildWorldCollectPopup),
    };
}

} // namespace brimvale::app
