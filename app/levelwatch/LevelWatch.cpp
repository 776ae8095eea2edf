/*
 * Watches one level file and reloads the level when a changed version can be read. Start records
 * the file's stamp, judges it once and sets up a repeating Poll. Poll compares stamps and, on a
 * change, asks Judge whether the file yields a model before telling the GameController to load.
 * Judge also logs authoring problems and whether the level can be won, without holding back the
 * reload for them.
 */
#include "levelwatch/LevelWatch.h"

#include <sys/stat.h>

#include <spdlog/spdlog.h>

#include "engine/core/Engine.h"
#include "game/level/loop/GameController.h"
#include "lib/Checker.h"
#include "lib/Judge.h"

namespace brimvale::app {

LevelWatch::LevelWatch(std::filesystem::path file, std::filesystem::path assetDir)
    : file_(std::move(file)), assetDir_(std::move(assetDir))
{
}

std::optional<LevelWatch::Stamp> LevelWatch::StampOf(const std::filesystem::path& file)
{
    struct stat info {};
    if (::stat(file.c_str(), &info) != 0) {
        return std::nullopt;
    }
    // Any one of the three differing counts as a change, so a save that renames a new file into
    // place shows by its inode even at equal size. The time is joined into nanoseconds: 5 s and
    // 250 ns give 5000000250.
    return Stamp{static_cast<std::uint64_t>(info.st_ino), static_cast<std::uint64_t>(info.st_size),
                 static_cast<std::int64_t>(info.st_mtim.tv_sec) * 1000000000 + info.st_mtim.tv_nsec};
}

void LevelWatch::Start()
{
    // Taken before judging, so a save made during the first judgement still differs at the next
    // poll.
    seen_ = StampOf(file_);
    spdlog::info("level watch: watching {}", file_.string());
    Judge();
    GetEngine().Every(PollInterval, PollInterval, [this] { Poll(); }, Life());
}

void LevelWatch::Poll()
{
    const std::optional<Stamp> now = StampOf(file_);
    // Between a save's delete and its rename there may briefly be no file: wait for the new one.
    if (!now || now == seen_) {
        return;
    }
    // Recorded before the verdict, so a broken file is reported once per save and not at each
    // poll.
    seen_ = now;
    if (!Judge()) {
        return;
    }
    if (game::GameController* controller = game::GameController::Instance()) {
        controller->LoadLevel(true);
        spdlog::info("level watch: rebuilt {}", file_.filename().string());
    }
}

// True means that the file gave a model, not that the level is good: broken authoring rules and a
// level without a win are logged and still return true.
bool LevelWatch::Judge() const
{
    using namespace game::level_tool;
    const std::string name = file_.filename().string();
    CheckedLevel level;
    try {
        level = ReadLevel(file_, LoadTrapTimings(assetDir_), LoadRunSpeeds(assetDir_));
    } catch (const std::exception& e) {
        spdlog::error("level watch: {} cannot be judged: {}", name, e.what());
        return false;
    }
    if (!level.Model) {
        for (const std::string& problem : level.Problems) {
            spdlog::error("level watch: {} cannot be read, the last good level stays: {}", name, problem);
        }
        return false;
    }
    // The game builds a level that breaks an authoring rule, but the designer should know.
    for (const std::string& problem : CheckAuthoringRules(*level.Model)) {
        spdlog::warn("level watch: {}", problem);
    }
    const Judgement judged = JudgeLevel(*level.Model);
    spdlog::info("level watch: {}: {}", name, Verdict(judged));
    if (!judged.Solved.Win) {
        // What the model could not foresee is often why no order wins.
        for (const std::string& reason : judged.Solved.UnsafeReasons) {
            spdlog::info("level watch: {}: unsafe: {}", name, reason);
        }
    }
    return true;
}

} // namespace brimvale::app
