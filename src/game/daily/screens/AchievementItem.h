/*
 * Holds one achievement and the row parts that draw it, with a handle back to the popup that
 * carries out its claims.
 */
#pragma once

#include <optional>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "game/daily/achievements/Achievement.h"
#include "game/daily/screens/QuestRowParts.h"

namespace brimvale::game {

// Only declared, because AchievementPopup.h includes this header.
class AchievementPopup;

// One achievement on the achievement tab.
class AchievementItem final : public engine::Component {
public:
    explicit AchievementItem(QuestRowParts parts) : Parts(std::move(parts)) {}

    QuestRowParts Parts;

    void Init(const Achievement& data, engine::Handle<AchievementPopup> achievementPopup);
    void Reset();
    void OnClickClaimButton();

    const std::optional<Achievement>& Data() const { return data_; }

private:
    // Empty until Init, which Reset and the click handler check for.
    std::optional<Achievement> data_;
    engine::Handle<AchievementPopup> achievementPopup_;
};

} // namespace brimvale::game
