#pragma once

#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"
#include "game/shell/popups/Popup.h"

namespace brimvale::game {

// The tester's popup: sets the level (as the player counts it, from 1), the coins and the
// seasonal currency. An empty field leaves its value alone. A field that is not a whole number,
// or a level below 1, says so beside the field; then nothing is applied and the popup stays
// open, so the corrected fields are applied once, together, when OK is pressed again.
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
    static constexpr const char* LevelBelowOne = "Levels start at 1";

protected:
    void BeforeShow() override;
};

} // namespace brimvale::game
