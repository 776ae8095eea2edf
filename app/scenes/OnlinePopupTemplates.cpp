/*
 * Builds the object trees of the login and leaderboard popups, and lists them with the update
 * prompt as templates that pair a popup's name with its builder. In both builders here the popup
 * component goes onto the frame's root first with empty parts, so that button callbacks can hold a
 * handle to it; the widgets are gathered in a Parts struct and handed over with SetParts
 * afterwards. The login popup also carries a country picker, whose current choice and drop-down
 * entries come from the same row builder.
 */
#include "engine/ui/InputField.h"
#include "game/online/remote/UpdatePopup.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/ScrollList.h"
#include "game/online/login/LoginPopup.h"
#include "game/online/rank/RankPopup.h"
#include "scenes/LeaderboardBoard.h"
#include "scenes/PopupTemplates.h"
#include "scenes/UiKit.h"

namespace brimvale::app {

using namespace engine;
using ui::Place;

namespace {

namespace colours {
inline constexpr Color Well = Color::Hex(0xF3DDB2);
inline constexpr Color Row = Color::Hex(0xFFF9EA);
// The alpha of 0.55 lets the OK button show through, faded, when this colour is laid over it.
inline constexpr Color Cover = Color::Hex(0xFFF9EA, 0.55f);
} // namespace colours

Handle<Image> Flat(Object& parent, const std::string& name, Color colour, float radius, const Place& place)
{
    Handle<Object> object = ui::Element(parent, name, place);
    return object->AddComponent<Image>(colour, radius);
}

// The style is taken by value, so forcing the alignment here leaves the caller's style as it was.
Handle<Text> LeftLabel(Object& parent, const std::string& name, const std::string& text, TextStyle style,
                       const Place& place)
{
    style.Align = Alignment::MiddleLeft;
    return ui::Label(parent, name, text, style, place);
}

// A country row: flag, name, and the tick of the current choice. `size` is the row's own.
Handle<game::CountryItem> BuildCountryRow(Object& parent, const std::string& name, Vec2 size, bool tick)
{
    Handle<Object> row = ui::Element(parent, name, Place::TopLeft({0, 0}, size));
    row->AddComponent<Image>(colours::Row, 16);
    // Flag and tick are centred on the row by subtracting half their own height: in a 96 high row
    // the middle is 48, so the 54 high flag runs from 21 to 75.
    const float middle = size.y / 2;
    Handle<Object> flagBox = ui::Element(*row, "Flag", Place::TopLeft({22, middle - 27}, {78, 54}));
    Handle<Image> flag = flagBox->AddComponent<Image>();
    flag->PreserveAspect = true;
    flag->RaycastTarget = false;
    // The name starts at 124 and gives up 230 of the width to stay clear of the tick: in a 688
    // wide row it ends at 582 and the tick begins at 598.
    Handle<Text> label = LeftLabel(*row, "Name", "", ui::OnPanel(40), Place::TopLeft({124, 0}, {size.x - 230, size.y}));
    // Stays an empty handle when no tick is asked for, and CountryItem is given it that way.
    Handle<Object> tickIcon;
    if (tick) {
        tickIcon = ui::Element(*row, "TickIcon", Place::TopLeft({size.x - 90, middle - 30}, {60, 60}));
        tickIcon->AddComponent<Image>("icons/tick.svg")->RaycastTarget = false;
    }
    return row->AddComponent<game::CountryItem>(flag, label, tickIcon);
}

// The picker: the current choice on a row of its own (a tap opens the list below it) and the
// drop-down list of every country, scrolled by dragging.
Handle<game::CountryInput> BuildCountryInput(Object& panel)
{
    const Vec2 rowSize{720, 120};
    Handle<Object> input = ui::Element(panel, "CountryInput", Place::TopLeft({90, 425}, rowSize));
    Handle<game::CountryItem> current = BuildCountryRow(*input, "ItemCurrent", rowSize, false);
    Object& currentRow = current->GetObject();
    // BuildCountryRow has already put an Image on the row object itself, so that one gets the
    // input field's picture and no second Image is added.
    currentRow.GetComponent<Image>()->Sprite = "ui/input_field.svg";
    ui::Label(currentRow, "Arrow", "\xE2\x96\xBC", ui::OnPanel(40), Place::TopLeft({rowSize.x - 100, 0}, {80, rowSize.y}))
        ->Style.Fill = ui::palette::TextMuted;

    // Tall enough for four and a half rows, so the list shows it goes on, and inside the panel.
    const float modalHeight = 480;
    Handle<Object> modal = ui::Element(*input, "Modal", Place::TopLeft({0, rowSize.y + 8}, {rowSize.x, modalHeight}));
    modal->AddComponent<Image>(ui::palette::Ink, 22);
    Flat(*modal, "Well", colours::Well, 18, Place::TopLeft({6, 6}, {rowSize.x - 12, modalHeight - 12}));
    Handle<Object> list = ui::Element(*modal, "List", Place::TopLeft({16, 16}, {rowSize.x - 32, modalHeight - 32}));
    Handle<ScrollList> scroll = list->AddComponent<ScrollList>();
    // Starts with a height of 0 and leaves it to FitContent below to give it the height of its
    // rows.
    Handle<Object> content = ui::Element(*list, "Content", Place::TopLeft({0, 0}, {rowSize.x - 32, 0}));
    Handle<VerticalLayout> layout = content->AddComponent<VerticalLayout>();
    layout->Spacing = 8;
    layout->FitContent = true;
    scroll->SetContent(*content);

    // Shared because the builder lambda can be copied: the copies go on counting together, naming
    // rows CountryItem0, CountryItem1 and so on, where an int held by value would be counted
    // separately in each copy.
    auto counter = std::make_shared<int>(0);
    game::CountryInput::ItemBuilder item = [counter](Object& rows) {
        // The 688 is the content's width, rowSize.x - 32, written out as a number; a change to
        // rowSize or to the list's margins has to be repeated here.
        Handle<game::CountryItem> row =
            BuildCountryRow(rows, "CountryItem" + std::to_string((*counter)++), {688, 96}, true);
        Handle<game::ButtonCustom> button = row->GetObject().AddComponent<game::ButtonCustom>();
        button->onClick = [row] {
            if (row) {
                row->OnClick();
            }
        };
        return row;
    };
    Handle<game::CountryInput> picker = input->AddComponent<game::CountryInput>(content, item, modal, current);
    // Added after the picker because its click needs the picker's handle. It sits on the current
    // row's object, so the list below keeps its own buttons.
    Handle<game::ButtonCustom> toggle = currentRow.AddComponent<game::ButtonCustom>();
    toggle->onClick = [picker] {
        if (picker) {
            picker->Toggle();
        }
    };
    return picker;
}

Handle<game::Popup> BuildLoginPopup(Object& parent)
{
    ui::PopupFrame frame = ui::MakePopupFrame(parent, "LoginPopup", "Join the ranks", false);
    Object& panel = *frame.panel;

    LeftLabel(panel, "NameCaption", "Your name", ui::OnPanel(40), Place::TopLeft({90, 150}, {720, 50}));
    Handle<Object> nameBox = ui::Element(panel, "NameInput", Place::TopLeft({90, 205}, {720, 120}));
    nameBox->AddComponent<Image>("ui/input_field.svg");
    Handle<InputField> name = nameBox->AddComponent<InputField>();
    name->Placeholder = "Type your name";
    name->MaxLength = 20;
    name->Style.Size = 46;
    name->Style.Fill = ui::palette::TextDark;
    LeftLabel(panel, "CountryCaption", "Your country", ui::OnPanel(40), Place::TopLeft({90, 370}, {720, 50}));

    // Warning and connecting text share one spot, 590 from the top, so showing both at once would
    // print one over the other.
    Handle<Text> warning = ui::Label(panel, "WarningText", "", ui::OnPanel(40), Place::TopCentre(590, {760, 110}));
    warning->Style.Fill = ui::palette::Warning;
    warning->Style.Wrap = true;
    Handle<Text> connecting =
        ui::Label(panel, "ConnectingText", "Connecting...", ui::OnPanel(40), Place::TopCentre(590, {760, 110}));
    connecting->Style.Fill = ui::palette::TextMuted;
    Handle<Text> notice =
        ui::Label(panel, "Notice", "Your name and flag appear on the world and country leaderboards.",
                  ui::OnPanel(34), Place::TopCentre(720, {720, 130}));
    notice->Style.Fill = ui::palette::TextMuted;
    notice->Style.Wrap = true;

    // The popup is made before its buttons so that they can call it; its parts are filled in as
    // they are built, and handed over at the end.
    auto parts = std::make_shared<game::LoginPopup::Parts>();
    parts->NameInput = name;
    parts->WarningText = warning;
    parts->ConnectingText = connecting->GetObject().Self();
    Handle<game::LoginPopup> popup = frame.root->AddComponent<game::LoginPopup>(game::LoginPopup::Parts{});
    // Anchored to the panel's bottom centre, with the button's lower edge 70 above it. The cover
    // reuses this place, so the two stay aligned if it changes.
    const Place okPlace{{0.5f, 1}, {0.5f, 1}, {0, -70}, {600, 170}};
    ui::Button(panel, "OkButton", "ui/button_green.svg", "OK", okPlace, [popup] {
        if (popup) {
            popup->OnClickOkButton();
        }
    });
    // Over the OK button while connecting, so a second sequence cannot start.
    Handle<Object> cover = ui::Element(panel, "DisableButton", okPlace);
    // RaycastTarget is not switched off here as it is for the flag and the tick: this image has to
    // take the taps meant for the button under it.
    cover->AddComponent<Image>(colours::Cover, 40);
    parts->DisableButton = cover;
    ui::CloseButton(panel, popup);
    // Last, so its drop-down list draws over everything below it.
    parts->CountryInput = BuildCountryInput(panel);
    // The set is complete only now; a new part has to be assigned before this call.
    popup->SetParts(*parts);
    return popup;
}

Handle<game::Popup> BuildRankPopup(Object& parent)
{
    ui::PopupFrame frame = ui::MakePopupFrame(parent, "RankPopup", "Leaderboard", false);
    Object& panel = *frame.panel;
    Handle<game::RankPopup> popup = frame.root->AddComponent<game::RankPopup>(game::RankPopup::Parts{});
    game::RankPopup::Parts parts;
    ui::BuildLeaderboardBoard(panel, "Level", popup, parts);
    // Turns a RankPopup method into a click handler. The returned lambda keeps its own copy of the
    // handle and the method pointer, so it still works after this function has returned, and does
    // nothing if the handle is empty.
    const auto call = [popup](void (game::RankPopup::*step)()) {
        return [popup, step] {
            if (popup) {
                ((*popup).*step)();
            }
        };
    };
    // Both tab buttons take this one place, so just one of them should be active at a time. World
    // is switched off below, which leaves Country as the one to tap first.
    const Place tab = Place::TopRight({60, 150}, {290, 100});
    parts.WorldTabButton = ui::Button(panel, "WorldTabButton", "ui/button_blue.svg", "World", tab,
                                      call(&game::RankPopup::OnClickWorldTab))
                               ->GetObject()
                               .Self();
    parts.CountryTabButton = ui::Button(panel, "CountryTabButton", "ui/button_blue.svg", "Country", tab,
                                        call(&game::RankPopup::OnClickCountryTab))
                                 ->GetObject()
                                 .Self();
    parts.WorldTabButton->SetActive(false);
    // The move gives the handles away, so anything that reads or fills parts, such as hiding the
    // World button, belongs above this line.
    popup->SetParts(std::move(parts));
    ui::CloseButton(panel, popup);
    return popup;
}

} // namespace

std::vector<game::PopupTemplate> OnlinePopupTemplates()
{
    // The builders are passed as functions and not called, so making this list creates no popup
    // objects.
    return {
        game::PopupTemplate::Of<game::UpdatePopup>("UpdatePopup", BuildUpdatePopup),
        game::PopupTemplate::Of<game::LoginPopup>("LoginPopup", BuildLoginPopup),
        game::PopupTemplate::Of<game::RankPopup>("RankPopup", BuildRankPopup),
    };
}

} // namespace brimvale::app
