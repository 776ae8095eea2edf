#pragma once

#include "engine/ui/Text.h"
#include "game/shell/Singleton.h"

namespace brimvale::game {

// The level screen's event counter: the count shown during the level, rewritten whenever it
// changes. Tokens jump to its icon; tapping it opens the event screen.
class HLWPumpkinTotal final : public Singleton<HLWPumpkinTotal> {
public:
    HLWPumpkinTotal(engine::Handle<engine::Text> text, engine::Handle<engine::Object> pumpkin)
        : Text(std::move(text)), Pumpkin(std::move(pumpkin))
    {
    }

    engine::Handle<engine::Text> Text;
    engine::Handle<engine::Object> Pumpkin;

    void Refresh();
    void OnClick();

protected:
    void OnSingletonAwake() override;
};

} // namespace brimvale::game
