/*
 * Builds the object trees of the win, lose, gift and congratulation popups under a parent object
 * and returns a handle to the popup component of the tree. A builder makes the frame, fills its
 * panel with pictures, labels and buttons, and adds the popup component to the frame's root with
 * handles to the parts it works on. Clicks look the popup up through a handle when they happen.
 * The win and lose popups take their buttons as constructor arguments, so the buttons come first
 * and find the popup through a shared slot filled last; the other two make the popup first and
 * bind to it directly.
 */
#include <string>

#include "engine/core/Engine.h"
#include "game/ads/ButtonAd.h"
#include "game/progression/coins/CoinGeneration.h"
#include "game/progression/coins/CoinTotal.h"
#include "game/progression/win/CongratPopup.h"
#include "game/progression/win/GiftPopup.h"
#include "game/progression/win/LosePopup.h"
#include "game/progression/win/ProgressGift.h"
#include "game/progression/win/WinPopup.h"
#include "game/shell/ConfigController.h"
#include "scenes/CharacterPreview.h"
#include "scenes/PopupTemplates.h"
#include "scenes/UiKit.h"

namespace brimvale::app {

using namespace engine;
using ui::Place;

namespace {

// The lambda keeps its own copy of the handle and asks it for the popup at each click, so a click
// does nothing once Get gives null. The handle must already refer to the popup when Calls runs:
// assigning to the caller's handle later would not reach the copy.
template <class P, class Method>
std::function<void()> Calls(const Handle<P>& popup, Method method)
{
    return [popup, method] {
        if (P* p = popup.Get()) {
            (p->*method)();
        }
    };
}

// The yellow video offer: the video icon on the left of the face, the label moved right, and
// the spinner ButtonAd turns while no video is ready.
Handle<game::ButtonCustom> VideoButton(Object& panel, const std::string& name, const std::string& label, float top,
                                       std::function<void()> onClick)
{
    Handle<game::ButtonCustom> button =
        ui::Button(panel, name, "ui/button_yellow.svg", label, Place::TopCentre(top, {600, 170}), std::move(onClick));
    Object& face = button->GetObject();
    // The offset is the wanted centre, measured from the face's top left corner, minus half the
    // 600 by 170 face: {110 - 300, 72 - 85} is {-190, -13}. A change of the button's size has to
    // change the 300 and the 85 too.
    ui::Picture(face, "VideoIcon", "icons/ads_video.svg", Place::Centre({110 - 300, 72 - 85}, {96, 96}));
    // The label is found by its name among the face's objects and moved 50 from wherever
    // ui::Button put it, which makes room for the icon. If nothing is called "Label" the step is
    // skipped.
    if (Object* text = face.Find("Label")) {
        text->GetTransform().SetLocalPosition(text->GetTransform().LocalPosition() + Vec2{50, 0});
    }
    Handle<Object> spinner = ui::Element(face, "Loading", Place::Centre({0, -13}, {110, 110}));
    spinner->AddComponent<Image>(Color::Hex(0x10182F, 0.45f), 55);
    face.AddComponent<game::ButtonAd>(button, spinner);
    return button;
}

// The progress gift's bar: the empty track, the green fill cut from the left, the percentage
// on it and the gift at its right end.
Handle<game::ProgressGift> GiftBar(Object& panel, float top)
{
    // The places of the label and the gift picture below are worked out from this 700 by 70 box,
    // so they have to follow if it is resized.
    Handle<Object> bar = ui::Element(panel, "ProgressGift", Place::TopLeft({80, top}, {700, 70}));
    bar->AddComponent<Image>("ui/progress_bar_back.svg");
    Handle<Object> fill = ui::Stretched(*bar, "Progress");
    Handle<Image> image = fill->AddComponent<Image>("ui/progress_bar_fill.svg");
    image->Fill = FillMethod::Horizontal;
    // The fill is stretched over the whole track, so it is kept from catching taps.
    image->RaycastTarget = false;
    // The box runs from 150 to 550, which centres it on the 700 wide bar.
    Handle<Text> percent = ui::Label(*bar, "Text", "0%", ui::OnButton(36), Place::TopLeft({150, 2}, {400, 60}));
    // The picture's centre is put on the bar's right end at half its height: {700, 35} less half
    // of 120 is {640, -25}. It therefore reaches 60 past the end and 25 above and below the track.
    ui::Picture(*bar, "Gift", "icons/gift.svg", Place::TopLeft({700 - 60, 35 - 60}, {120, 120}));
    return bar->AddComponent<game::ProgressGift>(image, percent);
}

// Home, under the panel: the level screen's own home button sits behind the dimmer.
void HomeButton(Object& root, std::function<void()> onClick)
{
    ui::RoundButton(root, "HomeButton", "icons/home.svg", "", Place{{0.5f, 1}, {0.5f, 1}, {0, -150}, {140, 140}},
                    std::move(onClick));
}

} // namespace

Handle<game::Popup> BuildWinPopup(Object& parent)
{
    ui::PopupFrame frame = ui::MakePopupFrame(parent, "WinPopup", "Level complete!", false);
    Object& root = *frame.root;
    Object& panel = *frame.panel;

    // The three stars fill the 560 width with gaps of 30: 0 to 150, 180 to 380 and 410 to 560. The
    // middle one is larger and starts 50 higher, so all of them end at 200.
    Handle<Object> stars = ui::Element(panel, "Stars", Place::TopCentre(170, {560, 190}));
    ui::Picture(*stars, "Left", "icons/star.svg", Place::TopLeft({0, 50}, {150, 150}));
    ui::Picture(*stars, "Middle", "icons/star.svg", Place::TopLeft({180, 0}, {200, 200}));
    ui::Picture(*stars, "Right", "icons/star.svg", Place::TopLeft({410, 50}, {150, 150}));

    // The bonus is read once, while the popup is built; a value of 50 gives the label "+50".
    const std::int32_t bonus = game::ConfigController::Game().CoinBonusPerLevel;
    Handle<Object> reward = ui::Element(panel, "Reward", Place::TopCentre(380, {360, 100}));
    ui::Picture(*reward, "Coin", "icons/coin.svg", Place::TopLeft({20, 0}, {100, 100}));
    Handle<Text> amount = ui::Label(*reward, "Amount", std::string("+").append(std::to_string(bonus)), ui::OnButton(64),
                                    Place::TopLeft({130, 0}, {230, 100}));
    amount->Style.Fill = ui::palette::TextGold;
    amount->Style.Align = Alignment::MiddleLeft;

    Handle<game::ProgressGift> gift = GiftBar(panel, 510);

    // The wallet the video's coins fly to, in the top bar where the home screen has it.
    Handle<Object> counterIcon = ui::CoinCounter(root).icon;

    // The buttons are made before the popup they call, so they reach it through a slot.
    auto later = std::make_shared<Handle<game::WinPopup>>();
    // Each handler made here shares ownership of the slot, which therefore outlives this function
    // for as long as a button keeps its handler. The slot is read at click time, so one assignment
    // at the end serves all three buttons.
    auto call = [later](void (game::WinPopup::*method)()) {
        return [later, method] {
            if (game::WinPopup* p = later->Get()) {
                (p->*method)();
            }
        };
    };
    Handle<game::ButtonCustom> claim =
        VideoButton(panel, "ClaimX5Button", "Claim x5", 640, call(&game::WinPopup::OnClickX5Button));
    Handle<game::ButtonCustom> next = ui::Button(panel, "TapToContinueButton", "ui/button_green.svg", "Continue",
                                                 Place::TopCentre(830, {600, 170}),
                                                 call(&game::WinPopup::OnClickContinueButton));
    HomeButton(root, call(&game::WinPopup::OnClickHomeButton));

    // The flight and the overlay that stops taps while coins are in the air, above everything.
    Handle<Object> overlay = ui::Stretched(root, "CoinOverlay");
    // Fully transparent, yet still an image whose RaycastTarget is left as it is, unlike the
    // coin's below: that is how it can catch taps without being seen.
    overlay->AddComponent<Image>(Color::Hex(0x000000, 0.0f));
    Handle<Object> flight = ui::Stretched(root, "CoinGeneration");
    Handle<game::CoinGeneration> coins = flight->AddComponent<game::CoinGeneration>(
        overlay,
        [](Object& under) {
            // Every call makes a new coin under the object passed in. It takes no taps itself.
            Handle<Object> coin = ui::Element(under, "Coin", Place::Centre({0, 0}, {100, 100}));
            coin->AddComponent<Image>("icons/coin.svg")->RaycastTarget = false;
            return coin;
        },
        Handle<Object>(claim->GetObject().Self()), counterIcon);

    // The continue button's handle goes before the claim button's. Both are Handle<Object>, so
    // swapping them would still compile.
    Handle<game::WinPopup> popup = root.AddComponent<game::WinPopup>(gift, Handle<Object>(next->GetObject().Self()),
                                              Handle<Object>(claim->GetObject().Self()), coins);
    // The label is no constructor argument, so it is set afterwards. The slot is filled next;
    // without that the three buttons would find no popup and do nothing.
    popup->AmountText = amount;
    *later = popup;
    return popup;
}

// Laid out like the win popup from the gift bar down, with the bar at 510, the video button at 640
// and the green button at 830, but without stars, reward or flying coins. The clicks use the same
// kind of slot, because the constructor needs the buttons.
Handle<game::Popup> BuildLosePopup(Object& parent)
{
    ui::PopupFrame frame = ui::MakePopupFrame(parent, "LosePopup", "Level failed", false);
    Object& root = *frame.root;
    Object& panel = *frame.panel;

    Handle<Text> notice =
        ui::Label(panel, "Notice", "The hero fell this time.\nTry again, or skip ahead!", ui::OnPanel(44),
                  Place::TopCentre(230, {720, 200}));
    notice->Style.Wrap = true;
    Handle<game::ProgressGift> gift = GiftBar(panel, 510);

    auto later = std::make_shared<Handle<game::LosePopup>>();
    auto call = [later](void (game::LosePopup::*method)()) {
        return [later, method] {
            if (game::LosePopup* p = later->Get()) {
                (p->*method)();
            }
        };
    };
    Handle<game::ButtonCustom> skip = VideoButton(panel, "SkipButton", "Skip", 640, call(&game::LosePopup::OnClickSkipButton));
    Handle<game::ButtonCustom> replay = ui::Button(panel, "TapToReplayButton", "ui/button_green.svg", "Replay",
                                                   Place::TopCentre(830, {600, 170}),
                                                   call(&game::LosePopup::OnClickReplayButton));
    HomeButton(root, call(&game::LosePopup::OnClickHomeButton));

    // As in the win popup, the green button's handle comes before the video button's, and the
    // compiler cannot tell them apart.
    Handle<game::LosePopup> popup = root.AddComponent<game::LosePopup>(
        gift, Handle<Object>(replay->GetObject().Self()), Handle<Object>(skip->GetObject().Self()));
    *later = popup;
    return popup;
}

Handle<game::Popup> BuildGiftPopup(Object& parent, SkeletonDataCache& skeletons)
{
    ui::PopupFrame frame = ui::MakePopupFrame(parent, "GiftPopup", "Gift!", true);
    Object& panel = *frame.panel;
    // The player is asked to watch a video for this skin: he sees the hero wearing it.
    Handle<Object> hero =
        ui::CharacterPreview(panel, "Hero", Place::TopCentre(175, {260, 255}), skeletons, game::ConfigController::Hero());
    Handle<Text> notice = ui::Label(panel, "Notice", "A new hero skin for you!", ui::OnPanel(44),
                                    Place::TopCentre(440, {720, 70}));
    notice->Style.Wrap = true;
    // This popup needs just the hero's preview, so it can exist before its buttons, and Calls
    // copies a handle that is already filled.
    Handle<game::GiftPopup> popup = frame.root->AddComponent<game::GiftPopup>(hero);
    VideoButton(panel, "ClaimButton", "Claim", 530, Calls(popup, &game::GiftPopup::OnClickClaim));
    // The player claims the gift or turns it down by hand: the back key leaves it alone.
    ui::CloseButton(panel, Calls(popup, &game::GiftPopup::Hide));
    return popup;
}

Handle<game::Popup> BuildCongratPopup(Object& parent, SkeletonDataCache& skeletons)
{
    ui::PopupFrame frame = ui::MakePopupFrame(parent, "CongratPopup", "Congratulations!", true);
    Object& panel = *frame.panel;
    // One of the two stands in the box, wearing the skin won.
    const Place box = Place::TopCentre(170, {220, 225});
    // Both previews are built in the same box, one over the other; the popup gets both handles,
    // and this function does not choose between them.
    Handle<Object> hero = ui::CharacterPreview(panel, "Hero", box, skeletons, game::ConfigController::Hero());
    Handle<Object> princess = ui::CharacterPreview(panel, "Princess", box, skeletons, game::ConfigController::Princess());
    Handle<Text> name = ui::Label(panel, "NameSkin", "New skin", ui::OnPanel(48), Place::TopCentre(400, {720, 60}));
    // The coin and its number share one parent, so the popup can handle the row as a whole.
    Handle<Object> row = ui::Element(panel, "GroupCoin", Place::TopCentre(460, {360, 80}));
    ui::Picture(*row, "Coin", "icons/coin.svg", Place::TopLeft({40, 0}, {80, 80}));
    Handle<Text> coins = ui::Label(*row, "TotalCoinText", "0", ui::OnButton(56), Place::TopLeft({130, 0}, {230, 80}));
    coins->Style.Fill = ui::palette::TextGold;
    coins->Style.Align = Alignment::MiddleLeft;

    // Two pairs of arguments have the same type: hero and princess, coins and name. The coin label
    // goes before the name although it is made after it, and a swap would compile.
    Handle<game::CongratPopup> popup = frame.root->AddComponent<game::CongratPopup>(hero, princess, coins, name, row);
    // The same face as the 600 by 170 buttons at 0.7 of the size: 420 by 119 keeps its
    // proportions.
    ui::Button(panel, "UseButton", "ui/button_green.svg", "Use", Place::TopCentre(550, {420, 119}),
               Calls(popup, &game::CongratPopup::onClickUse));
    ui::CloseButton(panel, Calls(popup, &game::CongratPopup::onClickClose));
    return popup;
}

} // namespace brimvale::app
