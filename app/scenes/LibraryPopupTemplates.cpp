/*
 * Builds the library popup and the popup for a locked entry, and offers both as templates that
 * share one skeleton cache. The library popup is not given finished cells: it receives the two
 * cell builders and the scrolling content they are to fill. Both popups show an entry through the
 * same kind of preview, a figure and a still picture on a common origin. Clicks on a cell travel
 * through a checked handle to that cell's LibraryItem.
 */
#include <memory>

#include "engine/ui/LayoutGroup.h"
#include "engine/ui/ScrollList.h"
#include "engine/ui/SkeletonGraphic.h"
#include "game/progression/library/LibraryItemInfoPopup.h"
#include "game/progression/library/LibraryPopup.h"
#include "scenes/PopupTemplates.h"
#include "scenes/UiKit.h"

namespace brimvale::app {

using namespace engine;
using ui::Place;

namespace {

// Figures are drawn in metres; on the canvas one metre is this many reference pixels before the
// entry's own scale.
constexpr float PreviewPixelsPerUnit = 140;
constexpr Vec2 CellSize{180, 220};

// Binds a method to a handle as a click callback. The handle is copied and looked up at the click,
// so a callback that outlives its target does nothing instead of reaching a dead object.
template <class P, class Method>
std::function<void()> Calls(const Handle<P>& target, Method method)
{
    return [target, method] {
        if (P* p = target.Get()) {
            (p->*method)();
        }
    };
}

// The large preview: a figure and a still picture sharing one origin. Entries place the figure
// from that origin (their Offset), so where it sits is the layout's choice.
game::LibraryPreview Preview(Object& stage, Place origin, Vec2 stillSize)
{
    Handle<Object> place = ui::Element(stage, "Preview", origin);
    Handle<Object> figure = place->CreateChild("SkeletonGraphic");
    // At this scale a figure two metres tall is 280 pixels high before the entry's own scale.
    Handle<SkeletonGraphic> graphic = figure->AddComponent<SkeletonGraphic>(PreviewPixelsPerUnit);
    Handle<Image> still = ui::Picture(*place, "Image", "", Place::Centre({0, 0}, stillSize));
    still->PreserveAspect = true;
    // The picture starts hidden and the figure active, so the two do not overlap before an entry
    // is chosen.
    still->GetObject().SetActive(false);
    return {graphic, still};
}

// Passed to the library popup as a function, so its parameters and result must keep matching what
// that popup's constructor accepts. The cell's position is left at zero because the grid on the
// content places it.
Handle<game::LibraryItem> BuildLibraryItem(Object& content, const std::string& name)
{
    Handle<Object> cell = ui::Element(content, name, Place::TopLeft({0, 0}, CellSize));
    // Larger than the card by 14 in both directions, 194 by 234 against 180 by 220, so a rim of 7
    // pixels shows round the card when the frame is active.
    Handle<Object> active = ui::Element(*cell, "Active", Place::Centre({0, 0}, CellSize + Vec2{14, 14}));
    active->AddComponent<Image>("ui/library_card_active.svg")->RaycastTarget = false;
    // Children draw in order: the selection frame behind the card, the avatar and label on it.
    ui::Stretched(*cell, "Card")->AddComponent<Image>("ui/library_card.svg")->RaycastTarget = false;
    Handle<Image> avatar = ui::Picture(*cell, "Avatar", "", Place::TopCentre(14, {150, 150}));
    avatar->PreserveAspect = true;
    // The decorations ignore the pointer, which leaves clicks to the buttons on the cell and on
    // its locked cover.
    avatar->RaycastTarget = false;
    Handle<Text> level = ui::Label(*cell, "Text", "Lv:0", ui::OnButton(34), Place::BottomCentre(10, {170, 48}));
    // Created last so that it lies over the card, avatar and label. Its own image is left able to
    // take the pointer, so while the cover is active a click lands on it and not on the cell.
    Handle<Object> locked = ui::Stretched(*cell, "Locked");
    locked->AddComponent<Image>("ui/library_locked.svg");
    ui::Picture(*locked, "Lock", "icons/lock.svg", Place::Centre({0, -16}, {96, 96}))->RaycastTarget = false;

    Handle<game::LibraryItem> item = cell->AddComponent<game::LibraryItem>(avatar, active, locked, level);
    // The buttons are wired after the item exists, because the callbacks copy its handle. The cell
    // and its cover call different methods, so the click itself tells whether the entry was
    // covered.
    cell->AddComponent<game::ButtonCustom>()->onClick = Calls(item, &game::LibraryItem::OnClickUnlock);
    locked->AddComponent<game::ButtonCustom>()->onClick = Calls(item, &game::LibraryItem::OnClickLocked);
    return item;
}

// A plain filler cell of the same size as the others. It has no item component and no button, and
// returns no handle, so nothing can select it.
void BuildComingSoon(Object& content)
{
    Handle<Object> cell = ui::Element(content, "LibraryItemComingSoon", Place::TopLeft({0, 0}, CellSize));
    cell->AddComponent<Image>("ui/library_card_soon.svg");
    ui::Label(*cell, "Mark", "?", ui::OnButton(110), Place::TopCentre(20, {150, 140}));
    Handle<Text> text = ui::Label(*cell, "Text", "More soon", ui::OnButton(30), Place::BottomCentre(12, {170, 48}));
    text->MinSize = 20;
}

Handle<game::Popup> BuildLibraryPopup(Object& parent, std::shared_ptr<SkeletonDataCache> skeletons)
{
    ui::PopupFrame frame = ui::MakePopupFrame(parent, "LibraryPopup", "Library", false);
    Object& panel = *frame.panel;

    // The stage: the selected enemy on the left, its name and story on the right. The preview's
    // origin is the stage's centre, where an entry's default offset stands the figure at the left.
    Handle<Object> stage = ui::Element(panel, "Stage", Place::TopCentre(120, {820, 440}));
    stage->AddComponent<Image>("ui/library_stage.svg");
    // The 10 by 10 box serves as a point: the figure and the still picture are placed from its
    // centre and are not limited by its size.
    game::LibraryPreview preview = Preview(*stage, Place::Centre({0, 0}, {10, 10}), {340, 340});
    // The text column starts at 420, just right of the middle of the 820-wide stage, leaving the
    // left half to the figure.
    Handle<Text> name = ui::Label(*stage, "Name", "", ui::OnButton(52), Place::TopLeft({420, 40}, {380, 80}));
    name->MinSize = 34;
    // A copy of the panel style, altered for the stage: white, not bold, and aligned to the top so
    // that a short story starts at the same height as a long one.
    engine::TextStyle story = ui::OnPanel(34);
    story.Fill = Color::White();
    story.Bold = false;
    story.Align = Alignment::UpperLeft;
    Handle<Text> description = ui::Label(*stage, "Description", "", story, Place::TopLeft({420, 140}, {370, 270}));
    description->MinSize = 24;

    Handle<Object> list = ui::Element(panel, "List", Place::TopCentre(580, {830, 490}));
    Handle<ScrollList> scroll = list->AddComponent<ScrollList>();
    // Starts at the size of its window; the grid enlarges it as cells are added, and the scroll
    // list moves it inside the list object.
    Handle<Object> content = ui::Element(*list, "Content", Place::TopLeft({0, 0}, {830, 490}));
    Handle<GridLayout> grid = content->AddComponent<GridLayout>();
    grid->CellSize = CellSize;
    grid->Spacing = {20, 20};
    // Four cells of 180 with three gaps of 20 take 780 pixels, which with the side padding fits
    // the width of 830. A fifth column would not fit.
    grid->Columns = 4;
    grid->Pad = {15, 12, 15, 12};
    grid->ChildAlignment = Alignment::UpperCenter;
    // Lets the content grow with its rows, which gives the list something to scroll: three rows
    // already need 3 * 220 + 2 * 20 = 700 pixels against a window of 490.
    grid->FitContent = true;
    scroll->SetContent(*content);

    // The cache pointer is moved because this is its last use here. The popup takes the widgets'
    // handles at construction, so this has to follow the layout above.
    Handle<game::LibraryPopup> popup = frame.root->AddComponent<game::LibraryPopup>(
        content, BuildLibraryItem, BuildComingSoon, preview, name, description, std::move(skeletons));
    ui::CloseButton(panel, popup);
    return popup;
}

Handle<game::Popup> BuildLibraryItemInfoPopup(Object& parent, std::shared_ptr<SkeletonDataCache> skeletons)
{
    ui::PopupFrame frame = ui::MakePopupFrame(parent, "LibraryItemInfoPopup", "Locked", true);
    Object& panel = *frame.panel;
    Handle<Object> stage = ui::Element(panel, "Stage", Place::TopCentre(120, {560, 380}));
    stage->AddComponent<Image>("ui/library_stage_small.svg");
    // The figure stands on the stage's floor; an entry's Offset2 moves it from there.
    game::LibraryPreview preview = Preview(*stage, Place{{0.5f, 1}, {0.5f, 0.5f}, {0, -40}, {10, 10}}, {300, 300});
    // Added after the preview so that the lock is drawn over the figure, in the stage's top left
    // corner.
    ui::Picture(*stage, "Lock", "icons/lock.svg", Place::TopLeft({18, 18}, {84, 84}))->RaycastTarget = false;
    Handle<Text> name = ui::Label(panel, "Name", "", ui::OnPanel(52), Place::TopCentre(515, {760, 70}));
    Handle<Text> level = ui::Label(panel, "LevelUnlock", "", ui::OnPanel(40), Place::TopCentre(585, {760, 56}));
    level->Style.Fill = ui::palette::TextMuted;
    // The name and level labels are created empty; the popup receives their handles to fill them
    // for the entry it shows.
    Handle<game::LibraryItemInfoPopup> popup =
        frame.root->AddComponent<game::LibraryItemInfoPopup>(preview, name, level, std::move(skeletons));
    ui::CloseButton(panel, popup);
    return popup;
}

} // namespace

// The two lambdas hold their own shared pointers, so the cache lives as long as either template
// does, and skeletons loaded for one popup can serve the other.
std::vector<game::PopupTemplate> LibraryPopupTemplates(std::shared_ptr<SkeletonDataCache> skeletons)
{
    // A null cache is allowed and replaced before the lambdas copy it, so both templates get the
    // same new one. It reads from the asset path fixed at build time and its art folder.
    if (!skeletons) {
        skeletons = std::make_shared<SkeletonDataCache>(std::filesystem::path(BRIMVALE_ASSET_DIR),
                                                        std::filesystem::path(BRIMVALE_ASSET_DIR) / "art");
    }
    return {
        game::PopupTemplate::Of<game::LibraryPopup>(
            "LibraryPopup", [skeletons](Object& parent) { return BuildLibraryPopup(parent, skeletons); }),
        game::PopupTemplate::Of<game::LibraryItemInfoPopup>(
            "LibraryItemInfoPopup", [skeletons](Object& parent) { return BuildLibraryItemInfoPopup(parent, skeletons); }),
    };
}

} // namespace brimvale::app
