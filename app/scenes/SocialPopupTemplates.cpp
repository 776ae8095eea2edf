/*
 * Builds the gift code, gift, group and rating popups and offers them as popup templates. Each
 * builder makes a frame, fills its panel from top to bottom, adds the popup component and ends
 * with the close button, which needs that component. Where the component takes finished controls
 * as arguments, the buttons come first and reach it through the root object (CallsOn); where it
 * does not, it is added first and the buttons hold its handle (Calls).
 */
#include <array>
#include <memory>
#include <string>

#include "engine/core/Engine.h"
#include "engine/ui/InputField.h"
#include "game/online/giftcode/GiftcodeGiftPopup.h"
#include "game/online/giftcode/GiftcodePopup.h"
#include "game/online/rating/RatingPopup.h"
#include "game/online/social/FacebookPopup.h"
#include "game/progression/coins/CoinGeneration.h"
#include "game/progression/skins/SkinCollection.h"
#include "game/shell/ConfigController.h"
#include "scenes/CharacterPreview.h"
#include "scenes/PopupTemplates.h"
#include "scenes/UiKit.h"

namespace brimvale::app {

using namespace engine;
using ui::Place;

namespace {

// For a popup that already exists when its button is made. A call after the target is gone does
// nothing.
template <class P, class Method>
std::function<void()> Calls(const Handle<P>& target, Method method)
{
    return [target, method] {
        if (P* p = target.Get()) {
            (p->*method)();
        }
    };
}

// The buttons call the popup, which is added once they exist: they go through its object.
template <class P>
std::function<void()> CallsOn(Object& root, void (P::*method)())
{
    // The component is looked up at each tap, so it only has to be on the root by then. Until it
    // is added, or once the root is gone, a tap has no effect.
    return [self = root.Self(), method] {
        if (Object* r = self.Get()) {
            if (P* p = r->GetComponent<P>().Get()) {
                (p->*method)();
            }
        }
    };
}

// A dark text that wraps within 760 units, 70 clear of each side of the panel, and may shrink from
// 42 down to 28 when it does not fit `height`.
Handle<Text> Notice(Object& panel, const std::string& name, const std::string& text, float top, float height = 140)
{
    Handle<Text> label = ui::Label(panel, name, text, ui::OnPanel(42), Place::TopCentre(top, {760, height}));
    label->Style.Wrap = true;
    label->MinSize = 28;
    return label;
}

Handle<game::Popup> BuildGiftcodePopup(Object& parent)
{
    ui::PopupFrame frame = ui::MakePopupFrame(parent, "GiftcodePopup", "Gift Code", true);
    Object& root = *frame.root;
    Object& panel = *frame.panel;
    Notice(panel, "Notice", "Type your gift code to get a hero skin.", 135, 100);

    Handle<Object> box = ui::Element(panel, "Input", Place::TopCentre(250, {720, 120}));
    box->AddComponent<Image>("ui/input_field.svg");
    Handle<InputField> input = box->AddComponent<InputField>();
    // The field's limit comes from the popup's own CodeLength, so the two cannot drift apart.
    input->MaxLength = static_cast<int>(game::GiftcodePopup::CodeLength);
    input->Placeholder = "Gift code";
    input->Style.Size = 52;
    input->Style.Align = Alignment::MiddleCenter;

    Handle<Text> warning = ui::Label(panel, "TextWarning", "This code is not valid.", ui::OnPanel(36),
                                     Place::TopCentre(378, {720, 50}));
    warning->Style.Fill = ui::palette::Warning;
    // Hidden from the start; the popup gets this object to show it when needed.
    warning->GetObject().SetActive(false);

    // Shared by the button and its cover, so that the cover hides the button exactly, wherever it
    // is moved.
    const Place use = Place::TopCentre(440, {460, 140});
    ui::Button(panel, "UseButton", "ui/button_green.svg", "Use", use, CallsOn(root, &game::GiftcodePopup::OnClickUseButton));
    // The cover looks like the button switched off and takes the tap, so a short code cannot be sent.
    Handle<Object> cover = ui::Element(panel, "UseButtonDeactive", use);
    cover->AddComponent<Image>("ui/button_grey.svg");
    // Repeats by hand what ui::Button works out for a 460 x 140 button, so the word does not jump
    // when the cover goes: centre at 42 % of the height, box 460 * 0.9 = 414 by 140 * 0.6 = 84,
    // text 140 * 56 / 170, about 46. Change these numbers together with `use`.
    ui::Label(*cover, "Label", "Use", ui::OnButton(46), Place{{0.5f, 0}, {0.5f, 0.5f}, {0, 140 * 0.42f}, {414, 84}});

    // The empty label leaves the face free for an icon on the left (24 to 100) and a text beside
    // it (104 to 544 of 560).
    Handle<game::ButtonCustom> group =
        ui::Button(panel, "FacebookGroupButton", "ui/button_blue.svg", "", Place::TopCentre(605, {560, 110}),
                   CallsOn(root, &game::GiftcodePopup::OnClickFacebookGroupButton));
    ui::Picture(group->GetObject(), "Icon", "icons/social.svg", Place::TopLeft({24, 10}, {76, 76}))->RaycastTarget = false;
    ui::Label(group->GetObject(), "Label", "Codes in our group", ui::OnButton(36), Place::TopLeft({104, 8}, {440, 76}))
        ->MinSize = 24;

    // Comes after the controls because it takes the field, the warning and the cover; the buttons
    // above find it through `root`.
    Handle<game::GiftcodePopup> popup =
        root.AddComponent<game::GiftcodePopup>(input, warning->GetObject().Self(), cover);
    ui::CloseButton(panel, popup);
    return popup;
}

Handle<game::Popup> BuildGiftcodeGiftPopup(Object& parent, SkeletonDataCache& skeletons)
{
    ui::PopupFrame frame = ui::MakePopupFrame(parent, "GiftcodeGiftPopup", "Your Gift!", true);
    Object& panel = *frame.panel;
    const game::SkinConfig& heroes = game::ConfigController::Hero();
    Handle<Object> stage = ui::Element(panel, "Stage", Place::TopCentre(120, {560, 330}));
    stage->AddComponent<Image>("ui/library_stage_small.svg");
    Handle<Object> hero = ui::CharacterPreview(*stage, "Hero", Place::TopCentre(20, {240, 280}), skeletons, heroes);
    // The collection may hold no gift code skin; then the optional is empty and a general text
    // stands in for the name.
    const std::optional<game::SkinData> skin = game::SkinCollection::SkinGiftcode(heroes);
    Notice(panel, "SkinName", skin ? skin->Name : "A new hero skin", 465, 70);
    // This component needs only the preview, so it is added before the claim button, which can
    // then hold its handle directly.
    Handle<game::GiftcodeGiftPopup> popup = frame.root->AddComponent<game::GiftcodeGiftPopup>(hero);
    ui::Button(panel, "ClaimButton", "ui/button_green.svg", "Claim", Place::TopCentre(560, {480, 150}),
               Calls(popup, &game::GiftcodeGiftPopup::OnClickClaimButton));
    ui::CloseButton(panel, popup);
    return popup;
}

Handle<game::Popup> BuildFacebookPopup(Object& parent)
{
    ui::PopupFrame frame = ui::MakePopupFrame(parent, "FacebookPopup", "Our Group", true);
    Object& root = *frame.root;
    Object& panel = *frame.panel;

    // One full-size layer for each state of the popup, all on the same panel area. The index is
    // the state: 0 not joined, 1 joined with the reward waiting, 2 claimed. The popup receives the
    // array in this order, so the order must not change.
    std::array<Handle<Object>, 3> backgrounds;
    for (std::size_t k = 0; k < backgrounds.size(); ++k) {
        backgrounds[k] = ui::Stretched(panel, "Background" + std::to_string(k));
    }
    // Not joined: the invitation.
    ui::Picture(*backgrounds[0], "Icon", "icons/social.svg", Place::TopCentre(120, {200, 200}));
    Notice(*backgrounds[0], "Text", "Join our group for news, gift codes and 500 coins!", 340);
    ui::Button(*backgrounds[0], "FacebookButton", "ui/button_blue.svg", "Join", Place::TopCentre(500, {480, 150}),
                   CallsOn(root, &game::FacebookPopup::OnClickFacebookButton));
    // Joined: the reward waits.
    Handle<Object> reward = ui::Element(*backgrounds[1], "Reward", Place::TopCentre(130, {360, 150}));
    ui::Picture(*reward, "Coin", "icons/coin.svg", Place::TopLeft({0, 5}, {140, 140}));
    // Takes its number from FacebookPopup::Reward, while the invitation above spells its amount
    // out in the text.
    Handle<Text> amount = ui::Label(*reward, "Amount", std::to_string(game::FacebookPopup::Reward), ui::OnButton(80),
                                    Place::TopLeft({150, 0}, {210, 150}));
    amount->Style.Fill = ui::palette::TextGold;
    amount->Style.Align = Alignment::MiddleLeft;
    Notice(*backgrounds[1], "Text", "Thanks for joining! Here is your gift.", 330);
    // Kept in a variable because both the coin flight and the popup need the button's object
    // further down.
    Handle<game::ButtonCustom> claim =
        ui::Button(*backgrounds[1], "ClaimButton", "ui/button_green.svg", "Claim", Place::TopCentre(500, {480, 150}),
                   CallsOn(root, &game::FacebookPopup::OnClickClaimButton));
    // Claimed.
    ui::Picture(*backgrounds[2], "Icon", "icons/tick.svg", Place::TopCentre(140, {200, 200}));
    Notice(*backgrounds[2], "Text", "You are in our group. See you there!", 380);

    // The counter gets a full-screen parent of its own on the root, not on the panel, so it keeps
    // its place at the top left of the screen and the popup can handle it as one object.
    Handle<Object> coinTotal = ui::Stretched(root, "CoinTotal");
    Handle<Object> counterIcon = ui::CoinCounter(*coinTotal).icon;
    Handle<Object> overlay = ui::Stretched(root, "CoinOverlay");
    // Alpha 0 makes the layer invisible although it covers the whole popup.
    overlay->AddComponent<Image>(Color::Hex(0x000000, 0.0f));
    Handle<Object> flightObject = ui::Stretched(root, "CoinGeneration");
    // Takes the overlay, a function that makes one coin under a given parent, the claim button and
    // the counter's icon, which the coins fly to. The coins let taps through.
    Handle<game::CoinGeneration> flight = flightObject->AddComponent<game::CoinGeneration>(
        overlay,
        [](Object& under) {
            Handle<Object> coin = ui::Element(under, "Coin", Place::Centre({0, 0}, {100, 100}));
            coin->AddComponent<Image>("icons/coin.svg")->RaycastTarget = false;
            return coin;
        },
        claim->GetObject().Self(), counterIcon);

    // Last, since it takes the layers, the claim button, the flight and the counter, which all
    // have to exist by now.
    Handle<game::FacebookPopup> popup =
        root.AddComponent<game::FacebookPopup>(backgrounds, claim->GetObject().Self(), flight, coinTotal);
    ui::CloseButton(panel, popup);
    return popup;
}

Handle<game::Popup> BuildRatingPopup(Object& parent)
{
    ui::PopupFrame frame = ui::MakePopupFrame(parent, "RatingPopup", "Rate Us", true);
    Object& panel = *frame.panel;
    Handle<Object> stars = ui::Element(panel, "Stars", Place::TopCentre(140, {700, 130}));
    // Five plain pictures without callbacks. A step of 142 leaves 12 units between stars: the last
    // one ends at 4 * 142 + 130 = 698 of 700.
    for (int k = 0; k < 5; ++k) {
        ui::Picture(*stars, "Star" + std::to_string(k), "icons/star.svg",
                    Place::TopLeft({static_cast<float>(k) * 142, 0}, {130, 130}));
    }
    Notice(panel, "Text", "Enjoying Brimvale? Tell us with a rating in the store!", 320);
    Handle<game::RatingPopup> popup = frame.root->AddComponent<game::RatingPopup>();
    ui::Button(panel, "OKButton", "ui/button_green.svg", "Rate", Place::TopCentre(500, {480, 150}),
               Calls(popup, &game::RatingPopup::OnClickOKButton));
    ui::CloseButton(panel, popup);
    return popup;
}

} // namespace

// Only the gift popup shows a character, so only its lambda holds the skeleton cache; the other
// builders are passed as plain functions. The order counts as well: a popup's canvas takes its
// template's index as its order, so the gift popup draws above the gift code popup.
std::vector<game::PopupTemplate> SocialPopupTemplates(std::shared_ptr<SkeletonDataCache> skeletons)
{
    return {game::PopupTemplate::Of<game::GiftcodePopup>("GiftcodePopup", BuildGiftcodePopup),
            game::PopupTemplate::Of<game::GiftcodeGiftPopup>(
                "GiftcodeGiftPopup", [skeletons](Object& parent) { return BuildGiftcodeGiftPopup(parent, *skeletons); }),
            game::PopupTemplate::Of<game::FacebookPopup>("FacebookPopup", BuildFacebookPopup),
            game::PopupTemplate::Of<game::RatingPopup>("RatingPopup", BuildRatingPopup)};
}

} // namespace brimvale::app
