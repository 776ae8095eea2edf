/*
 * Picks skins out of the configuration by type, name or stored unlock flag. The flag is a bool
 * saved under the skin's Id, so unlocking leaves the configuration unchanged, and the results are
 * copies that do not follow later unlocks. Two helpers do the searching: Filter returns the
 * matches in configuration order, and First returns the first match or nothing.
 */
#include "game/progression/skins/SkinCollection.h"

#include <algorithm>

#include "game/shell/data/Data.h"

namespace brimvale::game {

namespace {

template <class Keep>
std::vector<SkinData> Filter(const SkinConfig& config, Keep keep)
{
    std::vector<SkinData> found;
    std::copy_if(config.SkinDatas.begin(), config.SkinDatas.end(), std::back_inserter(found), keep);
    return found;
}

template <class Keep>
std::optional<SkinData> First(const SkinConfig& config, Keep keep)
{
    auto it = std::find_if(config.SkinDatas.begin(), config.SkinDatas.end(), keep);
    return it == config.SkinDatas.end() ? std::nullopt : std::optional<SkinData>(*it);
}

} // namespace

bool SkinCollection::IsUnlocked(const SkinData& skin)
{
    return Data::GetBool(skin.Id, false);
}

void SkinCollection::Unlock(const SkinData& skin)
{
    Data::SetBool(skin.Id, true);
}

std::optional<SkinData> SkinCollection::SkinDefault(const SkinConfig& config)
{
    return First(config, [&](const SkinData& s) { return s.SkinName == config.SkinNameDefault; });
}

std::vector<SkinData> SkinCollection::SkinsDailyReward(const SkinConfig& config)
{
    return Filter(config, [](const SkinData& s) { return s.SkinType == SkinType::Daily; });
}

std::vector<SkinData> SkinCollection::SkinsCoin(const SkinConfig& config)
{
    // Unlike the daily and achievement lists, this one leaves out skins already unlocked, and
    // HasNoti relies on that.
    return Filter(config, [](const SkinData& s) { return s.SkinType == SkinType::Coin && !IsUnlocked(s); });
}

std::vector<SkinData> SkinCollection::SkinAchievements(const SkinConfig& config)
{
    return Filter(config, [](const SkinData& s) { return s.SkinType == SkinType::Achievement; });
}

std::optional<SkinData> SkinCollection::SkinGiftcode(const SkinConfig& config)
{
    return First(config, [](const SkinData& s) { return s.SkinType == SkinType::Giftcode; });
}

std::vector<SkinData> SkinCollection::SkinsIsUnlocked(const SkinConfig& config)
{
    // Reset unlocks the default skin, so without the name test it would be listed here too.
    return Filter(config, [&](const SkinData& s) { return IsUnlocked(s) && s.SkinName != config.SkinNameDefault; });
}

bool SkinCollection::HasNoti(const SkinConfig& config)
{
    const std::int32_t coins = Data::CoinTotal();
    const auto locked = SkinsCoin(config);
    // The price bound is inclusive: with 500 coins, a skin for 500 counts and one for 501 does
    // not. When no locked coin skin remains, the result is false.
    return std::any_of(locked.begin(), locked.end(), [&](const SkinData& s) { return s.Coin <= coins; });
}

void SkinCollection::Reset(const SkinConfig& config)
{
    // Running this again only sets the same flag; if no skin has the default name, nothing is
    // unlocked.
    if (auto skin = SkinDefault(config)) {
        Unlock(*skin);
    }
}

} // namespace brimvale::game
