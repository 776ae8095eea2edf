#include "scenes/QuestToastView.h"

#include "game/shell/noti/NotiQuest.h"
#include "game/shell/noti/NotiQuestController.h"
#include "scenes/UiKit.h"

namespace brimvale::app {

using namespace engine;
using ui::Place;

namespace {

// Above the popups' layer (100), so a toast shows over the win screen too; below the saving
// notice (500) and a full-screen ad.
constexpr int QuestToastOrder = 400;
constexpr Vec2 ToastSize{560, 150};
// Under the coin counter and the level's goal banner.
constexpr float ToastTop = 420;

Handle<game::NotiQuest> BuildToast(Object& parent)
{
    // Pinned by its top centre to the left edge, so its x is the toast's middle: off screen at
    // the start, fully in at NotiQuest::ShownX.
    Handle<Object> toast = ui::Element(parent, "NotiQuest", Place{{0, 0}, {0.5f, 0}, {game::NotiQuest::GoneX, ToastTop}, ToastSize});
    toast->AddComponent<Image>(Color::Hex(0xFFF4DC), 40);
    Handle<Image> back = ui::Element(*toast, "Back", Place::Centre({0, 0}, ToastSize - Vec2{12, 12}))
                             ->AddComponent<Image>(ui::palette::Ink, 34);
    back->RaycastTarget = false;
    Handle<Image> well = ui::Element(*toast, "IconWell", Place{{0, 0.5f}, {0, 0.5f}, {20, 0}, {112, 112}})
                             ->AddComponent<Image>(Color::Hex(0xFFF8EA), 56);
    well->RaycastTarget = false;
    Handle<Image> icon = ui::Picture(*toast, "Image", "", Place{{0, 0.5f}, {0, 0.5f}, {30, 0}, {92, 92}});
    icon->PreserveAspect = true;
    icon->RaycastTarget = false;
    TextStyle titleStyle = ui::OnButton(32);
    titleStyle.Align = Alignment::MiddleLeft;
    titleStyle.Wrap = true;
    Handle<Text> title = ui::Label(*toast, "Title", "", titleStyle, Place::TopLeft({150, 14}, {390, 76}));
    title->MinSize = 22;
    TextStyle numberStyle = ui::OnButton(34);
    numberStyle.Align = Alignment::MiddleLeft;
    numberStyle.Fill = ui::palette::TextGold;
    Handle<Text> number = ui::Label(*toast, "Number", "", numberStyle, Place::TopLeft({150, 88}, {200, 48}));
    TextStyle doneStyle = ui::OnButton(30);
    doneStyle.Align = Alignment::MiddleRight;
    ui::Label(*toast, "Done", "Done!", doneStyle, Place::TopLeft({330, 88}, {200, 48}));

    Handle<game::NotiQuest> component = toast->AddComponent<game::NotiQuest>(icon, title, number);
    toast->AddComponent<game::ButtonCustom>()->onClick = [component] {
        if (component) {
            component->OnClick();
        }
    };
    return component;
}

} // namespace

void BuildQuestToast(Engine& engine, float screenAspect)
{
    Handle<Object> canvas = ui::ScreenCanvas(engine, "QuestToastCanvas", QuestToastOrder, screenAspect);
    canvas->AddComponent<game::NotiQuestController>(BuildToast);
}

} // namespace brimvale::app
