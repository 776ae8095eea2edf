#include "scenes/Badge.h"

namespace brimvale::app::ui {

using namespace engine;

Handle<game::ButtonNoti> Badge(Object& button, game::NotiType type, float side)
{
    // Its centre a little inside the corner, so on a round button it sits on the rim.
    Handle<Object> dot = Element(button, "Noti", Place{{1, 0}, {0.5f, 0.5f}, {-side * 0.45f, side * 0.45f}, {side, side}});
    dot->AddComponent<Image>("ui/badge_dot.svg")->RaycastTarget = false;
    dot->SetActive(false);
    return button.AddComponent<game::ButtonNoti>(type, dot);
}

} // namespace brimvale::app::ui
