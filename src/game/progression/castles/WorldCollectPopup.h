#pragma once

#include <functional>
#include <vector>

#include "game/progression/castles/WorldCollect.h"
#include "game/shell/popups/Popup.h"

namespace brimvale::game {

// The world selection: one card per world of the universe, made once, refreshed on each showing.
class WorldCollectPopup final : public Popup {
public:
    // Makes card `index` under the content; the cards' look is authored with the popup.
    using CardTemplate = std::function<engine::Handle<WorldCollect>(engine::Object& content, std::size_t index)>;

    WorldCollectPopup(engine::Handle<engine::Object> content, CardTemplate worldCollectTemplate)
        : Content(std::move(content)), WorldCollectTemplate(std::move(worldCollectTemplate))
    {
    }

    engine::Handle<engine::Object> Content;
    CardTemplate WorldCollectTemplate; // the card template

    const std::vector<engine::Handle<game::WorldCollect>>& WorldCollects() const { return worldCollects_; }

protected:
    void AfterInstantiate() override;
    void BeforeShow() override;

private:
    std::vector<engine::Handle<game::WorldCollect>> worldCollects_;
};

} // namespace brimvale::game
