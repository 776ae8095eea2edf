#pragma once

#include "engine/core/Component.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/shell/config/CountryConfig.h"

namespace brimvale::game {

class CountryInput;

// One country of the picker: its flag, its name and a tick while it is the choice.
class CountryItem final : public engine::Component {
public:
    CountryItem(engine::Handle<engine::Image> flag, engine::Handle<engine::Text> name, engine::Handle<engine::Object> tick)
        : Flag(std::move(flag)), Name(std::move(name)), TickIcon(std::move(tick))
    {
    }

    const CountryData* Data = nullptr;
    engine::Handle<engine::Image> Flag;
    engine::Handle<engine::Text> Name;
    engine::Handle<CountryInput> Input;
    engine::Handle<engine::Object> TickIcon;

    void Init(const CountryData* data, engine::Handle<CountryInput> input);
    void CheckCurrent(const CountryData* current);
    void OnClick();
};

} // namespace brimvale::game
