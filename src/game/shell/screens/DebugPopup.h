#pragma once

#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"
#include "game/shell/popups/Popup.h"

namespace brimvale::game {

// The tester's popup: sets the level (as the player counts it, from 1), the coins and the
// seasonal currency. An empty field leaves its value alone; a field that is not a whole number
// leaves it alone too and says so beside the field, and the popup stays open.
class DebugPopup final : public Popup {
public:
    struct Field {
        engine::Handle<engine::InputField> Input;
        engine::Handle<engine::Text> Warning;
    };

    DebugPopup(Field level, Field coin, Field pumpkin)
        : LevelInput(std::move(level)), CoinInput(std::move(coin)), PumpkinInput(std::move(pumpkin))
    {
    }

    Field LevelInput;
    Field CoinInput;
    Field PumpkinInput;

    void OnClickOKButton();

    static constexpr const char* NotANumber = "Not a whole number";

protected:
    void BeforeShow() override;
};

} // namespace brimvale::game
