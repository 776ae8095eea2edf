/*
 * Fills the country drop-down and keeps its rows in step with the choice. A clicked row comes back
 * through ChangeCurrent, which stores the pointer, has CheckCurrent redraw the choice's own row
 * and the ticks, then flips the panel.
 */
#include "engine/core/Object.h"
#include "game/online/login/CountryInput.h"

#include "game/shell/ConfigController.h"
#include "game/shell/Services.h"

namespace brimvale::game {

void CountryInput::Init()
{
    // Kept as a reference, because the choice and the rows hold pointers into this list; it must
    // stay in place and unchanged while they use it.
    const CountryConfig& countries = ConfigController::Country();
    CountryDataCurrent = countries.GetDataByCode(Services().Device().RegionCode());
    const engine::Handle<CountryInput> self = engine::HandleTo(this);
    if (engine::Object* content = Content.Get(); content != nullptr && Item) {
        for (const CountryData& country : countries.CountryDatas) {
            engine::Handle<CountryItem> row = Item(*content);
            if (CountryItem* item = row.Get()) {
                item->Init(&country, self);
                Items.push_back(row);
            }
        }
    }
    // Ticks can only be set once the rows exist, hence last.
    CheckCurrent();
}

void CountryInput::OnEnable()
{
    if (engine::Object* modal = Modal.Get()) {
        modal->SetActive(false);
    }
}

void CountryInput::Toggle()
{
    if (engine::Object* modal = Modal.Get()) {
        modal->SetActive(!modal->ActiveSelf());
    }
}

void CountryInput::CheckCurrent()
{
    if (CountryItem* current = ItemCurrent.Get()) {
        current->Init(CountryDataCurrent, engine::HandleTo(this));
    }
    for (const engine::Handle<CountryItem>& row : Items) {
        if (CountryItem* item = row.Get()) {
            item->CheckCurrent(CountryDataCurrent);
        }
    }
}

void CountryInput::ChangeCurrent(const CountryData* dataCurrent)
{
    CountryDataCurrent = dataCurrent;
    CheckCurrent();
    Toggle();
}

} // namespace brimvale::game
