/*
 * Parses three text fields and applies them only if none is wrong. Read, or ReadLevel for the
 * level, sorts each text into a Reading, and Warn turns that into the message beside the field and
 * tells whether it blocks OK. OnClickOKButton reads and warns for all three fields before it
 * writes any value.
 */
#include "game/shell/screens/DebugPopup.h"

#include <charconv>
#include <optional>

#include "game/shell/Services.h"
#include "game/shell/data/Data.h"

namespace brimvale::game {

namespace {

// The last two block OK; Empty does not, but its value is left unapplied.
enum class Reading { Empty, Number, NotANumber, BelowOne };

// Whole numbers only, within 32 bits, with an optional minus sign and nothing around them.
Reading Read(const DebugPopup::Field& field, std::int32_t& value)
{
    if (!field.Input) {
        return Reading::Empty;
    }
    const std::string& text = field.Input->Value;
    if (text.empty()) {
        return Reading::Empty;
    }
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // from_chars stops at the first character it cannot use, so the end check rejects "12a"; a
    // number too large for 32 bits, such as 3000000000, sets the error instead.
    return error == std::errc() && end == text.data() + text.size() ? Reading::Number : Reading::NotANumber;
}

// The level is typed as the player counts it; level 0 would store index -1.
Reading ReadLevel(const DebugPopup::Field& field, std::int32_t& value)
{
    const Reading reading = Read(field, value);
    return reading == Reading::Number && value < 1 ? Reading::BelowOne : reading;
}

bool Warn(const DebugPopup::Field& field, Reading reading)
{
    if (field.Warning) {
        field.Warning->Content = reading == Reading::NotANumber ? DebugPopup::NotANumber
                                 : reading == Reading::BelowOne ? DebugPopup::LevelBelowOne
                                                                : "";
    }
    return reading == Reading::NotANumber || reading == Reading::BelowOne;
}

} // namespace

void DebugPopup::BeforeShow()
{
    // Reading::Empty maps to an empty message, so this clears old warnings and leaves the typed
    // input as it is.
    for (const Field* field : {&LevelInput, &CoinInput, &PumpkinInput}) {
        Warn(*field, Reading::Empty);
    }
}

void DebugPopup::OnClickOKButton()
{
    std::int32_t level = 0;
    std::int32_t coins = 0;
    std::int32_t pumpkins = 0;
    const Reading levelReading = ReadLevel(LevelInput, level);
    const Reading coinReading = Read(CoinInput, coins);
    const Reading pumpkinReading = Read(PumpkinInput, pumpkins);
    // Warn runs for every field before the results are combined: called inside the || test, the
    // first wrong field would keep the later ones from updating their messages.
    const bool levelWrong = Warn(LevelInput, levelReading);
    const bool coinWrong = Warn(CoinInput, coinReading);
    const bool pumpkinWrong = Warn(PumpkinInput, pumpkinReading);
    if (levelWrong || coinWrong || pumpkinWrong) {
        // Applying the good fields now would apply them again once the tester fixes the rest.
        return;
    }

    // The value is used only for Number; after Empty it is still the initial 0, which must not
    // overwrite what is stored. Level 1 stores index 0.
    if (levelReading == Reading::Number) {
        Data::SetIndexLevelCurrent(level - 1);
    }
    if (coinReading == Reading::Number) {
        Data::SetCoinTotal(coins);
    }
    // The currency is set through a hook, which may be unset; a valid number is then ignored.
    if (pumpkinReading == Reading::Number && Services().Hooks.SetEventCurrencyTotal) {
        Services().Hooks.SetEventCurrencyTotal(pumpkins);
    }
    Hide();
}

} // namespace brimvale::game
