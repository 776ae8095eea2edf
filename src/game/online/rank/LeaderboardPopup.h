#pragma once

#include <array>
#include <cstdint>
#include <set>
#include <string>
#include <vector>

#include "engine/ui/Text.h"
#include "game/online/playfab/Playfab.h"
#include "game/online/rank/RankItem.h"
#include "game/shell/popups/Popup.h"

namespace brimvale::game {

// What the world board and the seasonal event's board share: sign in (or take the profile held
// in memory), post the player's score, then show a table ten rows a page, the player's rank
// above it. Entries are read a hundred at a time, the next hundred while the player looks at
// the last page loaded. Each board says which table it shows, what it posts and how a score
// reads on a row.
class LeaderboardPopup : public Popup {
public:
    static constexpr int RowsPerPage = 10;
    static constexpr double ResetDelay = 0.5;

    struct BoardParts {
        std::array<engine::Handle<RankItem>, RowsPerPage> RankItems;
        engine::Handle<engine::Object> PreviousButton;
        engine::Handle<engine::Object> NextButton;
        engine::Handle<engine::Object> Loading;
        engine::Handle<engine::Object> Content;
        engine::Handle<engine::Text> NameText;
        engine::Handle<engine::Text> RankText;
    };

    int Page = 0;
    std::vector<LeaderboardEntry> Entries;

    // Posts the player's score; once the backend has it, the table is read afresh.
    virtual void UpdateScore() = 0;
    void Reset();
    void Setup();
    void CheckButton();
    void SetLoading(bool state);

    void OnClickPreviousButton();
    void OnClickNextButton();

    // Whether the first page of this opening has come.
    bool IsLoaded() const { return loaded_; }

protected:
    explicit LeaderboardPopup(BoardParts parts) : board_(std::move(parts)) {}
    void SetBoardParts(BoardParts parts) { board_ = std::move(parts); }

    void BeforeShow() override;
    // The profile is known: the name shows over the table, then the score is posted.
    virtual void ShowProfile(const PlayerProfile& profile);
    // Before each table load (a tab switch included).
    virtual void BeforeReset() {}
    virtual std::string BoardTable() const = 0;
    // The score as a row shows it.
    virtual std::int32_t ShownScore(const LeaderboardEntry& entry) const = 0;

    // Posts `score` to `table`, then reads the table afresh after ResetDelay; `posted` runs
    // when the backend has the score.
    void PostScore(const std::string& table, std::int32_t score, std::function<void()> posted = {});

private:
    BoardParts board_;
    // Each table load gets a number; answers of an earlier load are dropped.
    int load_ = 0;
    bool loaded_ = false;
    // Read-ahead positions asked for in this load: each is asked once, so a table that has
    // ended is not asked again and again, and quick paging does not ask twice.
    std::set<int> askedAhead_;
};

} // namespace brimvale::game
