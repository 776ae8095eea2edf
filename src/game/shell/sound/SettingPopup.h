#pragma once

#include "engine/ui/Text.h"
#include "game/shell/popups/Popup.h"

namespace brimvale::game {

// The settings: three switches and the app's version.
class SettingPopup final : public Popup {
public:
    explicit SettingPopup(engine::Handle<engine::Text> versionText) : VersionText(std::move(versionText)) {}

    engine::Handle<engine::Text> VersionText;

protected:
    void BeforeShow() override;
};

} // namespace brimvale::game
