/*
 * Breaks a scratch configuration folder in one way per row and checks that LoadConfigAssets stops
 * with a ConfigError whose text is the expected one. A row of kBrokenCases pairs a breaker, made
 * by Edit or Replace or written as a lambda, with its message. The single parameterised test
 * builds a new ScratchConfigFolder, runs the breaker, fills in the "{dir}" placeholder and only
 * then loads and compares. Many rows lean on the shipped data itself, on list lengths, positions
 * and ids, so changing that data can mean changing the expected messages here.
 */
#include <functional>
#include <string>

#include <gtest/gtest.h>

#include "game/config/ScratchConfigFolder.h"
#include "game/shell/config/ConfigAssets.h"
#include "game/shell/config/ConfigError.h"
#include "engine/json/StrictJson.h"

namespace brimvale::game {
namespace {

using testing::ScratchConfigFolder;
using Json = nlohmann::ordered_json;
using Breaker = std::function<void(const ScratchConfigFolder&)>;

// One way to break the shipped folder, and the single message start-up must stop with.
// "{dir}" in the message stands for the scratch folder.
struct BrokenCase {
    // Becomes the last part of the test's name, so it must be unique in the table and hold only
    // characters googletest accepts in a name; letters alone are used here.
    std::string name;
    // Runs once the folder exists and before it is loaded. It must hold a callable, since calling
    // an empty std::function throws.
    Breaker breakFolder;
    // Compared in full unless messageIsPrefix is set. "{dir}" may stand in it more than once, as
    // in the rows whose message names two files.
    std::string message;
    // The expected text then ends where this project's wording ends, so a reworded parser message
    // does not fail the row.
    bool messageIsPrefix = false; // for texts that end in the JSON library's own wording
};

// Returns a breaker that changes one file as parsed JSON, which suits faults in single fields.
// Both arguments are captured by value because the breaker is called long after this function has
// returned. Inside a change, operator[] with a key that is not there adds the key, so a mistyped
// name creates a new field instead of failing; the UnknownField row uses just that.
Breaker Edit(std::string file, std::function<void(Json&)> change) {
    return [file, change](const ScratchConfigFolder& folder) { folder.Edit(file, change); };
}

// Returns a breaker that writes raw text over a file. It serves faults that a Json value cannot
// hold, such as a syntax error, a comment, a key given twice or a number too large for a double.
Breaker Replace(std::string file, std::string text) {
    return [file, text](const ScratchConfigFolder& folder) { folder.Write(file, text); };
}

// Joins the piece to itself the given number of times: "[0]" taken 2 times gives "[0][0]". Zero or
// a negative count gives an empty string.
std::string Repeated(std::string_view piece, int times) {
    std::string text;
    for (int i = 0; i < times; ++i) {
        text += piece;
    }
    return text;
}

// Puts the folder's path in place of each "{dir}". The message is taken by value, so the table's
// own text stays as it is. The search goes on behind the inserted path, not at its start, so a
// path that itself contained "{dir}" could not keep the loop running for ever.
std::string Expand(std::string message, const std::string& dir) {
    for (auto at = message.find("{dir}"); at != std::string::npos; at = message.find("{dir}", at + dir.size())) {
        // 5 is the length of "{dir}". With "/tmp/x" as the folder, "{dir}/a.json" becomes
        // "/tmp/x/a.json" and the search resumes at index 6.
        message.replace(at, 5, dir);
    }
    return message;
}

// Adds nothing but the parameter type; the folder and the texts are locals of the test body, so no
// row can see what another one did.
class StrictReaderTest : public ::testing::TestWithParam<BrokenCase> {};

// Passes only if loading throws a ConfigError with the right text. An exception of another type is
// not caught here and googletest reports it as a failure, so an error leaking out of the JSON
// library does not count as a proper stop.
TEST_P(StrictReaderTest, StopsWithOneMessageNamingFileAndField) {
    const ScratchConfigFolder folder;
    GetParam().breakFolder(folder);
    // generic_string uses forward slashes on Windows too, which matches the "/" written between
    // folder and file in the messages.
    const std::string expected = Expand(GetParam().message, folder.Path().generic_string());
    try {
        LoadConfigAssets(folder.Path());
        // Reached only when the load returns normally, which means the fault went unnoticed.
        FAIL() << "loaded without complaint; expected: " << expected;
    } catch (const ConfigError& error) {
        const std::string actual = error.what();
        if (GetParam().messageIsPrefix) {
            // substr from 0 does not throw when the actual text is the shorter one; the comparison
            // simply fails. The whole text is printed as well, since the cut one hides the
            // library's part.
            EXPECT_EQ(actual.substr(0, expected.size()), expected) << actual;
        } else {
            EXPECT_EQ(actual, expected);
        }
    }
}

// The rows run from unreadable files, through single fields, to rules across fields and files.
// Counts follow from one edit to the shipped data: PartWeek takes 1 of 14 rewards away and expects
// 13, LoopNotAWeek adds 1 to 7 and expects 8. In NestedBeyondAnyFile the object is level 1 and the
// value of Levels level 2, so 63 indexes further in lies level 65, the first past 64. Two rows
// build their number with ShownNumber from a float, because 1e30 as a float is not the same value
// as the double in the file.
const BrokenCase kBrokenCases[] = {
    // Files that cannot be read at all.
    {"MissingFile", [](const ScratchConfigFolder& f) { f.Remove("target.json"); }, "{dir}/target.json: file not found"},
    {"SyntaxError", Replace("game.json", "{\n  \"Levels\": [\n}\n"),
     "{dir}/game.json: invalid JSON, parse error at line 3, column 1", true},
    {"CommentsAreNotJson", Replace("daily_reward.json", "// weekly coins\n{}"),
     "{dir}/daily_reward.json: invalid JSON, parse error at line 1, column 1", true},
    {"TopLevelNotAnObject", Replace("country.json", "[]"), "{dir}/country.json: expected an object, got an array"},
    {"DuplicateKey",
     Replace("daily_reward.json", R"({"DailyRewards": [], "DailyRewardsLoop": [], "DailyRewardsLoop": []})"),
     "{dir}/daily_reward.json: field \"DailyRewardsLoop\": field appears twice"},
    {"DuplicateKeyDeepInAList",
     Replace("universe.json", R"({"Worlds": [{"Castles": [[], {}]}, {"Castles": [{"Levels": [1, {"Id": "a", "Id": "b"}]}]}]})"),
     "{dir}/universe.json: field \"Worlds[1].Castles[0].Levels[1].Id\": field appears twice"},

    // Fields that are not what the record declares.
    {"UnknownField", Edit("game.json", [](Json& j) { j["SpeedWalk"] = 4; }),
     "{dir}/game.json: field \"SpeedWalk\": unknown field"},
    {"MisspeltFieldIsReportedAsUnknown",
     Edit("game.json", [](Json& j) { j["LevelShowRates"] = j["LevelShowRate"]; j.erase("LevelShowRate"); }),
     "{dir}/game.json: field \"LevelShowRates\": unknown field"},
    {"RunTimeCounterIsNotAuthored", Edit("achievement.json", [](Json& j) { j["AchievementDatas"][0]["NumberTemp"] = 5; }),
     "{dir}/achievement.json: field \"AchievementDatas[0].NumberTemp\": unknown field"},
    {"MissingRequiredField", Edit("game.json", [](Json& j) { j.erase("CoinBonusPerLevel"); }),
     "{dir}/game.json: field \"CoinBonusPerLevel\": missing required field"},
    {"MissingRequiredFieldInAList", Edit("universe.json", [](Json& j) { j["Worlds"][1].erase("LevelUnlock"); }),
     "{dir}/universe.json: field \"Worlds[1].LevelUnlock\": missing required field"},
    {"WrongTypeInAList", Edit("game.json", [](Json& j) { j["Levels"] = {"levels/a.tmj", "levels/b.tmj", "levels/c.tmj", 7}; }),
     "{dir}/game.json: field \"Levels[3]\": expected a string, got a number"},
    {"WrongTypeDeepInLists", Edit("universe.json", [](Json& j) { j["Worlds"][2]["Castles"][1]["Levels"][0]["Cost"] = "cheap"; }),
     "{dir}/universe.json: field \"Worlds[2].Castles[1].Levels[0].Cost\": expected an integer, got a string"},
    {"FractionForAnInteger", Edit("daily_reward.json", [](Json& j) { j["DailyRewards"][3] = 2.5; }),
     "{dir}/daily_reward.json: field \"DailyRewards[3]\": expected an integer, got 2.5"},
    {"IntegerBeyond32Bits", Edit("hero.json", [](Json& j) { j["SkinDatas"][1]["Coin"] = 3000000000LL; }),
     "{dir}/hero.json: field \"SkinDatas[1].Coin\": expected a 32-bit integer, got 3000000000"},
    {"NumberForABoolean", Edit("game.json", [](Json& j) { j["EnableTest"] = 1; }),
     "{dir}/game.json: field \"EnableTest\": expected true or false, got a number"},
    {"ShortVector", Edit("library.json", [](Json& j) { j["LibraryDatas"][0]["Scale"] = {1, 1}; }),
     "{dir}/library.json: field \"LibraryDatas[0].Scale\": expected an array of 3 numbers [x, y, z], got an array of 2"},
    {"ObjectExpected", Edit("library.json", [](Json& j) { j["LibraryDatas"][2]["LibraryAnimation"] = "idle"; }),
     "{dir}/library.json: field \"LibraryDatas[2].LibraryAnimation\": expected an object, got a string"},
    {"UnknownEnumName", Edit("sound.json", [](Json& j) { j["SoundDatas"][3]["SoundType"] = "Buttonclick"; }),
     "{dir}/sound.json: field \"SoundDatas[3].SoundType\": unknown SoundType \"Buttonclick\""},
    {"EnumWrittenAsInteger", Edit("target.json", [](Json& j) { j["TargetDatas"][0]["LevelTarget"] = 1; }),
     "{dir}/target.json: field \"TargetDatas[0].LevelTarget\": expected a string, got a number"},

    // Well-formed files that the game could not start from.
    {"NoDefaultSkin", Edit("princess.json", [](Json& j) { j["SkinNameDefault"] = "princess_missing"; }),
     "{dir}/princess.json: field \"SkinNameDefault\": no skin in SkinDatas is named \"princess_missing\""},
    {"NoDefaultWorld", Edit("universe.json", [](Json& j) { j["Worlds"][0]["LevelUnlock"] = 5; }),
     "{dir}/universe.json: field \"Worlds\": no world has LevelUnlock 0, so a new player has no world to stand in"},
    {"WorldTwice", Edit("universe.json", [](Json& j) { j["Worlds"][4]["WorldType"] = j["Worlds"][1]["WorldType"]; }),
     "{dir}/universe.json: field \"Worlds[4].WorldType\": Desert is already the world of Worlds[1]"},
    {"StageIdTwice",
     Edit("universe.json", [](Json& j) { j["Worlds"][1]["Castles"][0]["Levels"][2]["Id"] = j["Worlds"][0]["Castles"][0]["Levels"][0]["Id"]; }),
     "{dir}/universe.json: field \"Worlds[1].Castles[0].Levels[2].Id\": \"CASTLE_EARTH_0_0\" is already the id of "
     "{dir}/universe.json field \"Worlds[0].Castles[0].Levels[0].Id\""},
    {"StageIdIsAStoreKey", Edit("universe.json", [](Json& j) { j["Worlds"][2]["Castles"][4]["Levels"][1]["Id"] = "COIN_TOTAL"; }),
     "{dir}/universe.json: field \"Worlds[2].Castles[4].Levels[1].Id\": \"COIN_TOTAL\" is a stage's built flag and "
     "would share its stored value with a key of the player store"},
    {"StageIdIsASkinId", Edit("universe.json", [](Json& j) { j["Worlds"][0]["Castles"][1]["Levels"][0]["Id"] = "HERO_SKIN_KNIGHT"; }),
     "{dir}/universe.json: field \"Worlds[0].Castles[1].Levels[0].Id\": \"HERO_SKIN_KNIGHT\" is a stage's built flag and "
     "would share its stored value with the id of the hero skin \"hero_knight\""},
    {"StageIdInAComposedKeyFamily",
     Edit("universe.json", [](Json& j) { j["Worlds"][0]["Castles"][0]["Levels"][0]["Id"] = "DAILY_QUEST_1_1Claimed"; }),
     "{dir}/universe.json: field \"Worlds[0].Castles[0].Levels[0].Id\": \"DAILY_QUEST_1_1Claimed\" is a stage's built flag "
     "and would share its stored value with the keys of the daily quest \"DAILY_QUEST_1_1\""},
    {"MalformedCountryCode", Edit("country.json", [](Json& j) { j["CountryDatas"][3]["Code"] = "bgd"; }),
     "{dir}/country.json: field \"CountryDatas[3].Code\": expected two upper-case letters, got \"bgd\""},
    {"NoFallbackCountry",
     Edit("country.json", [](Json& j) {
         // A reference, so that the erase below acts on the document being edited. On a copy, the
         // entry would stay in the file and the row would find nothing to report.
         auto& list = j["CountryDatas"];
         for (auto it = list.begin(); it != list.end(); ++it) {
             // The loop must end right after the erase, because erasing from the array invalidates
             // the iterator that ++it would use next. Only the first "US" entry is removed, so the
             // row relies on the list holding just one.
             if ((*it)["Code"] == "US") { list.erase(it); break; }
         }
     }),
     "{dir}/country.json: field \"CountryDatas\": no entry has the code \"US\", the fallback for regions that are not listed"},
    {"PartWeek", Edit("daily_reward.json", [](Json& j) { j["DailyRewards"].erase(j["DailyRewards"].begin()); }),
     "{dir}/daily_reward.json: field \"DailyRewards\": expected whole weeks (a multiple of 7 entries), got 13 entries"},
    {"LoopNotAWeek", Edit("daily_reward.json", [](Json& j) { j["DailyRewardsLoop"].push_back(900); }),
     "{dir}/daily_reward.json: field \"DailyRewardsLoop\": expected 7 entries, one per day of the week, got 8"},
    {"SkinDayPastFirstCycle", Edit("daily_reward.json", [](Json& j) { j["DailyRewardsSkin"][1] = 14; }),
     "{dir}/daily_reward.json: field \"DailyRewardsSkin[1]\": day 14 is outside the first cycle (days 0 to 13)"},
    {"MoreSkinDaysThanDailySkins", Edit("daily_reward.json", [](Json& j) { j["DailyRewardsSkin"].push_back(3); }),
     "{dir}/daily_reward.json: field \"DailyRewardsSkin\": 3 skin days, but {dir}/hero.json has only 2 skins of type Daily"},
    {"MoreMilestonesThanAchievementSkins",
     Edit("achievement.json", [](Json& j) { j["AchievementTargetDatas"].push_back({{"Number", 15}, {"Id", "ACHIEVEMENT_TARGET_15"}}); }),
     "{dir}/achievement.json: field \"AchievementTargetDatas\": 4 milestones, but {dir}/hero.json has only 3 skins of type Achievement"},
    {"QuestIdTakenByAnAchievement",
     Edit("daily_quest.json", [](Json& j) { j["DailyQuestDays"][2]["DailyQuestDayItems"][1]["Id"] = "ACHIEVEMENT_CHEST"; }),
     "{dir}/daily_quest.json: field \"DailyQuestDays[2].DailyQuestDayItems[1].Id\": \"ACHIEVEMENT_CHEST\" is already "
     "the id of {dir}/achievement.json field \"AchievementDatas[7].Id\""},
    {"EmptyProgressId", Edit("achievement.json", [](Json& j) { j["AchievementTargetDatas"][0]["Id"] = ""; }),
     "{dir}/achievement.json: field \"AchievementTargetDatas[0].Id\": must not be empty"},
    {"NoQuestDays", Edit("daily_quest.json", [](Json& j) { j["DailyQuestDays"] = Json::array(); }),
     "{dir}/daily_quest.json: field \"DailyQuestDays\": expected at least one day's list"},

    // Texts that would overflow the stack or throw from the JSON library, and numbers that read
    // well but play could not use.
    {"NestedBeyondAnyFile", Replace("game.json", "{\"Levels\": " + std::string(50000, '[') + std::string(50000, ']') + "}"),
     "{dir}/game.json: field \"Levels" + Repeated("[0]", 63) + "\": nested more than 64 deep"},
    {"NumberBeyondADouble", Replace("game.json", R"({"SpeedRun": 1e400})"),
     "{dir}/game.json: invalid JSON, number overflow parsing '1e400'", true},
    {"NumberBeyondAFloat", Edit("game.json", [](Json& j) { j["DurationPopup"] = 1e300; }),
     "{dir}/game.json: field \"DurationPopup\": expected a number within a float's range, got 1e+300"},
    {"RunSpeedZero", Edit("game.json", [](Json& j) { j["SpeedRun"] = 0; }),
     "{dir}/game.json: field \"SpeedRun\": must be from 0.1 to 100, got 0"},
    {"StairSpeedHugelyNegative", Edit("game.json", [](Json& j) { j["SpeedRunUp"] = -1e38; }),
     "{dir}/game.json: field \"SpeedRunUp\": must be from 0.1 to 100, got " + engine::json::ShownNumber(-1e38f)},
    {"PopupThatNeverCloses", Edit("game.json", [](Json& j) { j["DurationPopup"] = 1e30; }),
     "{dir}/game.json: field \"DurationPopup\": must be from 0 to 10, got " + engine::json::ShownNumber(1e30f)},
    {"LevelBonusThatOverflowsFiveTimesOver", Edit("game.json", [](Json& j) { j["CoinBonusPerLevel"] = 1000000000; }),
     "{dir}/game.json: field \"CoinBonusPerLevel\": must be from 0 to 1000000, got 1000000000"},
    {"DailyRewardBeyondAnyPrize", Edit("daily_reward.json", [](Json& j) { j["DailyRewardsLoop"][6] = 2147483647; }),
     "{dir}/daily_reward.json: field \"DailyRewardsLoop[6]\": must be from 0 to 1000000, got 2147483647"},
    {"QuestBonusNegative",
     Edit("daily_quest.json", [](Json& j) { j["DailyQuestDays"][1]["DailyQuestDayItems"][0]["Bonus"] = -5; }),
     "{dir}/daily_quest.json: field \"DailyQuestDays[1].DailyQuestDayItems[0].Bonus\": must be from 0 to 1000000, got -5"},
};

// Names each test after its row, for example
// BrokenFolders/StrictReaderTest.StopsWithOneMessageNamingFileAndField/MissingFile. Without the
// lambda the rows would be called 0, 1, 2 and so on, and their names would shift whenever a row is
// inserted.
INSTANTIATE_TEST_SUITE_P(BrokenFolders, StrictReaderTest, ::testing::ValuesIn(kBrokenCases),
                         [](const auto& caseInfo) { return caseInfo.param.name; });

} // namespace
} // namespace brimvale::game
