/*
 * Builds the settings, coming soon and test popups, and assembles the template lists of the shell
 * and of the game's progression. A builder makes a frame, fills its panel, adds the popup
 * component to the root and then wires the buttons that call it, since their callbacks capture its
 * handle. The progression list takes its builders from elsewhere, binds the shared skeleton cache
 * to the two that need it, and appends the castle and library templates.
 */
#include "scenes/PopupTemplates.h"

#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/InputField.h"
#include "game/progression/coins/ShopPopup.h"
#include "game/progression/win/CongratPopup.h"
#include "game/progression/win/GiftPopup.h"
#include "game/progression/win/LosePopup.h"
#include "game/progression/win/WinPopup.h"
#include "game/shell/popups/CommingSoonPopup.h"
#include "game/shell/screens/DebugPopup.h"
#include "game/shell/sound/SettingItem.h"
#include "game/shell/sound/SettingPopup.h"
#include "scenes/UiKit.h"

namespace brimvale::app {

using namespace engine;
using ui::Place;

namespace {

// Lays out one switch per table entry, with the version text at the bottom. A new setting needs
// just a new entry, as long as the panel has 150 more units of height for it.
Handle<game::Popup> BuildSettingPopup(Object& parent)
{
    ui::PopupFrame frame = ui::MakePopupFrame(parent, "SettingPopup", "Settings", true);
    Object& panel = *frame.panel;
    struct Row {
        const char* name;
        const char* icon;
        const char* label;
        game::SettingType type;
    };
    const Row rows[] = {{"SoundSwitch", "icons/sound.svg", "Sound", game::SettingType::Sound},
                        {"MusicSwitch", "icons/music.svg", "Music", game::SettingType::Music},
                        {"VibrationSwitch", "icons/vibration.svg", "Vibration", game::SettingType::Vibration}};
    // Rows start at 150, 300 and 450; each is 130 high, which leaves a gap of 20 between them.
    float top = 150;
    for (const Row& row : rows) {
        Handle<Object> line = ui::Element(panel, std::string(row.name) + "Row", Place::TopCentre(top, {760, 130}));
        ui::Picture(*line, "Icon", row.icon, Place::TopLeft({20, 15}, {100, 100}));
        ui::Label(*line, "Name", row.label, ui::OnPanel(48), Place::TopLeft({150, 15}, {330, 100}))->Style.Align =
            Alignment::MiddleLeft;
        Handle<Object> toggle = ui::Element(*line, row.name, Place::TopLeft({520, 10}, {220, 110}));
        // On and Off both fill the whole switch, one over the other, and SettingItem receives the
        // two objects so that it can tell them apart.
        Handle<Object> on = ui::Stretched(*toggle, "On");
        on->AddComponent<Image>("ui/switch_on.svg");
        Handle<Object> off = ui::Stretched(*toggle, "Off");
        off->AddComponent<Image>("ui/switch_off.svg");
        Handle<game::SettingItem> item = toggle->AddComponent<game::SettingItem>(row.type, on, off);
        // The button shares the object with the SettingItem, so a tap anywhere on the switch
        // reaches Toggle, whichever picture is showing.
        Handle<game::ButtonCustom> button = toggle->AddComponent<game::ButtonCustom>();
        button->onClick = [item] {
            if (item) {
                item->Toggle();
            }
        };
        top += 150;
    }
    // Anchored to the panel's bottom edge, so it does not move when rows are added above. It is
    // created empty and handed to SettingPopup.
    Handle<Text> version =
        ui::Label(panel, "VersionText", "", ui::OnPanel(32), Place{{0.5f, 1}, {0.5f, 1}, {0, -60}, {700, 50}});
    version->Style.Fill = ui::palette::TextMuted;
    Handle<game::SettingPopup> popup = frame.root->AddComponent<game::SettingPopup>(version);
    ui::CloseButton(panel, popup);
    return popup;
}

// Stacks a caption and, 55 below it, a number box with a warning to its right. One field takes 165
// units from its top (55 + 110), so callers stepping by 210 leave 45 between fields.
game::DebugPopup::Field DebugField(Object& panel, const char* name, const char* caption, float top)
{
    ui::Label(panel, std::string(name) + "Caption", caption, ui::OnPanel(40), Place::TopLeft({90, top}, {720, 50}))
        ->Style.Align = Alignment::MiddleLeft;
    Handle<Object> box = ui::Element(panel, name, Place::TopLeft({90, top + 55}, {600, 110}));
    box->AddComponent<Image>("ui/input_field.svg");
    Handle<InputField> input = box->AddComponent<InputField>();
    input->Content = ContentType::Integer;
    // Nine characters keep the largest entry at 999999999, which still fits a signed 32-bit
    // integer.
    input->MaxLength = 9;
    input->Placeholder = "unchanged";
    input->Style.Size = 44;
    // The box ends at 690, so the warning starts 10 past it and has just 180 to fit in; hence the
    // small type and the wrapping.
    Handle<Text> warning =
        ui::Label(panel, std::string(name) + "Warning", "", ui::OnPanel(28), Place::TopLeft({700, top + 55}, {180, 110}));
    warning->Style.Fill = ui::palette::Warning;
    warning->Style.Wrap = true;
    return {input, warning};
}

Handle<game::Popup> BuildDebugPopup(Object& parent)
{
    ui::PopupFrame frame = ui::MakePopupFrame(parent, "DebugPopup", "Test", false);
    Object& panel = *frame.panel;
    // The fields come before the popup because its constructor takes them, in this order: level,
    // coins, pumpkins. They share one type, so the compiler would not notice a swap.
    auto level = DebugField(panel, "LevelInput", "Level (as the player counts)", 170);
    auto coin = DebugField(panel, "CoinInput", "Coins", 380);
    auto pumpkin = DebugField(panel, "PumpkinInput", "Pumpkins", 590);
    Handle<game::DebugPopup> popup = frame.root->AddComponent<game::DebugPopup>(level, coin, pumpkin);
    ui::Button(panel, "OkButton", "ui/button_green.svg", "OK", Place{{0.5f, 1}, {0.5f, 1}, {0, -70}, {600, 170}},
               [popup] {
                   if (popup) {
                       popup->OnClickOKButton();
                   }
               });
    ui::CloseButton(panel, popup);
    return popup;
}

Handle<game::Popup> BuildCommingSoonPopup(Object& parent)
{
    ui::PopupFrame frame = ui::MakePopupFrame(parent, "CommingSoonPopup", "Coming soon", true);
    Object& panel = *frame.panel;
    Handle<Text> notice = ui::Label(panel, "Notice", "This part of the kingdom is still being built.\nCome back soon!",
                                    ui::OnPanel(44), Place::TopCentre(190, {760, 300}));
    // Wrapping is on besides the line break written in the text, so a sentence wider than 760
    // still stays inside its label.
    notice->Style.Wrap = true;
    Handle<game::CommingSoonPopup> popup = frame.root->AddComponent<game::CommingSoonPopup>();
    // OK does no more than hide the popup; the method is called straight from here, with the
    // handle tested first.
    ui::Button(panel, "OkButton", "ui/button_green.svg", "OK", Place{{0.5f, 1}, {0.5f, 1}, {0, -70}, {600, 170}},
               [popup] {
                   if (popup) {
                       popup->Hide();
                   }
               });
    ui::CloseButton(panel, popup);
    return popup;
}

} // namespace

std::vector<game::PopupTemplate> ShellPopupTemplates()
{
    return {
        game::PopupTemplate::Of<game::SettingPopup>("SettingPopup", BuildSettingPopup),
        game::PopupTemplate::Of<game::CommingSoonPopup>("CommingSoonPopup", BuildCommingSoonPopup),
        game::PopupTemplate::Of<game::DebugPopup>("DebugPopup", BuildDebugPopup),
    };
}

// The cache must not be null: the gift and congratulation builders dereference it when they run.
// Their lambdas hold copies of the shared pointer, which keeps the cache alive for as long as the
// templates exist.
std::vector<game::PopupTemplate> ProgressionPopupTemplates(std::shared_ptr<engine::SkeletonDataCache> skeletons)
{
    std::vector<game::PopupTemplate> templates{
        game::PopupTemplate::Of<game::WinPopup>("WinPopup", BuildWinPopup),
        game::PopupTemplate::Of<game::LosePopup>("LosePopup", BuildLosePopup),
        game::PopupTemplate::Of<game::GiftPopup>(
            "GiftPopup", [skeletons](Object& parent) { return BuildGiftPopup(parent, *skeletons); }),
        game::PopupTemplate::Of<game::CongratPopup>(
            "CongratPopup", [skeletons](Object& parent) { return BuildCongratPopup(parent, *skeletons); }),
        game::PopupTemplate::Of<game::ShopPopup>("ShopPopup", BuildShopPopup),
    };
    // The loop keeps the returned vector alive until it ends, so its elements can be moved out
    // instead of copied.
    for (game::PopupTemplate& castle : CastlePopupTemplates()) {
        templates.push_back(std::move(castle));
    }
    // The last use of skeletons, which is empty after this move. A template that needs the cache
    // has to be added above, or the move has to go to the new last user.
    for (game::PopupTemplate& library : LibraryPopupTemplates(std::move(skeletons))) {
        templates.push_back(std::move(library));
    }
    return templates;
}

} // namespace brimvale::app
