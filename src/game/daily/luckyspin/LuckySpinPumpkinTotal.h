#pragma once

#include "engine/core/Component.h"
#include "engine/ui/Text.h"

namespace brimvale::game {

// The wheel's count of the seasonal currency: the count the player sees, rising with each icon of
// a prize that lands on it. Tapping it opens the event screen.
class LuckySpinPumpkinTotal final : public engine::Component {
public:
    explicit LuckySpinPumpkinTotal(engine::Handle<engine::Text> text) : Text(std::move(text)) {}

    engine::Handle<engine::Text> Text;

    void Refresh();
    void OnClick();

protected:
    void Awake() override;
};

} // namespace brimvale::game
