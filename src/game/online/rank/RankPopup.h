#pragma once

#include <string>

#include "game/online/rank/LeaderboardPopup.h"

namespace brimvale::game {

// The world leaderboard: posts the player's level to the world and the country tables, then
// shows the chosen one, with a tab to switch between them.
class RankPopup final : public LeaderboardPopup {
public:
    struct Parts : BoardParts {
        engine::Handle<engine::Object> WorldTabButton;
        engine::Handle<engine::Object> CountryTabButton;
    };
    explicit RankPopup(Parts parts) : LeaderboardPopup(parts), tabs_(std::move(parts)) {}
    // The template builds the parts after the popup, whose buttons call it.
    void SetParts(Parts parts)
    {
        SetBoardParts(parts);
        tabs_ = std::move(parts);
    }

    std::string TableName = "WORLD";
    std::string CountryCode = "US";

    void UpdateScore() override;
    void OnClickWorldTab();
    void OnClickCountryTab();

protected:
    void ShowProfile(const PlayerProfile& profile) override;
    void BeforeReset() override;
    std::string BoardTable() const override { return TableName; }
    // The table holds the level index; the row shows the level as the player knows it.
    std::int32_t ShownScore(const LeaderboardEntry& entry) const override { return entry.StatValue + 1; }

private:
    Parts tabs_;
};

} // namespace brimvale::game
