#include "scenes/SaveNoticeView.h"

#include "engine/ui/CanvasGroup.h"
#include "game/shell/saving/SaveNotice.h"
#include "scenes/UiKit.h"

namespace brimvale::app {

using namespace engine;
using ui::Place;

namespace {

// Above the popups' layer (100), below a full-screen ad, which covers everything while it plays.
constexpr int SaveNoticeOrder = 500;

} // namespace

void BuildSaveNotice(Engine& engine, float screenAspect)
{
    Handle<Object> canvas = ui::ScreenCanvas(engine, "SaveNoticeCanvas", SaveNoticeOrder, screenAspect);
    Handle<Object> banner = ui::Element(*canvas, "Banner", Place::TopCentre(250, {940, 130}));
    Handle<CanvasGroup> fade = banner->AddComponent<CanvasGroup>();
    fade->Interactable = false;
    fade->BlocksPointer = false;
    // A light edge round a dark band: it reads over the bright sky and over dark popups alike.
    Handle<Image> edge = ui::Stretched(*banner, "Edge")->AddComponent<Image>(Color::Hex(0xFFF4DC), 65);
    edge->RaycastTarget = false;
    Handle<Image> back =
        ui::Element(*banner, "Back", Place::Centre({0, 0}, {928, 118}))->AddComponent<Image>(ui::palette::Ink, 59);
    back->RaycastTarget = false;
    Handle<Image> icon = ui::Picture(*banner, "Icon", "", Place{{0, 0.5f}, {0, 0.5f}, {30, 0}, {84, 84}});
    icon->RaycastTarget = false;
    icon->PreserveAspect = true;
    TextStyle style = ui::OnButton(40);
    style.Wrap = true;
    Handle<Text> message = ui::Label(*banner, "Message", "", style, Place{{0, 0.5f}, {0, 0.5f}, {134, 0}, {780, 110}});
    canvas->AddComponent<game::SaveNotice>(banner, fade, message, icon);
}

} // namespace brimvale::app
