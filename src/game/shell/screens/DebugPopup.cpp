#include "game/shell/screens/DebugPopup.h"

#include <charconv>
#include <optional>

#include "game/shell/Services.h"
#include "game/shell/data/Data.h"

namespace brimvale::game {

namespace {

enum class Reading { Empty, Number, Invalid };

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
    return error == std::errc() && end == text.data() + text.size() ? Reading::Number : Reading::Invalid;
}

void Warn(const DebugPopup::Field& field, bool invalid)
{
    if (field.Warning) {
        field.Warning->Content = invalid ? DebugPopup::NotANumber : "";
    }
}

} // namespace

void DebugPopup::BeforeShow()
{
    for (const Field* field : {&LevelInput, &CoinInput, &PumpkinInput}) {
        Warn(*field, false);
    }
}

void DebugPopup::OnClickOKButton()
{
    std::int32_t level = 0;
    std::int32_t coins = 0;
    std::int32_t pumpkins = 0;
    const Reading levelReading = Read(LevelInput, level);
    const Reading coinReading = Read(CoinInput, coins);
    const Reading pumpkinReading = Read(PumpkinInput, pumpkins);
    Warn(LevelInput, levelReading == Reading::Invalid);
    Warn(CoinInput, coinReading == Reading::Invalid);
    Warn(PumpkinInput, pumpkinReading == Reading::Invalid);

    if (levelReading == Reading::Number) {
        Data::SetIndexLevelCurrent(level - 1);
    }
    if (coinReading == Reading::Number) {
        Data::SetCoinTotal(coins);
    }
    if (pumpkinReading == Reading::Number && Services().Hooks.SetEventCurrencyTotal) {
        Services().Hooks.SetEventCurrencyTotal(pumpkins);
    }
    const bool anyInvalid = levelReading == Reading::Invalid || coinReading == Reading::Invalid ||
                            pumpkinReading == Reading::Invalid;
    if (!anyInvalid) {
        Hide();
    }
}

} // namespace brimvale::game
