/*
 * Shows a leaderboard in pages and loads further entries ahead of the player. BeforeShow obtains
 * the profile, and ShowProfile puts up the name and hands over to UpdateScore. A score sent
 * through PostScore leads after a delay to Reset, which loads the first entries, works out the
 * rank and lets Setup fill the rows. Setup ends in CheckButton, which sets the page buttons and
 * asks for more once the last loaded page is on show. Reset numbers each load in load_, and
 * answers to an older number are dropped.
 */
#include "game/online/rank/LeaderboardPopup.h"

#include "engine/core/Engine.h"
#include "engine/core/Object.h"
#include "game/online/rank/DisplayName.h"
#include "game/shell/ConfigController.h"
#include "game/shell/Services.h"
#include "game/shell/data/Data.h"

namespace brimvale::game {

namespace {

void SetShown(const engine::Handle<engine::Object>& object, bool shown)
{
    if (engine::Object* o = object.Get()) {
        o->SetActive(shown);
    }
}

// The flag of a row: the listed country (an unlisted code gives the fallback's), and no flag
// for a name written without a country.
std::string FlagOf(const std::string& countryCode)
{
    if (countryCode.empty()) {
        return NoCountryFlag;
    }
    const CountryData* country = ConfigController::Country().GetDataByCode(countryCode);
    return country != nullptr ? country->Icon : NoCountryFlag;
}

} // namespace

void LeaderboardPopup::BeforeShow()
{
    loaded_ = false;
    SetLoading(true);
    const std::optional<PlayerProfile>& stored = Data::PlayerProfile();
    if (stored) {
        ShowProfile(*stored);
        return;
    }
    const engine::Handle<LeaderboardPopup> self = engine::HandleTo(this);
    Playfab::Login([self] {
        Playfab::GetPlayerProfile([self](const PlayerProfile& profile) {
            // Stored before the popup is tested, so the profile is kept even if the popup has
            // gone, and the next opening needs neither call.
            Data::PlayerProfile() = profile;
            if (self) {
                self->ShowProfile(profile);
            }
        });
    });
}

void LeaderboardPopup::ShowProfile(const PlayerProfile& profile)
{
    if (engine::Text* name = board_.NameText.Get()) {
        name->Content = SplitDisplayName(profile.DisplayName).Name;
    }
    UpdateScore();
}

void LeaderboardPopup::PostScore(const std::string& table, std::int32_t score, std::function<void()> posted)
{
    const engine::Handle<LeaderboardPopup> self = engine::HandleTo(this);
    Playfab::UpdateScore(table, score, [self, posted = std::move(posted)] {
        if (!self) {
            return;
        }
        Services().Engine().After(
            ResetDelay,
            [self] {
                if (self) {
                    self->Reset();
                }
            },
            self->Life());
        // Runs as soon as the post has succeeded, ahead of the delayed reset.
        if (posted) {
            posted();
        }
    });
}

void LeaderboardPopup::Reset()
{
    BeforeReset();
    SetLoading(true);
    Page = 0;
    loaded_ = false;
    // The answer below and the read-ahead both carry this number. If a second reset raises it from
    // 4 to 5 while load 4 is still under way, the answer to 4 no longer matches and cannot
    // overwrite the newer entries.
    const int load = ++load_;
    // The lengths noted here belong to the old entries; left in, they would stop the read-ahead at
    // the same lengths of the new ones.
    askedAhead_.clear();
    const engine::Handle<LeaderboardPopup> self = engine::HandleTo(this);
    Playfab::GetLeaderboard(BoardTable(), 0, [self, load](const std::vector<LeaderboardEntry>& entries) {
        if (!self || self->load_ != load) {
            return;
        }
        self->Entries = entries;
        // Stands when the player's id is not among the entries. Positions count from 0, so
        // position 0 shows as "Rank: 1".
        std::string rank = "Rank: 100+";
        const std::string playerId = Data::PlayerId();
        for (const LeaderboardEntry& entry : entries) {
            if (entry.PlayerId == playerId) {
                rank = "Rank: " + std::to_string(entry.Position + 1);
                break;
            }
        }
        if (engine::Text* text = self->board_.RankText.Get()) {
            text->Content = rank;
        }
        self->loaded_ = true;
        // The rows are filled while the content is still hidden, so the previous ones do not show
        // through.
        self->Setup();
        self->SetLoading(false);
    });
}

void LeaderboardPopup::Setup()
{
    for (int i = 0; i < RowsPerPage; ++i) {
        RankItem* row = board_.RankItems[static_cast<std::size_t>(i)].Get();
        if (row == nullptr) {
            continue;
        }
        // Pages count from 0: with 10 rows to a page, row 3 of page 2 would be entry 23. Rows past
        // the end are hidden, which leaves a short last page.
        const std::size_t k = static_cast<std::size_t>(Page * RowsPerPage + i);
        if (k >= Entries.size()) {
            row->GetObject().SetActive(false);
            continue;
        }
        row->GetObject().SetActive(true);
        const LeaderboardEntry& entry = Entries[k];
        const DisplayNameParts parts = SplitDisplayName(entry.DisplayName);
        row->Init(entry.Position + 1, FlagOf(parts.CountryCode), parts.Name, ShownScore(entry), entry.PlayerId);
    }
    CheckButton();
}

void LeaderboardPopup::CheckButton()
{
    const int loaded = static_cast<int>(Entries.size());
    const int pageEnd = Page * RowsPerPage + RowsPerPage;
    SetShown(board_.PreviousButton, Page > 0);
    SetShown(board_.NextButton, pageEnd < loaded);
    // The read-ahead starts where the loaded entries end: on the last loaded page of a full
    // hundred that is the next page's first entry; after a short answer it asks for the
    // players that came since rather than skip them.
    if (pageEnd < loaded || !askedAhead_.insert(loaded).second) {
        return;
    }
    const int load = load_;
    const engine::Handle<LeaderboardPopup> self = engine::HandleTo(this);
    Playfab::GetLeaderboard(BoardTable(), loaded, [self, load](const std::vector<LeaderboardEntry>& entries) {
        if (!self || self->load_ != load || entries.empty()) {
            return;
        }
        self->Entries.insert(self->Entries.end(), entries.begin(), entries.end());
        // The list has grown, so Next appears if entries now go past the page; if not, the new
        // length is asked for in turn.
        self->CheckButton();
    });
}

void LeaderboardPopup::SetLoading(bool state)
{
    SetShown(board_.Loading, state);
    SetShown(board_.Content, !state);
}

void LeaderboardPopup::OnClickPreviousButton()
{
    if (Page > 0) {
        --Page;
        Setup();
    }
}

void LeaderboardPopup::OnClickNextButton()
{
    // Relies on CheckButton showing Next only while loaded entries go past the page; beyond them
    // Setup would hide every row.
    ++Page;
    Setup();
}

} // namespace brimvale::game
