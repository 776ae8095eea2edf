/*
 * Reads the configuration files into one ConfigAssets and lets it out only after it has passed the
 * checks. For each file, LoadAsset parses the text and fills the matching asset, with the
 * ReadFields overloads giving the keys of each record. Once all files are read, CheckConfigBounds
 * tests single numbers and CheckConfigAssets tests what records and files expect of each other. A
 * fault ends the load by an exception, so a caller never receives a partly filled set.
 */
#include "game/shell/config/ConfigAssets.h"

#include "game/shell/config/ConfigBounds.h"
#include "game/shell/config/ConfigChecks.h"
#include "game/shell/config/StrictJson.h"

namespace brimvale::game {

// The field lists of the files. Each record names its fields in declared order; Optional
// marks the fields whose constructor default an authored file may leave out.

void ReadFields(ObjectReader& r, GameConfig& c) {
    // The string is the key in the file and the other argument is the member it fills. Renaming
    // the member alone leaves authored files valid, while changing the string makes them fail.
    r.Required("FXCoinChest", c.FXCoinChest);
    r.Required("FXSelectEnemy", c.FXSelectEnemy);
    r.Required("HandTutorial", c.HandTutorial);
    r.Required("CoinBonusPerLevel", c.CoinBonusPerLevel);
    r.Required("PercentProgressGiftBonused", c.PercentProgressGiftBonused);
    // When one of these is left out its default stays, and CheckConfigBounds then tests that
    // default like an authored value. A default outside the range would therefore refuse each file
    // that omits the field.
    r.Optional("DurationPopup", c.DurationPopup);
    r.Optional("SpeedRun", c.SpeedRun);
    r.Optional("SpeedRunUp", c.SpeedRunUp);
    r.Required("EnableTest", c.EnableTest);
    r.Required("LevelShowRate", c.LevelShowRate);
    r.Required("Level", c.Level);
    r.Required("Levels", c.Levels);
}

void ReadFields(ObjectReader& r, SoundData& d) {
    r.Required("SoundType", d.SoundType);
    r.Required("Clip", d.Clip);
}

void ReadFields(ObjectReader& r, SoundConfig& c) {
    r.Required("SoundDatas", c.SoundDatas);
}

void ReadFields(ObjectReader& r, TargetData& d) {
    r.Required("LevelTarget", d.LevelTarget);
    r.Required("Sprite", d.Sprite);
    r.Required("Text", d.Text);
}

void ReadFields(ObjectReader& r, TargetConfig& c) {
    r.Required("TargetDatas", c.TargetDatas);
}

void ReadFields(ObjectReader& r, SkinData& d) {
    r.Required("SkinName", d.SkinName);
    r.Required("Id", d.Id);
    r.Required("Name", d.Name);
    r.Required("SkinType", d.SkinType);
    r.Required("Coin", d.Coin);
    r.Required("Giftcode", d.Giftcode);
    r.Required("PumpkinCount", d.PumpkinCount);
    r.Required("DayDaily", d.DayDaily);
}

// Both hero.json and princess.json are read through this list, so a field made required here or in
// SkinData must be added to both files.
void ReadFields(ObjectReader& r, SkinConfig& c) {
    r.Required("SkeletonDataAsset", c.SkeletonDataAsset);
    r.Required("SkinDatas", c.SkinDatas);
    r.Required("SkinNameDefault", c.SkinNameDefault);
}

// The id also serves as the key of the stage's stored built flag, so changing it in the file cuts
// players off from what they have already built.
void ReadFields(ObjectReader& r, CastleLevel& d) {
    r.Required("Id", d.Id);
    r.Required("Sprite", d.Sprite);
    r.Required("Cost", d.Cost);
}

void ReadFields(ObjectReader& r, CastleConfig& c) {
    r.Required("Levels", c.Levels);
}

// At least one world needs LevelUnlock 0, which CheckUniverse tests once the whole list is there.
void ReadFields(ObjectReader& r, WorldConfig& w) {
    r.Required("WorldType", w.WorldType);
    r.Required("LevelUnlock", w.LevelUnlock);
    r.Required("Castles", w.Castles);
    r.Required("Background", w.Background);
}

void ReadFields(ObjectReader& r, UniverseConfig& c) {
    r.Required("Worlds", c.Worlds);
}

// CheckDailyRewards later ties these lists together: DailyRewards holds whole weeks,
// DailyRewardsLoop holds one week, and DailyRewardsSkin holds 0-based positions in DailyRewards.
void ReadFields(ObjectReader& r, DailyRewardConfig& c) {
    r.Required("DailyRewards", c.DailyRewards);
    r.Required("DailyRewardsLoop", c.DailyRewardsLoop);
    r.Required("DailyRewardsSkin", c.DailyRewardsSkin);
}

void ReadFields(ObjectReader& r, LibrarySkeletonData& d) {
    r.Required("Idle", d.Idle);
    r.Required("SkinName", d.SkinName);
}

// Image and SkeDataAsset are each optional, so an entry that has neither still passes this list.
void ReadFields(ObjectReader& r, LibraryData& d) {
    r.Optional("Image", d.Image);
    r.Optional("SkeDataAsset", d.SkeDataAsset);
    r.Required("Name", d.Name);
    r.Required("LevelUnlock", d.LevelUnlock);
    r.Required("Sprite", d.Sprite);
    r.Required("Description", d.Description);
    r.Required("LibraryAnimation", d.LibraryAnimation);
    r.Optional("IsFlipX", d.IsFlipX);
    r.Optional("Scale", d.Scale);
    r.Optional("Offset", d.Offset);
    r.Optional("Rotation", d.Rotation);
    r.Optional("IsFlipX2", d.IsFlipX2);
    r.Optional("Scale2", d.Scale2);
    r.Optional("Offset2", d.Offset2);
}

void ReadFields(ObjectReader& r, LibraryConfig& c) {
    r.Required("LibraryDatas", c.LibraryDatas);
}

void ReadFields(ObjectReader& r, CountryData& d) {
    r.Required("Name", d.Name);
    r.Required("Code", d.Code);
    r.Required("Icon", d.Icon);
}

void ReadFields(ObjectReader& r, CountryConfig& c) {
    r.Required("CountryDatas", c.CountryDatas);
}

// The running level's count is run-time state and deliberately not a field of the file.
void ReadFields(ObjectReader& r, AchievementData& d) {
    r.Required("Type", d.Type);
    r.Required("Id", d.Id);
    r.Required("Text", d.Text);
    r.Required("Sprite", d.Sprite);
    r.Required("NumberTarget", d.NumberTarget);
    r.Required("Bonus", d.Bonus);
}

// The id shares one set of names with achievements and daily quests, so it must differ from theirs
// too.
void ReadFields(ObjectReader& r, AchievementTargetData& d) {
    r.Required("Number", d.Number);
    r.Required("Id", d.Id);
}

void ReadFields(ObjectReader& r, AchievementConfig& c) {
    r.Required("AchievementDatas", c.AchievementDatas);
    r.Required("AchievementTargetDatas", c.AchievementTargetDatas);
}

void ReadFields(ObjectReader& r, DailyQuestData& d) {
    r.Required("Type", d.Type);
    r.Required("Text", d.Text);
    r.Required("Sprite", d.Sprite);
}

// The running count and the link to the kind are run-time state and deliberately not fields of the file.
void ReadFields(ObjectReader& r, DailyQuestDayItem& d) {
    r.Required("Type", d.Type);
    r.Required("Id", d.Id);
    r.Required("NumberTarget", d.NumberTarget);
    r.Required("Bonus", d.Bonus);
}

// Each day is an object around its list, as in {"DailyQuestDayItems": [...]}, not a bare array.
void ReadFields(ObjectReader& r, DailyQuestDay& d) {
    r.Required("DailyQuestDayItems", d.DailyQuestDayItems);
}

void ReadFields(ObjectReader& r, DailyQuestConfig& c) {
    r.Required("DailyQuestDatas", c.DailyQuestDatas);
    r.Required("DailyQuestDays", c.DailyQuestDays);
}

namespace {

// One text for the file name goes both to the parser and to the location, so syntax errors and
// field errors name the file alike. generic_string writes it with forward slashes on every
// platform.
template <typename Asset>
void LoadAsset(const std::filesystem::path& configDir, std::string_view fileName, Asset& out) {
    const std::filesystem::path file = configDir / fileName;
    const std::string shownName = file.generic_string();
    // The empty path stands for the root of the file.
    ReadValue(ParseConfigFile(file, shownName), JsonLocation{shownName, {}}, out);
}

} // namespace

// Files are read one after another, so when two are faulty only the earlier one in this order is
// reported.
ConfigAssets LoadConfigAssets(const std::filesystem::path& configDir) {
    ConfigAssets assets;
    LoadAsset(configDir, config_files::Game, assets.game);
    LoadAsset(configDir, config_files::Sound, assets.sound);
    LoadAsset(configDir, config_files::Target, assets.target);
    LoadAsset(configDir, config_files::Hero, assets.hero);
    LoadAsset(configDir, config_files::Princess, assets.princess);
    LoadAsset(configDir, config_files::Universe, assets.universe);
    LoadAsset(configDir, config_files::DailyReward, assets.dailyReward);
    LoadAsset(configDir, config_files::Library, assets.library);
    LoadAsset(configDir, config_files::Country, assets.country);
    LoadAsset(configDir, config_files::Achievement, assets.achievement);
    LoadAsset(configDir, config_files::DailyQuest, assets.dailyQuest);
    // Both checks need the complete set, since some rules compare two files, such as the skin days
    // against the hero's skins. They must stay below the last LoadAsset.
    CheckConfigBounds(assets, configDir);
    CheckConfigAssets(assets, configDir);
    // The type cannot be copied; the local is moved out or built directly in the caller's object.
    return assets;
}

} // namespace brimvale::game
