/*
 * Builds the shop popup, where the player watches a video for coins. The popup component is
 * created before its button so the click can hold its handle, and it is then given the button and
 * the notice that stands in the same part of the panel.
 */
#include "engine/core/Engine.h"
#include "game/ads/ButtonAd.h"
#include "game/progression/coins/ShopPopup.h"
#include "scenes/PopupTemplates.h"
#include "scenes/UiKit.h"

namespace brimvale::app {

using namespace engine;
using ui::Place;

// The shop in the look of the other popups: dimmer, cream panel, ribbon, close button; a pile
// of coins and the yellow video button that pays for watching.
Handle<game::Popup> BuildShopPopup(Object& parent)
{
    ui::PopupFrame frame = ui::MakePopupFrame(parent, "ShopPopup", "Shop", true);
    Handle<Object> panel = frame.panel;

    // A pile drawn from the one coin: three at the back, two in front.
    Handle<Object> pile = ui::Element(*panel, "CoinPile", Place::TopCentre(170, {360, 220}));
    const Vec2 coins[] = {{40, 40}, {130, 20}, {220, 40}, {85, 100}, {175, 100}};
    for (const Vec2& at : coins) {
        ui::Picture(*pile, "Coin", "icons/coin.svg", Place::TopLeft(at, {120, 120}));
    }
    // The amount shown comes from the constant in the popup's class, so this label follows a
    // change made there.
    const std::string paid = std::string("+").append(std::to_string(game::ShopPopup::CoinsPerVideo));
    Handle<Text> amount = ui::Label(*panel, "Amount", paid, ui::OnButton(64), Place::TopCentre(390, {600, 80}));
    amount->Style.Fill = ui::palette::TextGold;

    Handle<game::ShopPopup> popup = frame.root->AddComponent<game::ShopPopup>();
    Handle<game::ButtonCustom> video = ui::Button(*panel, "MoreCoinsButton", "ui/button_yellow.svg", "Free 500",
                                                  Place{{0.5f, 1}, {0.5f, 1}, {0, -70}, {600, 170}}, [popup] {
                                                      if (popup) {
                                                          popup->OnClickMoreCoins();
                                                      }
                                                  });
    Object& button = video->GetObject();
    // Place::Centre counts from the button's middle, which is (300, 85) on a 600 by 170 button.
    // The icon's centre is thus at (110, 72) from the top left corner, an offset of (-190, -13).
    ui::Picture(button, "VideoIcon", "icons/ads_video.svg", Place::Centre({110 - 300, 72 - 85}, {96, 96}));
    // Moves the caption 50 to the right to make room for the icon; a button without a label is
    // left as it is.
    if (Object* label = button.Find("Label")) {
        label->GetTransform().SetLocalPosition(label->GetTransform().LocalPosition() + Vec2{50, 0});
    }
    Handle<Object> spinner = ui::Element(button, "Loading", Place::Centre({0, -13}, {110, 110}));
    spinner->AddComponent<Image>(Color::Hex(0x10182F, 0.45f), 55);
    // Gets the button and the spinner, so both must exist first.
    button.AddComponent<game::ButtonAd>(video, spinner);

    popup->MoreCoinsButton = button.Self();
    Handle<Text> notice = ui::Label(*panel, "LimitNotice", "That's all the free coins for today.\nCome back tomorrow!",
                                    ui::OnPanel(40), Place{{0.5f, 1}, {0.5f, 1}, {0, -60}, {760, 190}});
    notice->Style.Wrap = true;
    // Starts hidden, because it overlaps the button's place.
    notice->GetObject().SetActive(false);
    popup->LimitNotice = notice->GetObject().Self();

    ui::CloseButton(*panel, popup);
    return popup;
}

} // namespace brimvale::app
