/*
 * Tests the rules that no single field can show: defaults point at something real, ids do not
 * meet, and lists in different files fit each other in length. CheckConfigAssets runs the checks
 * in a fixed order and the first fault ends them by an exception. Two helpers carry the id rules:
 * IdRegistry refuses an empty or repeated id within a group, and OtherStoreKeys tells whether a
 * castle stage's id meets a key used elsewhere. Achievements, milestones and quests share one
 * registry, while stages have their own.
 */
#include "game/shell/config/ConfigChecks.h"

#include <algorithm>
#include <cstddef>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "game/shell/config/ConfigAssets.h"
#include "game/shell/config/StrictJson.h"
#include "game/shell/data/Constants.h"

namespace brimvale::game {

namespace {

JsonLocation FileOf(const std::filesystem::path& configDir, std::string_view fileName) {
    return {(configDir / fileName).generic_string(), {}};
}

// Reward days and milestones hand out skins of one type by position, so the number of skins of
// that type limits how long those lists may be.
std::size_t CountSkinsOfType(const SkinConfig& skins, SkinType type) {
    return static_cast<std::size_t>(std::count_if(skins.SkinDatas.begin(), skins.SkinDatas.end(),
                                                  [type](const SkinData& skin) { return skin.SkinType == type; }));
}

// The error points at the default's name, though the cause may as well be an entry removed from
// SkinDatas.
void CheckDefaultSkin(const SkinConfig& skins, const JsonLocation& file) {
    if (!skins.DefaultSkinName()) {
        FailAt(file.Field("SkinNameDefault"), "no skin in SkinDatas is named \"" + skins.SkinNameDefault + "\"");
    }
}

// Persistent keys are built from these ids unchanged, so two records sharing one would
// share their stored progress. Each id remembers where it was first seen, for the message.
class IdRegistry {
public:
    // Ids are compared exactly, so "Wolf" and "wolf" are two ids. Call this once for each record,
    // since a second call for the same record would report it as its own duplicate.
    void Claim(const std::string& id, const JsonLocation& at) {
        if (id.empty()) {
            FailAt(at, "must not be empty");
        }
        // emplace leaves an existing entry alone, so the first owner is still there for the
        // message. If "wolf10" was claimed in achievement.json and comes again in
        // daily_quest.json, the error stands at the second and names the first.
        const auto [it, inserted] = owners_.emplace(id, at);
        if (!inserted) {
            FailAt(at, "\"" + id + "\" is already the id of " + it->second.File + " field \"" +
                           it->second.Path + "\"");
        }
    }

private:
    std::map<std::string, JsonLocation> owners_;
};

// The keys a castle stage's id could collide with: the store's own keys, the skins' ids, and the
// families composed from a prefix (the daily reward's days, the counters, and every key an
// achievement, milestone or quest builds from its id). Each names its owner for the message.
class OtherStoreKeys {
public:
    // Copies the keys and ids it needs, so it does not depend on the assets afterwards. An id
    // entered twice keeps its first owner, which puts the store's own keys ahead of skins in the
    // message.
    explicit OtherStoreKeys(const ConfigAssets& assets)
    {
        // The list is kept by hand: a key added to the player store must be added here too, or a
        // stage id equal to it goes unnoticed.
        for (std::string_view key : {Constants::INDEX_LEVEL_CURRENT, Constants::COIN_TOTAL, Constants::COIN_OWED, Constants::SOUND_STATE,
                                     Constants::MUSIC_STATE, Constants::VIBRATE_STATE, Constants::SKIN_HERO_CURRENT,
                                     Constants::SKIN_PRINCESS_CURRENT, Constants::WORLD_CURRENT,
                                     Constants::DAILY_REWARD_CURRENT, Constants::DATE_TIME_START,
                                     Constants::PERCENT_PROGRESS_GIFT, Constants::JOIN_FB_PROGRESS,
                                     Constants::PLAYER_ID, Constants::CUSTOM_ID, Constants::DONT_SHOW_UPDATE_AGAIN,
                                     Constants::BUILD_FIRST_KINGDOM_ITEM, Constants::CLAIM_FIRST_DAILY_QUEST,
                                     Constants::SHOP_VIDEO_DAY, Constants::SHOP_VIDEO_COUNT}) {
            exact_.emplace(std::string(key), "a key of the player store");
        }
        for (const SkinData& skin : assets.hero.SkinDatas) {
            exact_.emplace(skin.Id, "the id of the hero skin \"" + skin.SkinName + "\"");
        }
        for (const SkinData& skin : assets.princess.SkinDatas) {
            exact_.emplace(skin.Id, "the id of the princess skin \"" + skin.SkinName + "\"");
        }
        // From here on the full keys have text added to an id or a constant, so only their
        // beginnings can be listed.
        prefixes_.emplace_back(std::string(Constants::DAILY_REWARD), "the daily reward's day keys");
        prefixes_.emplace_back(std::string(Constants::NUMBER_CURRENT), "the counters' keys");
        for (const AchievementData& achievement : assets.achievement.AchievementDatas) {
            prefixes_.emplace_back(achievement.Id, "the keys of the achievement \"" + achievement.Id + "\"");
        }
        for (const AchievementTargetData& milestone : assets.achievement.AchievementTargetDatas) {
            prefixes_.emplace_back(milestone.Id, "the keys of the milestone \"" + milestone.Id + "\"");
        }
        for (const DailyQuestDay& day : assets.dailyQuest.DailyQuestDays) {
            for (const DailyQuestDayItem& quest : day.DailyQuestDayItems) {
                prefixes_.emplace_back(quest.Id, "the keys of the daily quest \"" + quest.Id + "\"");
            }
        }
    }

