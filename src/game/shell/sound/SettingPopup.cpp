/*
 * Fills the version text, if there is one, with the device's app version in BeforeShow.
 */
#include "game/shell/sound/SettingPopup.h"

#include "game/shell/Services.h"

namespace brimvale::game {

void SettingPopup::BeforeShow()
{
    if (VersionText) {
        VersionText->Content = "Version " + Services().Device().AppVersion();
    }
}

} // namespace brimvale::game
