/*
 * Builds the daily reward popup: seven day tiles, a button that doubles the claim for a video, and
 * the coins that fly to the wallet. A tile holds the parts for every state it can be in, stacked
 * on the same spots, and its DailyRewardItem gets handles to them. The popup component comes after
 * the tiles, the button and the coin flight, because it takes all of them; the button made before
 * it finds it through a shared slot.
 */
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "game/ads/ButtonAd.h"
#include "game/daily/rewards/DailyRewardItem.h"
#include "game/daily/rewards/DailyRewardPopup.h"
#include "game/progression/coins/CoinGeneration.h"
#include "game/progression/coins/CoinTotal.h"
#include "scenes/PopupTemplates.h"
#include "scenes/UiKit.h"

namespace brimvale::app {

using namespace engine;
using ui::Place;

namespace {

// Tiles of the first six days sit in two rows of three; the seventh, the week's big day, is
// one wide tile under them.
constexpr Vec2 TileSize{250, 270};
// As wide as a row of small tiles: 3 * 250 + 2 * 25 = 800. Change TileSize or TileGap and this has
// to follow.
constexpr Vec2 WideTileSize{800, 190};
constexpr float TileLeft = 50;
constexpr float TileGap = 25;
// The tile tops follow from this: 150, then 150 + 270 + 25 = 445, and 740 for the wide tile.
constexpr float FirstRowTop = 150;

// A small button of a tile; its label in the tile's own size of text.
Handle<Object> TileButton(Object& tile, const std::string& name, const std::string& sprite, const std::string& label,
                          const Place& place)
{
    // Made without a label or a click callback. The label is added below at half the button's
    // height, so 31 on a button 62 high and 45 on one 90 high; a caller that wants clicks sets
    // onClick afterwards.
    Handle<game::ButtonCustom> button = ui::Button(tile, name, sprite, "", place, {});
    if (!label.empty()) {
        ui::Label(button->GetObject(), "Label", label, ui::OnButton(place.size.y * 0.5f),
                  Place{{0.5f, 0}, {0.5f, 0.5f}, {0, place.size.y * 0.42f}, {place.size.x * 0.9f, place.size.y * 0.6f}});
    }
    return Handle<Object>(button->GetObject().Self());
}

// Builds the tile for a day counted from 0. Days 0 to 5 fill the rows from the left, so index 4 is
// column 1 of row 1, at 325, 445; index 6 is the wide tile.
Handle<game::DailyRewardItem> BuildTile(Object& panel, int index)
{
    const bool wide = index == 6;
    const Vec2 size = wide ? WideTileSize : TileSize;
    const Vec2 topLeft = wide ? Vec2{TileLeft, FirstRowTop + 2 * (TileSize.y + TileGap)}
                              : Vec2{TileLeft + static_cast<float>(index % 3) * (TileSize.x + TileGap),
                                     FirstRowTop + static_cast<float>(index / 3) * (TileSize.y + TileGap)};
    Handle<Object> tile = ui::Element(panel, "DailyRewardItem" + std::to_string(index), Place::TopLeft(topLeft, size));
    tile->AddComponent<Image>(wide ? "ui/daily_tile_wide.svg" : "ui/daily_tile.svg");

    game::DailyRewardItem::References refs;
    // The prize: coins with their amount, or the hero in the skin with its name.
    const Place dayPlace = wide ? Place::TopLeft({10, 40}, {215, 90}) : Place::TopCentre(6, {230, 56});
    refs.DayText = ui::Label(*tile, "DayText", "Day", ui::OnButton(wide ? 46 : 36), dayPlace);
    // Coin and hero share this centre, as a tile's prize is one or the other. A small tile's coin,
    // 88 wide, starts at 125 - 44 = 81 and 108 - 44 = 64.
    const Vec2 prizeCentre = wide ? Vec2{330, 86} : Vec2{125, 108};
    const float prizeSide = wide ? 120 : 88;
    Handle<Image> coin = ui::Picture(*tile, "CoinIcon", "icons/coin.svg",
                                     Place::TopLeft(prizeCentre - Vec2{prizeSide, prizeSide} * 0.5f, {prizeSide, prizeSide}));
    refs.CoinIcon = Handle<Object>(coin->GetObject().Self());
    refs.CoinText = ui::Label(*tile, "CoinText", "0", ui::OnButton(wide ? 50 : 40),
                              wide ? Place::TopLeft({405, 50}, {190, 70}) : Place::TopCentre(150, {230, 50}));
    refs.CoinText->Style.Fill = ui::palette::TextGold;
    if (wide) {
        refs.CoinText->Style.Align = Alignment::MiddleLeft;
    }
    const float heroSide = wide ? 140 : 96;
    // Larger than the coin and raised by 6: on a small tile it starts at 77, 54.
    Handle<Image> hero = ui::Picture(*tile, "Hero", "icons/skin.svg",
                                     Place::TopLeft(prizeCentre - Vec2{heroSide, heroSide} * 0.5f - Vec2{0, 6}, {heroSide, heroSide}));
    refs.Hero = Handle<Object>(hero->GetObject().Self());
    refs.SkinName = ui::Label(*tile, "SkinName", "", ui::OnPanel(wide ? 36 : 28),
                              wide ? Place::TopLeft({405, 50}, {190, 70}) : Place::TopCentre(152, {230, 44}));
    if (wide) {
        refs.SkinName->Style.Align = Alignment::MiddleLeft;
    }

    // Today's claim, a coming day's mark, and the lock of a day the calendar has not reached.
    const Place buttonPlace = wide ? Place::TopLeft({600, 42}, {180, 90}) : Place::TopCentre(198, {200, 62});
    // The three buttons share one place, so a change of state does not shift the tile's layout.
    Handle<Object> claim = TileButton(*tile, "ClaimButton", "ui/button_green.svg", "Claim", buttonPlace);
    // The item is added to the tile only at the end, so the callback keeps the tile's handle and
    // looks the item up at each click. If either is gone, the click does nothing.
    claim->GetComponent<game::ButtonCustom>()->onClick = [tile = Handle<Object>(tile->Self())] {
        if (Object* t = tile.Get()) {
            if (game::DailyRewardItem* item = t->GetComponent<game::DailyRewardItem>().Get()) {
                item->OnClickClaim();
            }
        }
    };
    refs.ClaimButton = claim;
    refs.ClaimPendingButton = TileButton(*tile, "ClaimPendingButton", "ui/button_blue.svg", "Next", buttonPlace);
    refs.ClaimDisableButton = TileButton(*tile, "ClaimDisableButton", "ui/button_grey.svg", "", buttonPlace);
    // Follows the button's height: 64.8 on the wide tile and 44.64 on a small one.
    const float lockSide = buttonPlace.size.y * 0.72f;
    ui::Picture(*refs.ClaimDisableButton, "Lock", "icons/lock.svg",
                Place{{0.5f, 0}, {0.5f, 0.5f}, {0, buttonPlace.size.y * 0.42f}, {lockSide, lockSide}})
        ->RaycastTarget = false;

    // A past day: dimmed, with a tick when it was claimed here.
    Handle<Object> overlay = ui::Element(*tile, "Overlay", Place::TopLeft({5, 5}, size - Vec2{10, 12}));
    overlay->AddComponent<Image>(Color::Hex(0x263050, 0.45f), 28);
    refs.Overlay = overlay;
    const float tickSide = wide ? 130 : 120;
    // Made after the overlay, so the tick is drawn above the dimming and keeps its full colour.
    Handle<Image> done = ui::Picture(*tile, "DoneIcon", "icons/tick.svg",
                                     Place::TopLeft(Vec2{size.x * 0.5f, size.y * 0.5f} - Vec2{tickSide, tickSide} * 0.5f,
                                                    {tickSide, tickSide}));
    done->RaycastTarget = false;
    refs.DoneIcon = Handle<Object>(done->GetObject().Self());
    // Last, because the references are moved in and must all be set by now.
    return tile->AddComponent<game::DailyRewardItem>(std::move(refs));
}

Handle<game::Popup> BuildDailyRewardPopup(Object& parent)
{
    ui::PopupFrame frame = ui::MakePopupFrame(parent, "DailyRewardPopup", "Daily Rewards", false);
    Object& root = *frame.root;
    Object& panel = *frame.panel;
    auto later = std::make_shared<Handle<game::DailyRewardPopup>>();

    std::vector<Handle<game::DailyRewardItem>> items;
    for (int k = 0; k < 7; ++k) {
        // The order of this list is the order of the days.
        items.push_back(BuildTile(panel, k));
    }

    // Under the doubled claim's place, seen when it is not offered.
    ui::Label(panel, "Hint", "A new gift every day!", ui::OnPanel(40), Place::TopCentre(935, {760, 80}))->Style.Fill =
        ui::palette::TextMuted;

    // The doubled claim: a video for twice today's coins.
    Handle<game::ButtonCustom> x2 =
        ui::Button(panel, "X2Button", "ui/button_yellow.svg", "", Place::TopCentre(905, {600, 150}), [later] {
            if (game::DailyRewardPopup* popup = later->Get()) {
                popup->OnClickClaimAds();
            }
        });
    // The button was made without a label, so its face is put together here from an icon, a word,
    // a coin and the amount.
    Object& face = x2->GetObject();
    ui::Picture(face, "VideoIcon", "icons/ads_video.svg", Place::TopLeft({40, 20}, {90, 90}))->RaycastTarget = false;
    ui::Label(face, "Claim", "Claim", ui::OnButton(48), Place::TopLeft({140, 25}, {170, 80}))->Style.Align =
        Alignment::MiddleLeft;
    ui::Picture(face, "Coin", "icons/coin.svg", Place::TopLeft({320, 27}, {76, 76}))->RaycastTarget = false;
    Handle<Text> x2Text = ui::Label(face, "X2Text", "0", ui::OnButton(50), Place::TopLeft({405, 25}, {170, 80}));
    x2Text->Style.Fill = ui::palette::TextGold;
    x2Text->Style.Align = Alignment::MiddleLeft;
    // The last child of the face, so it covers the icon and the amount while it is shown.
    Handle<Object> spinner = ui::Element(face, "Loading", Place::Centre({0, -12}, {100, 100}));
    spinner->AddComponent<Image>(Color::Hex(0x10182F, 0.45f), 50);
    face.AddComponent<game::ButtonAd>(x2, spinner);

    // The wallet the coins fly to, where the home screen has its counter.
    Handle<Object> counterIcon = ui::CoinCounter(root).icon;

    Handle<Object> overlay = ui::Stretched(root, "CoinOverlay");
    // Black at zero opacity, so it draws nothing as it stands.
    overlay->AddComponent<Image>(Color::Hex(0x000000, 0.0f));
    Handle<Object> flight = ui::Stretched(root, "CoinGeneration");
    Handle<Object> x2Object(face.Self());
    // Takes a function that makes one coin per call, then the start of the flight, the doubled
    // claim's button, and its end. The coins take no taps, so they do not block what they fly
    // over.
    Handle<game::CoinGeneration> coins = flight->AddComponent<game::CoinGeneration>(
        overlay,
        [](Object& under) {
            Handle<Object> coin = ui::Element(under, "Coin", Place::Centre({0, 0}, {100, 100}));
            coin->AddComponent<Image>("icons/coin.svg")->RaycastTarget = false;
            return coin;
        },
        x2Object, counterIcon);

    // The button's object goes in twice, as the popup has two separate uses for it. The slot is
    // filled right after, and only then does the button's callback reach the popup.
    Handle<game::DailyRewardPopup> popup =
        root.AddComponent<game::DailyRewardPopup>(x2Object, x2Text, std::move(items), coins, x2Object);
    *later = popup;
    ui::CloseButton(panel, popup);
    return popup;
}

} // namespace

std::vector<game::PopupTemplate> DailyRewardPopupTemplates()
{
    return {game::PopupTemplate::Of<game::DailyRewardPopup>("DailyRewardPopup", BuildDailyRewardPopup)};
}

} // namespace brimvale::app
