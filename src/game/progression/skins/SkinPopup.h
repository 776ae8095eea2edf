#pragma once

#include <functional>
#include <string_view>
#include <vector>

#include "engine/core/Object.h"
#include "game/progression/skins/SkinRow.h"
#include "game/shell/config/CharacterType.h"
#include "game/shell/config/SkinConfig.h"
#include "game/shell/popups/Popup.h"

namespace brimvale::game {

// A skin screen: a large preview of the character over a grid of its skins, three to a row, in
// the collection's order. The grid is built once; every showing and every grant of a skin
// elsewhere (SkinPopupReseted) only redraws it.
class SkinPopup : public Popup {
public:
    // Makes the row at `rowIndex` under `content`: its object carries the SkinRow.
    using RowTemplate = std::function<engine::Handle<SkinRow>(engine::Object& content, std::size_t rowIndex)>;

    SkinPopup(game::CharacterType characterType, engine::Handle<engine::Object> content, RowTemplate skinRow,
              engine::Handle<engine::Object> character)
        : CharacterType(characterType), Content(std::move(content)), SkinRowTemplate(std::move(skinRow)),
          Character(std::move(character))
    {
    }

    const game::CharacterType CharacterType;
    engine::Handle<engine::Object> Content;
    RowTemplate SkinRowTemplate;
    engine::Handle<engine::Object> Character; // the preview box; its skeleton is under it

    const SkinConfig& Config() const;
    const std::vector<engine::Handle<game::SkinRow>>& Rows() const { return skinRows; }
    // The tile of the skin at `index` of the collection, or null.
    SkinItem* Item(std::size_t index) const;

    void Reset();
    void ChangeCharacterSkin(std::string_view skinName);
    void ResetDock();
    void ResetUsedLabel();
    // Stores the skin as the current one of this screen's character.
    void SetSkin(const SkinData& skin) const;
    std::string CurrentSkin() const;

    // The skin button's badge: a locked hero coin skin the coin total pays for.
    static bool HasNoti();

protected:
    void AfterInstantiate() override;
    void BeforeShow() override;

private:
    std::vector<engine::Handle<game::SkinRow>> skinRows;
};

class SkinHeroPopup final : public SkinPopup {
public:
    SkinHeroPopup(engine::Handle<engine::Object> content, RowTemplate skinRow, engine::Handle<engine::Object> character)
        : SkinPopup(CharacterType::Hero, std::move(content), std::move(skinRow), std::move(character))
    {
    }

    void OnClickPrincessButton();
};

class SkinPrincessPopup final : public SkinPopup {
public:
    SkinPrincessPopup(engine::Handle<engine::Object> content, RowTemplate skinRow,
                      engine::Handle<engine::Object> character)
        : SkinPopup(CharacterType::Princess, std::move(content), std::move(skinRow), std::move(character))
    {
    }
};

} // namespace brimvale::game