    // What the id collides with, or empty.
    std::string Clash(const std::string& id) const
    {
        // Whole keys are tried first, so an id equal to one is reported with that owner even if a
        // prefix fits as well.
        if (const auto it = exact_.find(id); it != exact_.end()) {
            return it->second;
        }
        // Any id that begins with a prefix counts, not just keys in real use: for a quest
        // "daily1", both "daily1Claimed" and "daily10" clash.
        for (const auto& [prefix, owner] : prefixes_) {
            // Every string starts with an empty prefix. Empty ids are refused only later, in
            // CheckAchievements and CheckDailyQuests, so without this test one of them would be
            // blamed on the first stage.
            if (!prefix.empty() && id.starts_with(prefix)) {
                return owner;
            }
        }
        return {};
    }

private:
    std::map<std::string, std::string> exact_;
    std::vector<std::pair<std::string, std::string>> prefixes_;
};

void CheckUniverse(const UniverseConfig& universe, const OtherStoreKeys& otherKeys, const JsonLocation& file) {
    const JsonLocation worlds = file.Field("Worlds");
    if (!universe.DefaultWorldType()) {
        FailAt(worlds, "no world has LevelUnlock 0, so a new player has no world to stand in");
    }
    // Declared outside the loops, so a stage id must be unique across all worlds and castles, not
    // just within its own castle.
    IdRegistry stageIds;
    for (std::size_t w = 0; w < universe.Worlds.size(); ++w) {
        const WorldConfig& world = universe.Worlds[w];
        // Looking back only at earlier worlds compares each pair once and puts the error on the
        // later one: if the third world repeats the first, it is reported at element 2 and names
        // Worlds[0].
        for (std::size_t earlier = 0; earlier < w; ++earlier) {
            if (universe.Worlds[earlier].WorldType == world.WorldType) {
                FailAt(worlds.Element(w).Field("WorldType"), std::string(ToString(world.WorldType)) +
                                                                 " is already the world of Worlds[" +
                                                                 std::to_string(earlier) + "]");
            }
        }
        for (std::size_t c = 0; c < world.Castles.size(); ++c) {
            const auto& stages = world.Castles[c].Levels;
            for (std::size_t s = 0; s < stages.size(); ++s) {
                const JsonLocation at =
                    worlds.Element(w).Field("Castles").Element(c).Field("Levels").Element(s).Field("Id");
                // Claiming comes first, so an empty or repeated id gets its own message before the
                // comparison with other keys.
                stageIds.Claim(stages[s].Id, at);
                if (const std::string clash = otherKeys.Clash(stages[s].Id); !clash.empty()) {
                    FailAt(at, "\"" + stages[s].Id + "\" is a stage's built flag and would share its stored value with " +
                                   clash);
                }
            }
        }
    }
}

void CheckCountries(const CountryConfig& countries, const JsonLocation& file) {
    const JsonLocation list = file.Field("CountryDatas");
    bool hasFallback = false;
    for (std::size_t i = 0; i < countries.CountryDatas.size(); ++i) {
        const std::string& code = countries.CountryDatas[i].Code;
        // Comparing with 'A' and 'Z' directly keeps the result independent of the locale. "US"
        // passes; "us", "USA" and an empty code fail.
        const bool wellFormed =
            code.size() == 2 && std::all_of(code.begin(), code.end(), [](char ch) { return ch >= 'A' && ch <= 'Z'; });
        if (!wellFormed) {
            FailAt(list.Element(i).Field("Code"), "expected two upper-case letters, got \"" + code + "\"");
        }
        hasFallback = hasFallback || code == "US";
    }
    // An empty country list ends here too, since nothing in it could set the flag.
    if (!hasFallback) {
        FailAt(list, "no entry has the code \"US\", the fallback for regions that are not listed");
    }
}

void CheckDailyRewards(const DailyRewardConfig& rewards, const SkinConfig& hero, const JsonLocation& file,
                       const JsonLocation& heroFile) {
    const std::size_t days = rewards.DailyRewards.size();
    // 14 entries pass and 10 fail. An empty list passes as well, because 0 is a multiple of 7.
    if (days % 7 != 0) {
        FailAt(file.Field("DailyRewards"),
               "expected whole weeks (a multiple of 7 entries), got " + std::to_string(days) + " entries");
    }
    if (rewards.DailyRewardsLoop.size() != 7) {
        FailAt(file.Field("DailyRewardsLoop"),
               "expected 7 entries, one per day of the week, got " + std::to_string(rewards.DailyRewardsLoop.size()));
    }
    for (std::size_t i = 0; i < rewards.DailyRewardsSkin.size(); ++i) {
        const auto day = rewards.DailyRewardsSkin[i];
        // Days count from 0: with 14 entries, 13 is the last one allowed. With an empty first
        // cycle no skin day can pass.
        if (day < 0 || static_cast<std::size_t>(day) >= days) {
            // The empty case has its own wording because days is unsigned, and 0 - 1 would print
            // as a huge number.
            const std::string cycle = days == 0 ? "the first cycle is empty"
                                                : "outside the first cycle (days 0 to " + std::to_string(days - 1) + ")";
            FailAt(file.Field("DailyRewardsSkin").Element(i), "day " + std::to_string(day) + " is " + cycle);
        }
    }
    const std::size_t dailySkins = CountSkinsOfType(hero, SkinType::Daily);
    // Spare skins of type Daily are allowed, but four skin days with three such skins would leave
    // the fourth day without one.
    if (rewards.DailyRewardsSkin.size() > dailySkins) {
        FailAt(file.Field("DailyRewardsSkin"), std::to_string(rewards.DailyRewardsSkin.size()) + " skin days, but " +
                                                   heroFile.File + " has only " + std::to_string(dailySkins) +
                                                   " skins of type Daily");
    }
}

// The registry comes from the caller and keeps these claims after the return, which is how the
// daily quests are later compared with them.
void CheckAchievements(const AchievementConfig& achievements, const SkinConfig& hero, const JsonLocation& file,
                       const JsonLocation& heroFile, IdRegistry& ids) {
    for (std::size_t i = 0; i < achievements.AchievementDatas.size(); ++i) {
        ids.Claim(achievements.AchievementDatas[i].Id, file.Field("AchievementDatas").Element(i).Field("Id"));
    }
    for (std::size_t i = 0; i < achievements.AchievementTargetDatas.size(); ++i) {
        ids.Claim(achievements.AchievementTargetDatas[i].Id,
                  file.Field("AchievementTargetDatas").Element(i).Field("Id"));
    }
    const std::size_t achievementSkins = CountSkinsOfType(hero, SkinType::Achievement);
    // Only a surplus of milestones is refused, because the n-th milestone needs an n-th skin to
    // offer; unused skins do no harm.
    if (achievements.AchievementTargetDatas.size() > achievementSkins) {
        FailAt(file.Field("AchievementTargetDatas"),
               std::to_string(achievements.AchievementTargetDatas.size()) + " milestones, but " + heroFile.File +
                   " has only " + std::to_string(achievementSkins) + " skins of type Achievement");
    }
}

// At least one day must exist, but a day with no quests passes. As the registry spans all days, a
// quest that appears on two days needs a different id on each.
void CheckDailyQuests(const DailyQuestConfig& quests, const JsonLocation& file, IdRegistry& ids) {
    const JsonLocation days = file.Field("DailyQuestDays");
    if (quests.DailyQuestDays.empty()) {
        FailAt(days, "expected at least one day's list");
    }
    for (std::size_t d = 0; d < quests.DailyQuestDays.size(); ++d) {
        const auto& items = quests.DailyQuestDays[d].DailyQuestDayItems;
        for (std::size_t i = 0; i < items.size(); ++i) {
            ids.Claim(items[i].Id, days.Element(d).Field("DailyQuestDayItems").Element(i).Field("Id"));
        }
    }
}

} // namespace

// Nothing is returned: coming back at all means that each check passed.
void CheckConfigAssets(const ConfigAssets& assets, const std::filesystem::path& configDir) {
    const JsonLocation heroFile = FileOf(configDir, config_files::Hero);
    CheckDefaultSkin(assets.hero, heroFile);
    CheckDefaultSkin(assets.princess, FileOf(configDir, config_files::Princess));
    // The temporary OtherStoreKeys lives until this call ends, which is as long as CheckUniverse
    // uses it.
    CheckUniverse(assets.universe, OtherStoreKeys(assets), FileOf(configDir, config_files::Universe));
    CheckCountries(assets.country, FileOf(configDir, config_files::Country));
    CheckDailyRewards(assets.dailyReward, assets.hero, FileOf(configDir, config_files::DailyReward), heroFile);
    // Achievements, milestones and daily quests build their keys the same way
    // (Id + "Claimed"), so their ids must be unique across the two files together.
    IdRegistry progressIds;
    // Achievements claim their ids before the quests do, so an id used in both files is reported
    // at the daily quest.
    CheckAchievements(assets.achievement, assets.hero, FileOf(configDir, config_files::Achievement), heroFile,
                      progressIds);
    CheckDailyQuests(assets.dailyQuest, FileOf(configDir, config_files::DailyQuest), progressIds);
}

} // namespace brimvale::game
