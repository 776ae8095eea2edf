#pragma once

#include "engine/core/Object.h"
#include "engine/ui/Text.h"
#include "game/shell/popups/Popup.h"

namespace brimvale::game {

// The prompt that a newer version is out. Its box stops the prompt for good (every later
// version too); its update button opens the app's store page (the setting "store.page") and
// leaves the prompt open.
class UpdatePopup final : public Popup {
public:
    UpdatePopup(engine::Handle<engine::Object> tickIcon, engine::Handle<engine::Text> description)
        : TickIcon(std::move(tickIcon)), Description(std::move(description))
    {
    }

    engine::Handle<engine::Object> TickIcon;
    engine::Handle<engine::Text> Description;

    void OnClickCheckButton();
    void OnClickUpdateButton();

protected:
    void BeforeShow() override;

private:
    void RefreshTick();
};

} // namespace brimvale::game
