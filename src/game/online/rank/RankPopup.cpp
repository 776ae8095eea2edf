/*
 * Ties the two tabs to one table name: a tab tap changes TableName and calls Reset, which reloads
 * the board through BoardTable, with BeforeReset redrawing the tabs.
 */
#include "game/online/rank/RankPopup.h"

#include "engine/core/Object.h"
#include "game/online/rank/DisplayName.h"
#include "game/shell/data/Data.h"

namespace brimvale::game {

void RankPopup::ShowProfile(const PlayerProfile& profile)
{
    // Set before the base call, because the score post that follows needs the country.
    CountryCode = SplitDisplayName(profile.DisplayName).CountryCode;
    LeaderboardPopup::ShowProfile(profile);
}

void RankPopup::UpdateScore()
{
    const std::int32_t level = Data::IndexLevelCurrent();
    const engine::Handle<RankPopup> self = engine::HandleTo(this);
    // The country post waits until the world table has the score.
    PostScore("WORLD", level, [self, level] {
        if (self && !self->CountryCode.empty()) {
            Playfab::UpdateScore(self->CountryCode, level, {});
        }
    });
}

void RankPopup::BeforeReset()
{
    const auto show = [](const engine::Handle<engine::Object>& object, bool shown) {
        if (engine::Object* o = object.Get()) {
            o->SetActive(shown);
        }
    };
    // Only the tab not on show can be tapped.
    show(tabs_.WorldTabButton, TableName != "WORLD");
    show(tabs_.CountryTabButton, TableName == "WORLD");
}

void RankPopup::OnClickWorldTab()
{
    TableName = "WORLD";
    Reset();
}

void RankPopup::OnClickCountryTab()
{
    if (CountryCode.empty()) {
        return; // a name written without a country has no country table
    }
    TableName = CountryCode;
    Reset();
}

} // namespace brimvale::game
