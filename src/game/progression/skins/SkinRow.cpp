/*
 * Fills one row of the grid with tiles and passes redraws and mark clearing on to them. Init has
 * to run first, since the other methods walk the tiles it collected and skip those no longer
 * alive.
 */
#include "game/progression/skins/SkinRow.h"

#include "engine/core/Engine.h"
#include "game/progression/skins/SkinPopup.h"
#include "game/shell/Util.h"

namespace brimvale::game {

// Starts at the skin index points to and stops at maxItem tiles or the collection's end, leaving
// index at the first skin not placed.
void SkinRow::Init(const SkinConfig& skinConfig, std::size_t& index, engine::Handle<SkinPopup> skinPopup)
{
    engine::Object* parent = content.Get();
    if (parent == nullptr || !skinItem) {
        return;
    }
    Util::Clear(*parent);
    skinItems.clear();
    for (int k = 0; k < maxItem && index < skinConfig.SkinDatas.size(); ++k) {
        engine::Handle<SkinItem> item = skinItem(*parent, index);
        // A failed tile does not advance index, so the caller can tell when a row placed nothing.
        if (!item) {
            return;
        }
        item->Init(skinConfig.SkinDatas[index], skinPopup);
        skinItems.push_back(item);
        ++index;
    }
}

void SkinRow::Reset()
{
    for (const engine::Handle<SkinItem>& item : skinItems) {
        if (SkinItem* tile = item.Get()) {
            tile->Reset();
        }
    }
}

void SkinRow::ResetDock()
{
    for (const engine::Handle<SkinItem>& item : skinItems) {
        if (SkinItem* tile = item.Get()) {
            tile->SetActiveDock(false);
        }
    }
}

void SkinRow::ResetUsedLabel()
{
    for (const engine::Handle<SkinItem>& item : skinItems) {
        if (SkinItem* tile = item.Get()) {
            tile->SetActiveUsedLabel(false);
        }
    }
}

} // namespace brimvale::game
