/*
 * Reads and flips the stored switch that SettingType picks, and shows it by activating one of two
 * objects. Toggle must store the new state before it calls ShowState, which reads it back through
 * IsOn.
 */
#include "game/shell/sound/SettingItem.h"

#include "game/shell/data/Data.h"
#include "game/shell/sound/SoundController.h"

namespace brimvale::game {

bool SettingItem::IsOn() const
{
    switch (SettingType) {
    case SettingType::Sound:
        return Data::SoundState();
    case SettingType::Music:
        return Data::MusicState();
    case SettingType::Vibration:
        return Data::VibrateState();
    }
    return false;
}

void SettingItem::Toggle()
{
    switch (SettingType) {
    case SettingType::Sound:
        Data::SetSoundState(!Data::SoundState());
        break;
    case SettingType::Music: {
        const bool on = !Data::MusicState();
        Data::SetMusicState(on);
        // Music may be sounding right now, so storing the switch is not enough. It is stored first
        // because PlayBackground reads it and would play nothing while it is off.
        if (auto* sound = SoundController::Instance()) {
            if (on) {
                sound->PlayBackground(SoundType::BackgroundHome);
            } else {
                sound->PauseBackground();
            }
        }
        break;
    }
    case SettingType::Vibration:
        Data::SetVibrateState(!Data::VibrateState());
        break;
    }
    ShowState();
}

void SettingItem::ShowState()
{
    const bool on = IsOn();
    if (On) {
        On->SetActive(on);
    }
    if (Off) {
        Off->SetActive(!on);
    }
}

} // namespace brimvale::game
