/*
 * Builds the two skin popups, one for the hero's collection and one for the princess's, and offers
 * them as popup templates. Each builder makes the frame, lets BuildScreen fill its panel with the
 * large preview and the scrolling list, and then adds the popup component, which receives the
 * list's content and a row template. Rows come later, when that template is called; each row holds
 * a second function that makes its tiles through BuildTile. Taps travel the other way, through
 * handles resolved at the moment of the tap, so a callback whose target is gone does nothing.
 */
#include <cstddef>
#include <memory>
#include <string>

#include "engine/core/Engine.h"
#include "engine/ui/ScrollList.h"
#include "game/level/anim/SkinCurrent.h"
#include "game/progression/skins/SkinItem.h"
#include "game/progression/skins/SkinPopup.h"
#include "game/progression/skins/SkinRow.h"
#include "game/shell/ConfigController.h"
#include "scenes/CharacterPreview.h"
#include "scenes/PopupTemplates.h"
#include "scenes/UiKit.h"

namespace brimvale::app {

using namespace engine;
using ui::Place;

namespace {

// Three tiles and two gaps make the list 3 * 260 + 2 * 20 = 820 wide; two rows with their gaps
// make it 2 * (290 + 16) = 612 tall. BuildScreen puts it at 452, so it ends at 1064 in a panel
// 1100 tall. Check a change of these sizes against that.
constexpr Vec2 TileSize{260, 290};
constexpr float TileGap = 20;
constexpr float RowGap = 16;
constexpr int TilesPerRow = 3;
// Two whole rows show; the list ends above the panel's lip.
constexpr Vec2 ListSize{TileSize.x * TilesPerRow + TileGap * (TilesPerRow - 1), 2 * (TileSize.y + RowGap)};
constexpr Vec2 RouteButtonSize{228, 80};

// Binds a method to a target that already exists. The handle is resolved at each call, not when
// the callback is made, so it may outlive the target.
template <class P, class Method>
std::function<void()> Calls(const Handle<P>& target, Method method)
{
    return [target, method] {
        if (P* p = target.Get()) {
            (p->*method)();
        }
    };
}

// A tile's route: an icon and a word (or the price) on a button face. A null `onClick` makes the
// greyed price, which is not a control: a tap on it goes to the tile and previews the skin.
Handle<Object> RouteButton(Object& tile, const std::string& name, const std::string& sprite, const std::string& icon,
                           const std::string& word, std::function<void()> onClick, Handle<Text>* text = nullptr)
{
    // The spot is the same for each route, so the routes of a tile lie on top of one another and
    // only one can be read at a time. In a tile 290 tall it spans 196 to 276, directly under the
    // figure, which ends at 56 + 140 = 196.
    const Place place = Place::BottomCentre(14, RouteButtonSize);
    Handle<Object> face;
    if (onClick) {
        // The empty label keeps ui::Button from adding centred text of its own; the icon and the
        // word below serve both kinds of face.
        face = ui::Button(tile, name, sprite, "", place, std::move(onClick))->GetObject().Self();
    } else {
        face = ui::Element(tile, name, place);
        face->AddComponent<Image>(sprite)->RaycastTarget = false;
    }
    // The icon ends at 14 + 56 = 70 and the word runs from 72 to 218 on a face 228 wide.
    ui::Picture(*face, "Icon", icon, Place::TopLeft({14, 8}, {56, 56}))->RaycastTarget = false;
    Handle<Text> label = ui::Label(*face, "Label", word, ui::OnButton(34), Place::TopLeft({72, 6}, {146, 56}));
    label->MinSize = 22;
    // Hands the label back for the two price faces, whose text depends on the skin; the other
    // routes keep their fixed word.
    if (text != nullptr) {
        *text = label;
    }
    return face;
}

Handle<game::SkinItem> BuildTile(Object& row, std::size_t index, SkeletonDataCache& skeletons,
                                 const game::SkinConfig& character)
{
    // Only the column matters here, because the row object already sits at its height: index 4 is
    // column 1, so left is 280. `index` counts through the whole collection, not within the row,
    // and is used unchecked: it must be below SkinDatas.size().
    const float left = static_cast<float>(index % TilesPerRow) * (TileSize.x + TileGap);
    Handle<Object> tile = ui::Element(row, "SkinItem" + std::to_string(index), Place::TopLeft({left, 0}, TileSize));
    const game::SkinData& skin = character.SkinDatas[index];

    game::SkinItem::Parts parts;
    // The frame of the tile previewed on the large character draws behind the card.
    Handle<Object> dock = ui::Element(*tile, "DockActive", Place::Centre({0, 0}, TileSize + Vec2{16, 16}));
    // The frame stands out 8 units on each side of the tile. Side by side two frames need 16 of
    // the 20 unit gap, and from row to row they just meet, since both the frame and the row step
    // are 306 tall.
    dock->AddComponent<Image>(Color::Hex(0xFFC21A), 38)->RaycastTarget = false;
    parts.DockActive = dock;
    // The card: an Ink rim around a cream face, the character standing on a soft well.
    ui::Stretched(*tile, "Card")->AddComponent<Image>(ui::palette::Ink, 30)->RaycastTarget = false;
    // Ten units smaller than the card in both directions, which leaves 5 units of Ink showing all
    // round.
    Handle<Object> face = ui::Element(*tile, "Face", Place::Centre({0, 0}, TileSize - Vec2{10, 10}));
    face->AddComponent<Image>(Color::Hex(0xFFF6E2), 26)->RaycastTarget = false;
    Handle<Object> well = ui::Element(*tile, "Well", Place::TopCentre(54, {224, 146}));
    well->AddComponent<Image>(Color::Hex(0xF3DDB2), 22)->RaycastTarget = false;
    Handle<Text> name = ui::Label(*tile, "Name", skin.Name, ui::OnPanel(32), Place::TopCentre(10, {236, 46}));
    name->MinSize = 22;
    // As wide as the well, so that only the height (the tallest hat of the collection) sets the
    // scale: every tile's figure has one size and stays between the name and the route button.
    parts.SkeletonGraphic =
        ui::CharacterPreview(*tile, "SkeletonGraphic", Place::TopCentre(56, {224, 140}), skeletons, character);

    // The buttons call the tile, which is added once they exist: they go through its object.
    Handle<Object> self = tile->Self();
    // Looks the SkinItem up on the tile when tapped. Binding the component itself is not possible
    // yet: it takes `parts`, and `parts` needs these buttons first.
    auto call = [self](void (game::SkinItem::*method)()) {
        return [self, method] {
            if (Object* t = self.Get()) {
                if (game::SkinItem* tileItem = t->GetComponent<game::SkinItem>().Get()) {
                    (tileItem->*method)();
                }
            }
        };
    };
    parts.ButtonBuy = RouteButton(*tile, "ButtonBuy", "ui/button_green.svg", "icons/coin.svg", "0",
                                  call(&game::SkinItem::OnClickButtonBuy), &parts.Cost);
    // The empty braces are the null `onClick`, so this face gets no ButtonCustom. Its price has a
    // label of its own, separate from the one on the buy button.
    parts.ButtonDisableBuy = RouteButton(*tile, "ButtonDisableBuy", "ui/button_grey.svg", "icons/coin.svg", "0", {},
                                         &parts.CostDisable);
    parts.ButtonAds = RouteButton(*tile, "ButtonAds", "ui/button_yellow.svg", "icons/ads_video.svg", "Free",
                                  call(&game::SkinItem::OnClickButtonAds));
    parts.ButtonDailyReward = RouteButton(*tile, "ButtonDailyReward", "ui/button_blue.svg", "icons/daily_reward.svg",
                                          "Daily", call(&game::SkinItem::OnClickButtonDailyReward));
    parts.ButtonFacebook = RouteButton(*tile, "ButtonFacebook", "ui/button_blue.svg", "icons/social.svg", "Share",
                                       call(&game::SkinItem::OnClickFacebookButton));
    parts.ButtonAchievement = RouteButton(*tile, "ButtonAchievement", "ui/button_blue.svg", "icons/quest.svg",
                                          "Quests", call(&game::SkinItem::OnClickButtonAchievement));
    parts.ButtonGiftcode = RouteButton(*tile, "ButtonGiftcode", "ui/button_blue.svg", "icons/gift.svg", "Code",
                                       call(&game::SkinItem::OnClickButtonGiftcode));
    parts.ButtonHalloween = RouteButton(*tile, "ButtonHalloween", "ui/button_red.svg", "icons/pumpkin.svg", "Event",
                                        call(&game::SkinItem::OnClickButtonHalloween));
    // Sits at the bottom like the routes, but is a plain badge without a callback; its image and
    // tick let taps through to the tile.
    Handle<Object> used = ui::Element(*tile, "UsedLabel", Place::BottomCentre(20, {200, 68}));
    used->AddComponent<Image>(Color::Hex(0x23802A), 34)->RaycastTarget = false;
    ui::Picture(*used, "Tick", "icons/tick.svg", Place::TopLeft({10, 6}, {56, 56}))->RaycastTarget = false;
    ui::Label(*used, "Text", "In use", ui::OnButton(32), Place::TopLeft({66, 6}, {126, 56}))->MinSize = 22;
    parts.UsedLabel = used;

    // Must follow the last assignment to `parts`, which is moved away here and must not be read
    // afterwards.
    Handle<game::SkinItem> item = tile->AddComponent<game::SkinItem>(std::move(parts));
    // The tile itself is a button too: it gets the taps that no route button takes, which is why
    // the decorative images above have RaycastTarget off.
    tile->AddComponent<game::ButtonCustom>()->onClick = call(&game::SkinItem::OnClick);
    return item;
}

// What BuildScreen hands to the popup's constructor: the object the rows go under, the function
// that makes a row, and the large preview.
struct Screen {
    Handle<Object> content;
    game::SkinPopup::RowTemplate rows;
    Handle<Object> character;
};

// The stage with the large character and the scrolling grid, for one character's collection.
Screen BuildScreen(Object& panel, const std::shared_ptr<SkeletonDataCache>& skeletons, const game::SkinConfig& character,
                   game::CharacterType type)
{
    Handle<Object> stage = ui::Element(panel, "Stage", Place::TopCentre(110, {820, 330}));
    stage->AddComponent<Image>("ui/library_stage.svg");
    Handle<Object> preview =
        ui::CharacterPreview(*stage, "Character", Place::TopCentre(24, {240, 290}), *skeletons, character);
    // Whatever stores a new current skin, the large preview puts it on at once.
    if (Handle<SkeletonAnimation> figure = preview->GetComponentInChildren<SkeletonAnimation>(true)) {
        // Added only when the preview really holds a skeleton animation; without one the preview
        // stays as it was built.
        preview->AddComponent<game::SkinCurrent>(type, figure);
    }

    Handle<Object> list = ui::Element(panel, "List", Place::TopCentre(452, ListSize));
    Handle<ScrollList> scroll = list->AddComponent<ScrollList>();
    // Rounds up, so a last row that is not full still counts: 7 skins give (7 + 2) / 3 = 3 rows
    // and a content height of 918. An empty collection gives 0 rows and height 0.
    const std::size_t rows = (character.SkinDatas.size() + TilesPerRow - 1) / TilesPerRow;
    const float height = static_cast<float>(rows) * (TileSize.y + RowGap);
    Handle<Object> content = ui::Element(*list, "Content", Place::TopLeft({0, 0}, {ListSize.x, height}));
    scroll->SetContent(*content);

    // The template keeps a plain pointer to the config but a shared pointer to the skeletons. The
    // cache therefore stays alive with the template, while the caller must make sure that
    // `character` outlives it.
    const game::SkinConfig* config = &character;
    game::SkinPopup::RowTemplate rowTemplate = [skeletons, config](Object& under, std::size_t rowIndex) {
        // Half a gap goes above the first row and half below the last: row 0 starts at 8, row 1 at
        // 314. Those 8 units are what the frame of a previewed tile needs above the first row.
        const float top = static_cast<float>(rowIndex) * (TileSize.y + RowGap) + RowGap / 2;
        Handle<Object> row = ui::Element(under, "SkinRow" + std::to_string(rowIndex),
                                         Place::TopLeft({0, top}, {ListSize.x, TileSize.y}));
        // The inner function captures the skeletons and the config again by value, because it is
        // kept by the row and can run after this lambda has returned.
        return row->AddComponent<game::SkinRow>(
            row, [skeletons, config](Object& rowContent, std::size_t index) {
                return BuildTile(rowContent, index, *skeletons, *config);
            },
            TilesPerRow);
    };
    return {content, std::move(rowTemplate), preview};
}

Handle<game::Popup> BuildSkinHeroPopup(Object& parent, const std::shared_ptr<SkeletonDataCache>& skeletons)
{
    ui::PopupFrame frame = ui::MakePopupFrame(parent, "SkinHeroPopup", "Hero Skins", false);
    Object& panel = *frame.panel;
    Screen screen = BuildScreen(panel, skeletons, game::ConfigController::Hero(), game::CharacterType::Hero);
    ui::CoinCounter(*frame.root);
    // The row template is moved out of `screen`, so only its handles may be used after this.
    Handle<game::SkinHeroPopup> popup =
        frame.root->AddComponent<game::SkinHeroPopup>(screen.content, std::move(screen.rows), screen.character);
    // BuildScreen does not return the stage, so it is found by the name given there; if the two
    // names differ, the popup simply has no princess button. At 650 to 780 the button stands clear
    // of the preview, which covers 290 to 530 of the stage.
    if (Object* stage = panel.Find("Stage")) {
        ui::RoundButton(*stage, "PrincessButton", "icons/skin.svg", "Princess", Place::TopLeft({650, 60}, {130, 130}),
                        Calls(popup, &game::SkinHeroPopup::OnClickPrincessButton));
    }
    ui::CloseButton(panel, popup);
    return popup;
}

Handle<game::Popup> BuildSkinPrincessPopup(Object& parent, const std::shared_ptr<SkeletonDataCache>& skeletons)
{
    ui::PopupFrame frame = ui::MakePopupFrame(parent, "SkinPrincessPopup", "Princess Skins", false);
    Object& panel = *frame.panel;
    Screen screen = BuildScreen(panel, skeletons, game::ConfigController::Princess(), game::CharacterType::Princess);
    ui::CoinCounter(*frame.root);
    Handle<game::SkinPrincessPopup> popup =
        frame.root->AddComponent<game::SkinPrincessPopup>(screen.content, std::move(screen.rows), screen.character);
    ui::CloseButton(panel, popup);
    return popup;
}

} // namespace

// Each lambda holds its own share of the skeleton cache, so the caller may drop its pointer once
// the templates exist. Nothing is built until a template's function is called with a parent.
std::vector<game::PopupTemplate> SkinPopupTemplates(std::shared_ptr<SkeletonDataCache> skeletons)
{
    return {game::PopupTemplate::Of<game::SkinHeroPopup>(
                "SkinHeroPopup", [skeletons](Object& parent) { return BuildSkinHeroPopup(parent, skeletons); }),
            game::PopupTemplate::Of<game::SkinPrincessPopup>(
                "SkinPrincessPopup", [skeletons](Object& parent) { return BuildSkinPrincessPopup(parent, skeletons); })};
}

} // namespace brimvale::app
