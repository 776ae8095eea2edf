#pragma once

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "game/shell/sound/SettingType.h"

namespace brimvale::game {

// One switch of the settings popup: shows its stored state with one of two looks and flips it.
class SettingItem final : public engine::Component {
public:
    SettingItem(game::SettingType type, engine::Handle<engine::Object> on, engine::Handle<engine::Object> off)
        : SettingType(type), On(std::move(on)), Off(std::move(off))
    {
    }

    game::SettingType SettingType;
    engine::Handle<engine::Object> On;
    engine::Handle<engine::Object> Off;

    void Toggle();
    bool IsOn() const;

protected:
    void Start() override { ShowState(); }

private:
    void ShowState();
};

} // namespace brimvale::game
