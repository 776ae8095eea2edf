/*
 * Builds the object trees of the quest and achievement popups and hands them out as templates,
 * each a name paired with the function that builds it. The frame popup carries the two tab
 * buttons, while the daily quests and the achievements are popups of their own that share helpers
 * for the list, the wallet, the coin flight and the rows. A builder makes the visible parts first,
 * then adds the game component that receives their handles. Clicks therefore reach that component
 * through a handle, either made just before the button or filled in after it.
 */
#include <memory>
#include <string>
#include <vector>

#include "engine/ui/LayoutGroup.h"
#include "engine/ui/ScrollList.h"
#include "game/daily/screens/AchievementDailyQuestPopup.h"
#include "game/daily/screens/AchievementGiftPopup.h"
#include "game/daily/screens/AchievementPopup.h"
#include "game/daily/screens/DailyQuestPopup.h"
#include "game/progression/coins/CoinGeneration.h"
#include "game/shell/ConfigController.h"
#include "game/shell/noti/CountdownBeforeNewDay.h"
#include "scenes/Badge.h"
#include "scenes/CharacterPreview.h"
#include "scenes/PopupTemplates.h"
#include "scenes/UiKit.h"

namespace brimvale::app {

using namespace engine;
using ui::Place;

namespace {

// The frame's panel and every tab's content share one place: a tab is a popup of its own drawn
// over the frame, and its "Panel" stands exactly where the frame's does.
const Place PanelPlace = Place::Centre({0, 60}, {900, 1100});
// The list is as wide as a row, so 40 + 820 = 860 leaves the same margin of 40 on both sides of
// the 900 wide panel.
constexpr Vec2 RowSize{820, 170};
constexpr float ListLeft = 40;
// The tabs stand under the close button, their badges clear of it.
constexpr float TabTop = 150;

namespace colours {
inline constexpr Color Row = Color::Hex(0xF7E6C4);
inline constexpr Color RowEdge = Color::Hex(0xD9B98A);
inline constexpr Color RowReached = Color::Hex(0xFFE58A);
inline constexpr Color IconWell = Color::Hex(0xFFF8EA);
inline constexpr Color ListWell = Color::Hex(0xE9CFA3);
} // namespace colours

// Turns a method into a click callback. It keeps the handle, not a raw pointer, and looks the
// target up again on each click, so a click that comes when the handle resolves to null does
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

// A plain coloured shape for decoration. RaycastTarget is off so that it takes no pointer input
// from the controls and the list around it. Shapes stack in the order they are created, so callers
// add the lowest one first.
Handle<Image> Flat(Object& parent, const std::string& name, Color colour, float radius, const Place& place)
{
    Handle<Image> image = ui::Element(parent, name, place)->AddComponent<Image>(colour, radius);
    image->RaycastTarget = false;
    return image;
}

// One row of either list: the icon in its well, the title and the bar of progress on the left,
// the bonus over the claim area on the right, the tick once claimed.
game::QuestRowParts BuildRowParts(Object& row)
{
    // Every look a row can have is created here and none is switched off: the highlight, both
    // claim buttons and the tick all start present. The handles in parts are what lets the item
    // component choose among them.
    game::QuestRowParts parts;
    Flat(row, "Edge", colours::RowEdge, 32, Place::TopLeft({0, 0}, RowSize));
    // Inset by 4 on the left, top and right (4 + 812 = 816 of 820) and by 6 at the bottom (4 + 160
    // = 164 of 170), so the edge colour shows as a border that is thicker below.
    Flat(row, "Background", colours::Row, 28, Place::TopLeft({4, 4}, RowSize - Vec2{8, 10}));
    // Has exactly the rectangle of the plain background and is created after it, so while it is
    // active it hides that one completely. Keep the two places equal.
    Handle<Image> reached = Flat(row, "BackgroundActive", colours::RowReached, 28, Place::TopLeft({4, 4}, RowSize - Vec2{8, 10}));
    parts.BackgroundActive = Handle<Object>(reached->GetObject().Self());

    // A radius of 60 on a 120 square makes a circle; the picture over it is inset by 10 on each
    // side.
    Flat(row, "IconWell", colours::IconWell, 60, Place::TopLeft({22, 25}, {120, 120}));
    parts.Image = ui::Picture(row, "Image", "", Place::TopLeft({32, 35}, {100, 100}));
    parts.Image->PreserveAspect = true;
    parts.Image->RaycastTarget = false;

    parts.Title = ui::Label(row, "Title", "", ui::OnPanel(36), Place::TopLeft({165, 18}, {410, 64}));
    parts.Title->Style.Align = Alignment::MiddleLeft;
    parts.Title->Style.Wrap = true;
    // The title has 410 by 64 for text that may wrap, and ends at x 575, short of the claim area
    // that begins at 590.
    parts.Title->MinSize = 24;

    Handle<Object> bar = ui::Element(row, "ProgressBar", Place::TopLeft({165, 96}, {400, 48}));
    bar->AddComponent<Image>("ui/progress_bar_back.svg")->RaycastTarget = false;
    // Inset by 6 inside the 400 by 48 back, which gives 388 by 36. The filling is horizontal, so
    // progress changes FillAmount and not this size.
    Handle<Object> fill = ui::Element(*bar, "Progress", Place::TopLeft({6, 6}, {388, 36}));
    parts.Progress = fill->AddComponent<Image>("ui/progress_bar_fill.svg");
    parts.Progress->Fill = FillMethod::Horizontal;
    parts.Progress->RaycastTarget = false;
    // Created after the fill and as large as the whole bar, so the count stays readable over it at
    // any progress.
    parts.Number = ui::Label(*bar, "Number", "0/0", ui::OnButton(32), Place::TopLeft({0, 0}, {400, 48}));

    // The bonus and both claim buttons are children of this one object, so hiding it hides them
    // together. The bonus takes the top 56 units and the buttons run from 60 to 140 of its 142.
    Handle<Object> button = ui::Element(row, "Button", Place::TopLeft({590, 14}, {210, 142}));
    parts.Button = button;
    Handle<Object> bonus = ui::Element(*button, "BonusGroup", Place::TopCentre(0, {210, 56}));
    ui::Picture(*bonus, "Coin", "icons/coin.svg", Place::TopLeft({28, 3}, {50, 50}))->RaycastTarget = false;
    parts.Bonus = ui::Label(*bonus, "Bonus", "0", ui::OnButton(40), Place::TopLeft({86, 0}, {124, 56}));
    parts.Bonus->Style.Fill = ui::palette::TextGold;
    parts.Bonus->Style.Align = Alignment::MiddleLeft;
    // Both claim buttons take this one place, so swapping the green for the grey moves nothing.
    // The grey one also refuses clicks, and neither has a callback yet.
    const Place claimPlace = Place::TopCentre(60, {210, 80});
    parts.ButtonActive = ui::Button(*button, "ButtonActive", "ui/button_green.svg", "Claim", claimPlace, {})->GetObject().Self();
    parts.ButtonDeactive = ui::Button(*button, "ButtonDeactive", "ui/button_grey.svg", "Claim", claimPlace, {})->GetObject().Self();
    parts.ButtonDeactive->GetComponent<game::ButtonCustom>()->canClick = false;

    // A sibling of the claim area and not its child, lying over the same part of the row, so it
    // can show while that area is hidden.
    Handle<Object> done = ui::Element(row, "Done", Place::TopLeft({605, 20}, {180, 130}));
    parts.Done = done;
    ui::Picture(*done, "Tick", "icons/tick.svg", Place::TopCentre(0, {90, 90}))->RaycastTarget = false;
    Handle<Text> doneText = ui::Label(*done, "Text", "Done", ui::OnPanel(34), Place::TopCentre(88, {180, 42}));
    doneText->Style.Fill = ui::palette::TextMuted;
    return parts;
}

// Builds one row and the component that drives it; Item must be constructible from the row parts
// and have OnClickClaimButton. Every row is created at the content's top left corner and the
// vertical layout spreads them: with a height of 170 and a spacing of 14, each starts 184 below
// the one before.
template <class Item>
Handle<Item> BuildRow(Object& content, const std::string& kind, std::size_t index)
{
    Handle<Object> row = ui::Element(content, kind + std::to_string(index), Place::TopLeft({0, 0}, RowSize));
    game::QuestRowParts parts = BuildRowParts(*row);
    // Taken before parts is moved into the item, since its handles can't be relied on afterwards.
    Handle<game::ButtonCustom> claim = parts.ButtonActive->template GetComponent<game::ButtonCustom>();
    Handle<Item> item = row->AddComponent<Item>(std::move(parts));
    // Set last because the callback needs the item, which itself needed the button.
    claim->onClick = Calls(item, &Item::OnClickClaimButton);
    return item;
}

// A tab's own popup: no dimmer or panel art of its own, only the content over the frame's panel,
// a wallet where the home screen has it, and the coin flight to that wallet.
struct TabFrame {
    // The tab's popup component goes on this object, beside the canvas and the canvas group.
    Handle<Object> root;
    Handle<Object> panel;
    // Parent of the rows, which the popup creates through the row function it is given.
    Handle<Object> content;
    Handle<game::CoinGeneration> coins;
};

// Builds what both list tabs have in common. listTop is measured from the panel's top and must
// stay below 1020, where the list ends: 350 gives a list 670 high, and 480 gives one of 540.
TabFrame MakeTab(Object& parent, const std::string& name, float listTop)
{
    TabFrame tab;
    tab.root = ui::Stretched(parent, name);
    tab.root->AddComponent<engine::Canvas>();
    tab.root->AddComponent<CanvasGroup>();
    tab.panel = ui::Element(*tab.root, "Panel", PanelPlace);

    // The well keeps inside the panel's dashed border (x 38 to 862, down to 1032): it stops above
    // the lip and hugs the rows at the sides.
    const float listHeight = 1020 - listTop;
    // Reaches 2 past the rows at the sides and 12 above and below the list. With listTop 350 it
    // runs from 338 to 338 + 694 = 1032, the limit named above; the sum is the same for any
    // listTop.
    Flat(*tab.panel, "ListWell", colours::ListWell, 30, Place::TopLeft({ListLeft - 2, listTop - 12}, {RowSize.x + 4, listHeight + 24}));
    Handle<Object> list = ui::Element(*tab.panel, "List", Place::TopLeft({ListLeft, listTop}, {RowSize.x, listHeight}));
    Handle<ScrollList> scroll = list->AddComponent<ScrollList>();
    // Starts with no height: FitContent below leaves that to the layout, so nobody has to size it
    // when rows are added.
    tab.content = ui::Element(*list, "Content", Place::TopLeft({0, 0}, {RowSize.x, 0}));
    Handle<VerticalLayout> layout = tab.content->AddComponent<VerticalLayout>();
    layout->Spacing = 14;
    layout->FitContent = true;
    scroll->SetContent(*tab.content);

    // This icon is where the coins fly to, so the wallet has to be built before the coin flight.
    Handle<Object> counterIcon = ui::CoinCounter(*tab.root).icon;
    Handle<Object> overlay = ui::Stretched(*tab.root, "CoinOverlay");
    // Fully transparent, so it changes nothing on screen. Unlike the other art here it keeps its
    // default RaycastTarget.
    overlay->AddComponent<Image>(Color::Hex(0x000000, 0.0f));
    Handle<Object> flight = ui::Stretched(*tab.root, "CoinGeneration");
    // Coins are made on demand by the function passed in, each under the object the flight hands
    // it. Their images ignore the pointer.
    tab.coins = flight->AddComponent<game::CoinGeneration>(
        overlay,
        [](Object& under) {
            Handle<Object> coin = ui::Element(under, "Coin", Place::Centre({0, 0}, {100, 100}));
            coin->AddComponent<Image>("icons/coin.svg")->RaycastTarget = false;
            return coin;
        },
        Handle<Object>(), counterIcon);
    return tab;
}

Handle<game::Popup> BuildAchievementDailyQuestPopup(Object& parent)
{
    ui::PopupFrame frame = ui::MakePopupFrame(parent, "AchievementDailyQuestPopup", "Quests", false);
    Object& panel = *frame.panel;
    // The buttons need the popup and the popup needs the buttons. The callbacks share this empty
    // handle, which is filled in once the popup exists; until then a click does nothing.
    auto later = std::make_shared<Handle<game::AchievementDailyQuestPopup>>();
    // The panel is captured by reference because this helper runs only while the popup is being
    // built. The click callback outlives it, so that one keeps just the shared handle and the
    // method pointer.
    auto tab = [&panel, later](const std::string& name, const std::string& label, float left, game::NotiType badge,
                               void (game::AchievementDailyQuestPopup::*click)()) {
        // The chosen look underneath; the button over it is shown while the tab is not on view.
        const Place place = Place::TopLeft({left, TabTop}, {380, 110});
        Handle<Object> slot = ui::Button(panel, name, "ui/button_yellow.svg", label, place, {})->GetObject().Self();
        slot->GetComponent<game::ButtonCustom>()->canClick = false;
        Handle<game::ButtonCustom> other = ui::Button(*slot, name + "Active", "ui/button_blue.svg", label,
                                                      Place::TopLeft({0, 0}, place.size), [later, click] {
                                                          if (game::AchievementDailyQuestPopup* popup = later->Get()) {
                                                              (popup->*click)();
                                                          }
                                                      });
        // The badge belongs to the yellow slot and not to the blue button, so it stays when the
        // blue one is hidden.
        ui::Badge(*slot, badge);
        return Handle<Object>(other->GetObject().Self());
    };
    // The handles kept are those of the blue buttons. The tabs span 55 to 435 and 465 to 845,
    // which leaves 55 at either side of the panel and 30 between them.
    Handle<Object> questTab = tab("DailyQuestButton", "Daily", 55, game::NotiType::DailyQuest,
                                  &game::AchievementDailyQuestPopup::OnClickDailyQuestButton);
    Handle<Object> achievementTab = tab("AchievementButton", "Achievements", 465, game::NotiType::Achievement,
                                        &game::AchievementDailyQuestPopup::OnClickAchievementButton);
    Handle<game::AchievementDailyQuestPopup> popup =
        frame.root->AddComponent<game::AchievementDailyQuestPopup>(questTab, achievementTab);
    *later = popup;
    ui::CloseButton(panel, popup);
    return popup;
}

Handle<game::Popup> BuildDailyQuestPopup(Object& parent)
{
    // The tabs end at 150 + 110 = 260, the countdown takes 278 to 330 and the list's well begins
    // at 338. Moving one of them means checking the others.
    TabFrame tab = MakeTab(parent, "DailyQuestPopup", TabTop + 200);
    Handle<Text> countdown =
        ui::Label(*tab.panel, "CountdownText", "", ui::OnPanel(36), Place::TopCentre(TabTop + 128, {760, 52}));
    countdown->Style.Fill = ui::palette::TextMuted;
    // The countdown component sits on the label it writes to, so the two live and die together.
    countdown->GetObject().AddComponent<game::CountdownBeforeNewDay>(countdown, "New quests in {}");
    // The popup receives a function that builds a row, not finished rows, so how many there are is
    // its decision. The index only makes the object's name, such as DailyQuestItem0.
    return tab.root->AddComponent<game::DailyQuestPopup>(
        tab.content, [](Object& content, std::size_t index) { return BuildRow<game::DailyQuestItem>(content, "DailyQuestItem", index); },
        tab.coins);
}

// The bar of claimed achievements with a mark over it at each milestone: the hero skin to win,
// turned to a tick once taken, and the count that reaches it.
Handle<game::Popup> BuildAchievementPopup(Object& parent)
{
    // The list starts lower than the daily one to make room for the progress group, which spans
    // 272 to 462; the well follows at 468.
    TabFrame tab = MakeTab(parent, "AchievementPopup", TabTop + 330);
    game::AchievementPopup::Parts parts;
    parts.Content = tab.content;
    parts.AchievementItemTemplate = [](Object& content, std::size_t index) {
        return BuildRow<game::AchievementItem>(content, "AchievementItem", index);
    };
    parts.CoinGeneration = tab.coins;

    const Vec2 barSize{720, 48};
    Handle<Object> group = ui::Element(*tab.panel, "ProgressGroup", Place::TopCentre(TabTop + 122, {820, 190}));
    parts.Text = ui::Label(*group, "Text", "Complete 0/0", ui::OnPanel(36), Place::TopLeft({50, 0}, {720, 50}));
    parts.Text->Style.Align = Alignment::MiddleLeft;
    Handle<Object> bar = ui::Element(*group, "ProgressBar", Place::TopLeft({50, 96}, barSize));
    bar->AddComponent<Image>("ui/progress_bar_back.svg")->RaycastTarget = false;
    parts.Progress = ui::Element(*bar, "Progress", Place::TopLeft({6, 6}, barSize - Vec2{12, 12}))
                         ->AddComponent<Image>("ui/progress_bar_fill.svg");
    parts.Progress->Fill = FillMethod::Horizontal;
    parts.Progress->FillAmount = 0;

    // The configuration is read while the popup is being built, so it must be loaded by then. The
    // marks are fixed from that moment.
    const auto& ladder = game::ConfigController::Achievement().AchievementTargetDatas;
    // At least 1, so that an empty achievement list doesn't lead to a division by zero below.
    const auto total = std::max<std::size_t>(1, game::ConfigController::Achievement().AchievementDatas.size());
    for (std::size_t k = 0; k < ladder.size(); ++k) {
        // Capped at 1 so that a milestone above the number of achievements stays at the bar's end.
        // With 10 achievements, a milestone of 5 gives 0.5, a centre of 50 + 360 = 410 and a mark
        // whose left side is at 365. The 50 is the bar's own offset in the group.
        const float fraction = std::min(1.0f, static_cast<float>(ladder[k].Number) / static_cast<float>(total));
        const float centre = 50 + fraction * barSize.x;
        // The mark sits on the bar, its count under it.
        Handle<Object> mark = ui::Element(*group, "Milestone" + std::to_string(k), Place::TopLeft({centre - 45, 75}, {90, 120}));
        Handle<Object> hero = ui::Element(*mark, "Hero", Place::TopLeft({0, 0}, {90, 90}));
        hero->AddComponent<Image>("ui/button_round.svg")->RaycastTarget = false;
        ui::Picture(*hero, "Icon", "icons/skin.svg", Place::Centre({0, -3}, {62, 62}))->RaycastTarget = false;
        // A sibling of the hero and not its child, so the tick can show while the hero is hidden.
        Handle<Image> done = ui::Picture(*mark, "DoneIcon", "icons/tick.svg", Place::TopLeft({5, 5}, {80, 80}));
        done->RaycastTarget = false;
        ui::Label(*mark, "Number", std::to_string(ladder[k].Number), ui::OnPanel(28), Place::TopLeft({0, 86}, {90, 34}));
        // Both lists grow together, so index k means the same milestone in each of them and in the
        // configured ladder.
        parts.Heroes.push_back(hero);
        parts.DoneIcons.push_back(Handle<Object>(done->GetObject().Self()));
    }
    return tab.root->AddComponent<game::AchievementPopup>(std::move(parts));
}

// The popup is created before its button here, so the click can use its handle directly.
Handle<game::Popup> BuildAchievementGiftPopup(Object& parent, SkeletonDataCache& skeletons)
{
    ui::PopupFrame frame = ui::MakePopupFrame(parent, "AchievementGiftPopup", "Milestone!", true);
    Object& panel = *frame.panel;
    Handle<Object> hero =
        ui::CharacterPreview(panel, "Hero", Place::TopCentre(195, {230, 225}), skeletons, game::ConfigController::Hero());
    Handle<Text> name = ui::Label(panel, "SkinName", "", ui::OnPanel(48), Place::TopCentre(425, {720, 64}));
    Handle<Text> notice = ui::Label(panel, "Notice", "Your achievements earned a new hero skin!", ui::OnPanel(36),
                                    Place::TopCentre(490, {720, 56}));
    notice->Style.Fill = ui::palette::TextMuted;
    notice->MinSize = 26;
    Handle<game::AchievementGiftPopup> popup = frame.root->AddComponent<game::AchievementGiftPopup>(hero, name);
    // Taken by its own button: the back key leaves it alone.
    ui::Button(panel, "ClaimButton", "ui/button_green.svg", "Claim", Place{{0.5f, 1}, {0.5f, 1}, {0, -50}, {480, 136}},
               Calls(popup, &game::AchievementGiftPopup::OnClickClaimButton));
    return popup;
}

} // namespace

// Nothing is built here; each entry waits until its popup is wanted. The gift builder takes a
// second argument, so a lambda supplies it. That lambda holds its own share of the skeleton cache,
// which keeps the cache alive as long as the template, and the pointer must not be null when the
// popup is built.
std::vector<game::PopupTemplate> QuestPopupTemplates(std::shared_ptr<SkeletonDataCache> skeletons)
{
    return {
        game::PopupTemplate::Of<game::AchievementDailyQuestPopup>("AchievementDailyQuestPopup",
                                                                 BuildAchievementDailyQuestPopup),
        game::PopupTemplate::Of<game::DailyQuestPopup>("DailyQuestPopup", BuildDailyQuestPopup),
        game::PopupTemplate::Of<game::AchievementPopup>("AchievementPopup", BuildAchievementPopup),
        game::PopupTemplate::Of<game::AchievementGiftPopup>(
            "AchievementGiftPopup", [skeletons](Object& parent) { return BuildAchievementGiftPopup(parent, *skeletons); }),
    };
}

} // namespace brimvale::app
