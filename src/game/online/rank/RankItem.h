#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace brimvale::game {

// One row of the leaderboard: rank, flag, name and level; the first three on their own
// backgrounds with a medal, the player's own row highlighted.
class RankItem final : public engine::Component {
public:
    struct Parts {
        engine::Handle<engine::Text> IndexText;
        engine::Handle<engine::Image> Flag;
        engine::Handle<engine::Text> NameText;
        engine::Handle<engine::Text> LevelText;
        engine::Handle<engine::Object> Background1, Background2, Background3, BackgroundCurrent;
        engine::Handle<engine::Object> Medal1, Medal2, Medal3;
    };
    explicit RankItem(Parts parts) : parts_(std::move(parts)) {}

    void Init(int index, const std::string& icon, const std::string& name, int level, const std::string& playerId);

private:
    Parts parts_;
};

} // namespace brimvale::game
