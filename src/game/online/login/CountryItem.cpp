/*
 * Draws one country row and, when clicked, hands the country it was given back to the picker.
 */
#include "game/online/login/CountryItem.h"

#include "engine/core/Object.h"
#include "game/online/login/CountryInput.h"

namespace brimvale::game {

void CountryItem::Init(const CountryData* data, engine::Handle<CountryInput> input)
{
    Data = data;
    Input = std::move(input);
    // The row keeps the flag and name it last drew, but OnClick ignores it from now on.
    if (Data == nullptr) {
        return;
    }
    if (engine::Image* flag = Flag.Get()) {
        flag->Sprite = Data->Icon;
    }
    if (engine::Text* name = Name.Get()) {
        name->Content = Data->Name;
    }
}

void CountryItem::CheckCurrent(const CountryData* current)
{
    if (engine::Object* tick = TickIcon.Get()) {
        // Codes are compared rather than addresses; without a choice the tick goes off.
        tick->SetActive(current != nullptr && Data != nullptr && current->Code == Data->Code);
    }
}

void CountryItem::OnClick()
{
    if (CountryInput* input = Input.Get(); input != nullptr && Data != nullptr) {
        input->ChangeCurrent(Data);
    }
}

} // namespace brimvale::game
