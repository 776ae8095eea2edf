/*
 * Picks a level's file by index and replaces the instance on screen with one built from it. The
 * chosen name outlives the instance, so a replay can build the same level again.
 */
#include "game/level/loop/LevelController.h"

#include <spdlog/spdlog.h>

#include "engine/core/Engine.h"
#include "game/level/builder/LevelBuilder.h"
#include "game/level/format/LevelError.h"
#include "game/level/format/LevelFile.h"
#include "game/level/loop/Level.h"
#include "game/shell/Services.h"

namespace brimvale::game {

std::string LevelController::GetLevelByIndex(std::int32_t indexLevel)
{
    // A test level answers for every index, before the configuration is looked at.
    if (assets_.TestLevel) {
        return assets_.TestLevel->string();
    }
    const GameConfig* config = Services().Config.Game;
    if (config == nullptr || config->Levels.empty()) {
        spdlog::error("the game configuration lists no levels (game.json \"Levels\")");
        return {};
    }
    const auto n = static_cast<std::int32_t>(config->Levels.size());
    // With 30 entries, index 30 draws from index 9 on; with 5 entries it becomes 4.
    if (indexLevel >= n) {
        // The list must hold more than FirstRepeatedLevel entries; a shorter one repeats its last.
        indexLevel = n > FirstRepeatedLevel ? GetEngine().Rng().Range(FirstRepeatedLevel, n) : n - 1;
    }
    return config->Levels[static_cast<std::size_t>(std::max(indexLevel, 0))];
}

void LevelController::CreateLevelCurrent(std::int32_t indexLevel, bool isReplay)
{
    if (engine::Object* old = LevelCurrent.Get()) {
        GetEngine().DestroyNow(*old);
    }
    LevelCurrent.Reset();
    // A replay keeps the stored name, since a new lookup past the list's end could draw another
    // level.
    if (!isReplay || levelCurrent_.empty()) {
        levelCurrent_ = GetLevelByIndex(indexLevel);
    }
    if (levelCurrent_.empty()) {
        return;
    }
    try {
        const LevelDefinition definition = LoadLevelFile(assets_.LevelFile(levelCurrent_));
        LevelCurrent = LevelBuilder::Build(GetEngine(), definition, assets_, &GetObject());
        Services().LevelInstanceName = LevelCurrent->Name();
    } catch (const LevelError& e) {
        // The handle was reset above, so after a LevelError CurrentLevel returns null; other
        // exception types pass on to the caller.
        spdlog::error("cannot build level {}: {}", levelCurrent_, e.what());
    }
}

Level* LevelController::CurrentLevel() const
{
    engine::Object* level = LevelCurrent.Get();
    return level != nullptr ? level->GetComponent<Level>().Get() : nullptr;
}

} // namespace brimvale::game
