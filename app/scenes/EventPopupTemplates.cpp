/*
 * Builds the three event popups as object trees in code and offers them as named templates, so a
 * tree is made when a template's builder runs. The builders share one order: make the frame, lay
 * widgets on its panel, put the popup component on the root, then add the close button, which
 * needs the popup's handle. In the main popup a gift row comes first and the event skins follow,
 * and the popup component receives the finished rows, the total label and the coin flight. Click
 * callbacks hold handles and test them when they run, since the object may be gone by then.
 */
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "game/event/HLWCountdown.h"
#include "game/event/HLWPopup.h"
#include "game/event/HLWPopupGift.h"
#include "game/event/HLWPopupItem.h"
#include "game/event/HLWRankPopup.h"
#include "game/progression/coins/CoinGeneration.h"
#include "game/progression/coins/CoinTotal.h"
#include "game/shell/ConfigController.h"
#include "scenes/CharacterPreview.h"
#include "scenes/LeaderboardBoard.h"
#include "scenes/PopupTemplates.h"
#include "scenes/UiKit.h"

namespace brimvale::app {

using namespace engine;
using ui::Place;

namespace {

// With the gap of 12 the rows step down by 148, so their tops lie at 292, 440, 588 and so on.
// Changing the height or the gap moves the rows after the first.
constexpr Vec2 RowSize{800, 136};
constexpr float FirstRowTop = 292;
constexpr float RowGap = 12;

// The character an event skin belongs to: the hero's collection, or else the princess's.
const game::SkinConfig& OwnerOf(const game::SkinData& skin)
{
    // Skins are matched by Id, not by address, so a copy of a skin finds its owner too.
    for (const game::SkinData& hero : game::ConfigController::Hero().SkinDatas) {
        if (hero.Id == skin.Id) {
            return game::ConfigController::Hero();
        }
    }
    // Her list is not searched: an Id missing from the hero's collection is taken to be hers.
    return game::ConfigController::Princess();
}

// A row: the prize on the left (coins, or the figure wearing the skin and its name), its
// threshold, and on the right the claim button, the grey button of a threshold not reached (with
// its lock), or the tick.
Handle<game::HLWPopupItem> BuildRow(Object& panel, int index, const std::string& prize, const std::string& need,
                                    SkeletonDataCache& skeletons, const game::SkinData* skin)
{
    // Index 2, for example, gives a top of 292 + 2 * 148 = 588.
    const Vec2 topLeft{50, FirstRowTop + static_cast<float>(index) * (RowSize.y + RowGap)};
    Handle<Object> row = ui::Element(panel, "HLWPopupItem" + std::to_string(index), Place::TopLeft(topLeft, RowSize));
    row->AddComponent<Image>(Color::Hex(0xFFE2B8), 28);
    const Place iconPlace = Place::TopLeft({15, 6}, {120, 124});
    // A null skin marks the coin gift. The pointer is used while the row is being built and is not
    // kept by the claim callback, so it may point into a caller's local vector.
    if (skin == nullptr) {
        ui::Picture(*row, "Icon", "icons/coin.svg", Place::TopLeft({20, 13}, {110, 110}));
    } else {
        ui::CharacterPreview(*row, "Icon", iconPlace, skeletons, OwnerOf(*skin), skin->SkinName);
    }
    Handle<Text> name = ui::Label(*row, "Prize", prize, ui::OnPanel(42), Place::TopLeft({150, 12}, {380, 60}));
    name->Style.Align = Alignment::MiddleLeft;
    Handle<Text> needText = ui::Label(*row, "Need", need, ui::OnPanel(34), Place::TopLeft({200, 72}, {330, 50}));
    needText->Style.Align = Alignment::MiddleLeft;
    needText->Style.Fill = ui::palette::TextMuted;
    // The pumpkin ends at x 196, just before the threshold text at 200. It ignores the pointer,
    // being decoration.
    ui::Picture(*row, "Pumpkin", "icons/pumpkin.svg", Place::TopLeft({150, 74}, {46, 46}))->RaycastTarget = false;

    const Place buttonPlace = Place::TopLeft({560, 28}, {210, 80});
    // The row's HLWPopupItem is added at the end of this function, after the button. The callback
    // therefore keeps a handle to the row and looks the component up when clicked, doing nothing
    // if the row or the component is missing.
    Handle<game::ButtonCustom> claim =
        ui::Button(*row, "EnableButton", "ui/button_green.svg", "", buttonPlace, [row = Handle<Object>(row->Self())] {
            if (Object* r = row.Get()) {
                if (game::HLWPopupItem* item = r->GetComponent<game::HLWPopupItem>().Get()) {
                    item->OnClickClaim();
                }
            }
        });
    ui::Label(claim->GetObject(), "Label", "Claim", ui::OnButton(40),
              Place{{0.5f, 0}, {0.5f, 0.5f}, {0, 34}, {190, 50}});
    // It occupies exactly the claim button's place and has no action, so the two are alternatives
    // for one spot and clicking this one claims nothing.
    Handle<game::ButtonCustom> disabled = ui::Button(*row, "DisableButton", "ui/button_grey.svg", "", buttonPlace, {});
    // Added after the grey button so that it is drawn on it, and set to ignore the pointer so that
    // it does not cover the button for clicks.
    Handle<Image> lock =
        ui::Picture(*row, "IconLock", "icons/lock.svg", Place::TopLeft({635, 33}, {62, 62}));
    lock->RaycastTarget = false;
    // The tick's centre, (665, 68), is the centre of the buttons, so it can stand in their place.
    Handle<Image> done = ui::Picture(*row, "IconDone", "icons/tick.svg", Place::TopLeft({610, 13}, {110, 110}));
    done->RaycastTarget = false;
    // The order is tick, claim, grey button, lock. The four arguments have the same handle type,
    // so the compiler would not notice two of them being swapped.
    return row->AddComponent<game::HLWPopupItem>(Handle<Object>(done->GetObject().Self()),
                                                 Handle<Object>(claim->GetObject().Self()),
                                                 Handle<Object>(disabled->GetObject().Self()),
                                                 Handle<Object>(lock->GetObject().Self()));
}

Handle<game::Popup> BuildHLWPopup(Object& parent, SkeletonDataCache& skeletons)
{
    ui::PopupFrame frame = ui::MakePopupFrame(parent, "HLWPopup", "Pumpkin Fest", false);
    Object& root = *frame.root;
    Object& panel = *frame.panel;

    // The total and the time left, over the rows.
    Handle<Object> totalBox = ui::Element(panel, "Total", Place::TopCentre(140, {420, 100}));
    totalBox->AddComponent<Image>(Color::Hex(0xE0620B), 50);
    ui::Picture(*totalBox, "Pumpkin", "icons/pumpkin.svg", Place::TopLeft({14, 4}, {92, 92}));
    Handle<Text> total = ui::Label(*totalBox, "PumpkinTotalText", "0", ui::OnButton(52), Place::TopLeft({120, 8}, {280, 84}));
    Handle<Text> countdown = ui::Label(panel, "CountdownText", "", ui::OnPanel(36), Place::TopCentre(248, {600, 46}));
    countdown->Style.Fill = ui::palette::TextMuted;
    // The countdown component sits on the label's own object, so it shares the label's lifetime
    // and active state.
    countdown->GetObject().AddComponent<game::HLWCountdown>(countdown);

    // The rows are authored to fit the shipped event skins: the gift, then one per skin.
    std::vector<Handle<game::HLWPopupItem>> items;
    // A local copy that lives until the popup is built; BuildRow is given pointers into it, so it
    // must not be resized inside the loop below.
    const std::vector<game::SkinData> skins = game::HLWPopup::EventSkins();
    // The threshold follows the item's constant, but the prize text is a literal and has to be
    // edited by hand if the gift changes.
    items.push_back(
        BuildRow(panel, 0, "10000 coins", std::to_string(game::HLWPopupItem::GiftThreshold), skeletons, nullptr));
    for (std::size_t k = 0; k < skins.size(); ++k) {
        // A negative count marks a skin won by rank rather than by collecting, so it shows a
        // caption instead of a number. Zero is an ordinary threshold and is shown as "0".
        const std::string need = skins[k].PumpkinCount < 0 ? "Top 100" : std::to_string(skins[k].PumpkinCount);
        // Index 0 belongs to the gift, so skin 0 takes row 1, whose top is at 440.
        items.push_back(BuildRow(panel, static_cast<int>(k) + 1, skins[k].Name, need, skeletons, &skins[k]));
    }

    // The counter's icon is handed to both the coin flight and the popup, so the two refer to the
    // same object on screen.
    Handle<Object> counterIcon = ui::CoinCounter(root).icon;

    // The overlay is created before the flight layer, so the coins are drawn over it. Its colour
    // starts fully transparent and darkens nothing as built.
    Handle<Object> overlay = ui::Stretched(root, "CoinOverlay");
    overlay->AddComponent<Image>(Color::Hex(0x000000, 0.0f));
    Handle<Object> flight = ui::Stretched(root, "CoinGeneration");
    // The generator gets a function that makes coins rather than a ready set: a call creates one
    // centred coin under the object it is given. The coins ignore the pointer, so they do not
    // block what lies beneath them.
    Handle<game::CoinGeneration> generation = flight->AddComponent<game::CoinGeneration>(
        overlay,
        [](Object& under) {
            Handle<Object> coin = ui::Element(under, "Coin", Place::Centre({0, 0}, {100, 100}));
            coin->AddComponent<Image>("icons/coin.svg")->RaycastTarget = false;
            return coin;
        },
        Handle<Object>{}, counterIcon);

    // Added once its widgets exist, because it takes their handles at construction. The row vector
    // is moved from here and must not be used afterwards, and the two buttons below need the
    // resulting handle.
    Handle<game::HLWPopup> popup = root.AddComponent<game::HLWPopup>(std::move(items), total, generation, counterIcon);
    // The event's board, beside the total.
    ui::Button(panel, "Top100Button", "ui/button_blue.svg", "Top 100", Place::TopRight({40, 150}, {180, 86}),
               [popup] {
                   if (popup) {
                       popup->OnClickTop100Button();
                   }
               });
    ui::CloseButton(panel, popup);
    return popup;
}

Handle<game::Popup> BuildHLWRankPopup(Object& parent)
{
    ui::PopupFrame frame = ui::MakePopupFrame(parent, "HLWRankPopup", "Pumpkin Top 100", false);
    Object& panel = *frame.panel;
    // The component is added with empty parts because the board's paging buttons need its handle
    // before they can be built. The real parts follow through SetParts, which breaks this circle.
    Handle<game::HLWRankPopup> popup = frame.root->AddComponent<game::HLWRankPopup>(game::HLWRankPopup::Parts{});
    game::HLWRankPopup::Parts parts;
    ui::BuildLeaderboardBoard(panel, "Total", popup, parts);
    // The prize the board is for, at the top right.
    ui::Picture(panel, "Pumpkin", "icons/pumpkin.svg", Place::TopRight({80, 140}, {120, 120}))->RaycastTarget = false;
    // Must come after the board is built; handing the parts over earlier would give the popup
    // empty handles.
    popup->SetParts(std::move(parts));
    ui::CloseButton(panel, popup);
    return popup;
}

Handle<game::Popup> BuildHLWPopupGift(Object& parent)
{
    ui::PopupFrame frame = ui::MakePopupFrame(parent, "HLWPopupGift", "Top 100!", true);
    Object& panel = *frame.panel;
    ui::Picture(panel, "Pumpkin", "icons/pumpkin.svg", Place::TopCentre(170, {220, 220}));
    ui::Label(panel, "Text", "You finished in the top 100: the princess's event skin is yours!", ui::OnPanel(40),
              Place::TopCentre(420, {700, 160}));
    // The message and picture are fixed, so this popup takes no widget handles.
    Handle<game::HLWPopupGift> popup = frame.root->AddComponent<game::HLWPopupGift>();
    ui::CloseButton(panel, popup);
    return popup;
}

} // namespace

// The cache is dereferenced without a null test when the main popup is built, so the caller must
// pass a real one. The lambda holds its own shared pointer, which keeps the cache alive as long as
// the template; the other two builders need no cache and are passed as plain functions.
std::vector<game::PopupTemplate> EventPopupTemplates(std::shared_ptr<SkeletonDataCache> skeletons)
{
    return {game::PopupTemplate::Of<game::HLWPopup>(
                "HLWPopup", [skeletons](Object& parent) { return BuildHLWPopup(parent, *skeletons); }),
            game::PopupTemplate::Of<game::HLWRankPopup>("HLWRankPopup", BuildHLWRankPopup),
            game::PopupTemplate::Of<game::HLWPopupGift>("HLWPopupGift", BuildHLWPopupGift)};
}

} // namespace brimvale::app
