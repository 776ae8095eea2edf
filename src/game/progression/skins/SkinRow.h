#pragma once

#include <cstddef>
#include <functional>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "game/progression/skins/SkinItem.h"
#include "game/shell/config/SkinConfig.h"

namespace brimvale::game {

// One row of a skin screen's grid: up to maxItem tiles, made from the tile template.
class SkinRow final : public engine::Component {
public:
    // Makes the tile of the skin at `index` of the collection under `content`.
    using ItemTemplate = std::function<engine::Handle<SkinItem>(engine::Object& content, std::size_t index)>;

    SkinRow(engine::Handle<engine::Object> tiles, ItemTemplate tile, int tilesPerRow = 3)
        : content(std::move(tiles)), maxItem(tilesPerRow), skinItem(std::move(tile))
    {
    }

    void Init(const SkinConfig& skinConfig, std::size_t& index, engine::Handle<SkinPopup> skinPopup);
    void Reset();
    void ResetDock();
    void ResetUsedLabel();

    const std::vector<engine::Handle<SkinItem>>& Items() const { return skinItems; }

private:
    engine::Handle<engine::Object> content;
    int maxItem;
    ItemTemplate skinItem;
    std::vector<engine::Handle<SkinItem>> skinItems;
};

} // namespace brimvale::game
