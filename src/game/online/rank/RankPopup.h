#pragma once

#include <array>
#include <set>
#include <string>
#include <vector>

#include "engine/ui/Text.h"
#include "game/online/playfab/Playfab.h"
#include "game/online/rank/RankItem.h"
#include "game/shell/popups/Popup.h"

namespace brimvale::game {

// The leaderboard: posts the player's level to the world and the country tables, then shows
// the chosen table ten rows a page, the player's rank above it. Entries are read a hundred at a
// time, the next hundred while the player looks at the last page loaded.
class RankPopup final : public Popup {
public:
    static constexpr int RowsPerPage = 10;
    static constexpr double ResetDelay = 0.5;

    struct Parts {
        std::array<engine::Handle<RankItem>, RowsPerPage> RankItems;
        engine::Handle<engine::Object> PreviousButton;
        engine::Handle<engine::Object> NextButton;
        engine::Handle<engine::Object> Loading;
        engine::Handle<engine::Object> Content;
        engine::Handle<engine::Text> NameText;
        engine::Handle<engine::Text> RankText;
        engine::Handle<engine::Object> WorldTabButton;
        engine::Handle<engine::Object> CountryTabButton;
    };
    explicit RankPopup(Parts parts) : parts_(std::move(parts)) {}
    // The template builds the parts after the popup, whose buttons call it.
    void SetParts(Parts parts) { parts_ = std::move(parts); }

    int Page = 0;
    std::vector<LeaderboardEntry> Entries;
    std::string TableName = "WORLD";
    std::string CountryCode = "US";

    void UpdateScore();
    void Reset();
    void Setup();
    void CheckButton();
    void SetLoading(bool state);

    void OnClickPreviousButton();
    void OnClickNextButton();
    void OnClickWorldTab();
    void OnClickCountryTab();

protected:
    void BeforeShow() override;

private:
    void ShowProfile(const PlayerProfile& profile);

    Parts parts_;
    // Each table load gets a number; answers of an earlier load are dropped.
    int load_ = 0;
    // Read-ahead positions asked for in this load: each is asked once, so a table that has
    // ended is not asked again and again, and quick paging does not ask twice.
    std::set<int> askedAhead_;
};

} // namespace brimvale::game
