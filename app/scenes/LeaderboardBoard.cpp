/*
 * Lays out the leaderboard on a popup's panel and records in the caller's parts the handles the
 * popup will need to fill and switch it. The texts that depend on a player are left empty here,
 * and no scores are read. A row carries the variants of its look, the backgrounds and medals,
 * stacked in the same place, so a row can change rank by switching objects instead of being
 * rebuilt. The paging buttons call the popup through its handle, so the popup component must exist
 * before the board is built.
 */
#include "scenes/LeaderboardBoard.h"

#include "engine/ui/LayoutGroup.h"
#include "scenes/UiKit.h"

namespace brimvale::app::ui {

using namespace engine;

namespace {

namespace colours {
inline constexpr Color Row = Color::Hex(0xFFF9EA);
inline constexpr Color Gold = Color::Hex(0xFFE06A);
inline constexpr Color Silver = Color::Hex(0xDCE5EF);
inline constexpr Color Bronze = Color::Hex(0xF2B98A);
inline constexpr Color Own = Color::Hex(0x4CC23F);
} // namespace colours

Handle<Object> Flat(Object& parent, const std::string& name, Color colour, float radius, const Place& place)
{
    Handle<Object> object = Element(parent, name, place);
    object->AddComponent<Image>(colour, radius);
    return object;
}

// The style is taken by value, so the change of alignment does not reach the caller's copy.
Handle<Text> LeftLabel(Object& parent, const std::string& name, const std::string& text, TextStyle style,
                       const Place& place)
{
    style.Align = Alignment::MiddleLeft;
    return Label(parent, name, text, style, place);
}

// The position is left at zero because the layout group on the parent places the rows. Creation
// order matters: later children are drawn over earlier ones, so the frame comes first, then the
// backgrounds, then medals and texts.
Handle<game::RankItem> BuildRankRow(Object& parent, int index)
{
    const Vec2 size{760, 64};
    Handle<Object> row = Element(parent, "RankItem" + std::to_string(index), Place::TopLeft({0, 0}, size));
    game::RankItem::Parts parts;
    // The own row's highlight is a green frame round whichever background the row has.
    parts.BackgroundCurrent = Flat(*row, "BackgroundCurrent", colours::Own, 18, Place::TopLeft({0, 0}, size));
    // Backgrounds are inset by 5 on each side, 750 by 54 inside 760 by 64, and the rim left
    // uncovered is what shows of the own-row frame.
    const Place inside = Place::TopLeft({5, 5}, {size.x - 10, size.y - 10});
    // Not recorded in the parts: the plain background stays as the base, and a gold, silver or
    // bronze one covers it completely while active.
    Flat(*row, "Background", colours::Row, 14, inside);
    parts.Background1 = Flat(*row, "Background1", colours::Gold, 14, inside);
    parts.Background2 = Flat(*row, "Background2", colours::Silver, 14, inside);
    parts.Background3 = Flat(*row, "Background3", colours::Bronze, 14, inside);
    // The medal's centre is at x 48, the same as that of the 96-wide index text, so either can
    // stand in the first column.
    const Place medal = Place::TopLeft({22, 2}, {52, 60});
    parts.Medal1 = Picture(*row, "Medal1", "icons/medal_1.svg", medal)->GetObject().Self();
    parts.Medal2 = Picture(*row, "Medal2", "icons/medal_2.svg", medal)->GetObject().Self();
    parts.Medal3 = Picture(*row, "Medal3", "icons/medal_3.svg", medal)->GetObject().Self();
    parts.IndexText = Label(*row, "IndexText", "", OnPanel(34), Place::TopLeft({0, 0}, {96, size.y}));
    Handle<Object> flagBox = Element(*row, "Flag", Place::TopLeft({110, 14}, {52, 36}));
    parts.Flag = flagBox->AddComponent<Image>();
    // The flag's picture is not set yet; it will be fitted into the 52 by 36 box without being
    // stretched.
    parts.Flag->PreserveAspect = true;
    parts.NameText = LeftLabel(*row, "NameText", "", OnPanel(34), Place::TopLeft({182, 0}, {420, size.y}));
    parts.LevelText = Label(*row, "LevelText", "", OnPanel(34), Place::TopLeft({610, 0}, {130, size.y}));
    // The parts are passed when complete, so the component starts with its handles filled.
    return row->AddComponent<game::RankItem>(parts);
}

} // namespace

// The popup's own parts may still be empty at this point, since just its handle is captured here.
void BuildLeaderboardBoard(Object& panel, const std::string& scoreCaption, Handle<game::LeaderboardPopup> popup,
                           game::LeaderboardPopup::BoardParts& parts)
{
    parts.NameText = LeftLabel(panel, "NameText", "", OnPanel(48), Place::TopLeft({70, 140}, {470, 70}));
    parts.RankText = LeftLabel(panel, "RankText", "", OnPanel(40), Place::TopLeft({70, 205}, {470, 56}));
    parts.RankText->Style.Fill = Color::Hex(0x23802A);

    Handle<Object> content = Element(panel, "Content", Place::TopLeft({70, 262}, {760, 720}));
    // The captions repeat the x positions and widths of BuildRankRow (0 and 96, 182 and 420, 610
    // and 130), so a column has to be moved in both places.
    Label(*content, "IndexCaption", "#", OnPanel(28), Place::TopLeft({0, 0}, {96, 40}))->Style.Fill = palette::TextMuted;
    LeftLabel(*content, "NameCaption", "Player", OnPanel(28), Place::TopLeft({182, 0}, {420, 40}))->Style.Fill =
        palette::TextMuted;
    Label(*content, "LevelCaption", scoreCaption, OnPanel(28), Place::TopLeft({610, 0}, {130, 40}))->Style.Fill =
        palette::TextMuted;
    Handle<Object> rows = Element(*content, "Rows", Place::TopLeft({0, 42}, {760, 680}));
    Handle<VerticalLayout> layout = rows->AddComponent<VerticalLayout>();
    // Ten rows of 64 with nine gaps of 4 take 676 pixels, which fits the 680 of the rows' box; a
    // taller row or one more would not.
    layout->Spacing = 4;
    for (int i = 0; i < game::LeaderboardPopup::RowsPerPage; ++i) {
        parts.RankItems[static_cast<std::size_t>(i)] = BuildRankRow(*rows, i);
    }
    // Captions and rows sit under this one object, so a single switch hides the whole table while
    // the name and rank above it stay.
    parts.Content = content;

    // A child of the panel, not of the content, so it can be shown while the table is hidden.
    Handle<Object> loading = Element(panel, "Loading", Place::TopCentre(480, {400, 200}));
    Picture(*loading, "Icon", "icons/rank.svg", Place::TopCentre(0, {110, 110}));
    Label(*loading, "Label", "Loading...", OnPanel(40), Place::TopCentre(120, {400, 60}))->Style.Fill =
        palette::TextMuted;
    parts.Loading = loading;

    // Makes a click callback from a method of the popup. The handle is copied into the callback,
    // which outlives this function, and tested at the click, so a click after the popup has gone
    // does nothing.
    const auto call = [popup](void (game::LeaderboardPopup::*step)()) {
        return [popup, step] {
            if (popup) {
                ((*popup).*step)();
            }
        };
    };
    parts.PreviousButton = Button(panel, "PreviousButton", "ui/button_green.svg", "\xE2\x97\x80 Prev",
                                  Place{{0, 1}, {0, 1}, {70, -20}, {260, 90}},
                                  call(&game::LeaderboardPopup::OnClickPreviousButton))
                               ->GetObject()
                               .Self();
    parts.NextButton = Button(panel, "NextButton", "ui/button_green.svg", "Next \xE2\x96\xB6",
                              Place{{1, 1}, {1, 1}, {-70, -20}, {260, 90}}, call(&game::LeaderboardPopup::OnClickNextButton))
                           ->GetObject()
                           .Self();
    // Both buttons start hidden, as no page is known yet; the popup reaches them through the
    // parts.
    parts.PreviousButton->SetActive(false);
    parts.NextButton->SetActive(false);
}

} // namespace brimvale::app::ui
