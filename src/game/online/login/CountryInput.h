#pragma once

#include <functional>
#include <vector>

#include "engine/core/Component.h"
#include "game/online/login/CountryItem.h"

namespace brimvale::game {

// The login screen's country picker: the current choice on a row of its own, and a drop-down
// panel of every country of the list, the choice ticked. It starts on the device's region.
class CountryInput final : public engine::Component {
public:
    // Makes one row under the list's content (the row template).
    using ItemBuilder = std::function<engine::Handle<CountryItem>(engine::Object& content)>;

    CountryInput(engine::Handle<engine::Object> content, ItemBuilder item, engine::Handle<engine::Object> modal,
                 engine::Handle<CountryItem> itemCurrent)
        : Content(std::move(content)), Item(std::move(item)), Modal(std::move(modal)), ItemCurrent(std::move(itemCurrent))
    {
    }

    engine::Handle<engine::Object> Content;
    ItemBuilder Item;
    engine::Handle<engine::Object> Modal;
    engine::Handle<CountryItem> ItemCurrent;

    std::vector<engine::Handle<CountryItem>> Items;
    const CountryData* CountryDataCurrent = nullptr;

    // Fills the list; run once, when the login screen is made.
    void Init();
    void Toggle();
    void CheckCurrent();
    void ChangeCurrent(const CountryData* dataCurrent);

protected:
    void OnEnable() override;
};

} // namespace brimvale::game
