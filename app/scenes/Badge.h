#pragma once

#include "engine/core/Object.h"
#include "game/shell/noti/ButtonNoti.h"
#include "scenes/UiKit.h"

namespace brimvale::app::ui {

// The red dot at a button's top right corner, lit by the button's own feature. Put it on the
// button last, so that it draws above the button's face, icon and any state it switches.
engine::Handle<game::ButtonNoti> Badge(engine::Object& button, game::NotiType type, float side = 56);

} // namespace brimvale::app::ui
