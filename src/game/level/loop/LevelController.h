#pragma once

#include <cstdint>
#include <string>

#include "engine/core/Object.h"
#include "game/level/loop/LevelAssets.h"
#include "game/shell/Singleton.h"

namespace brimvale::game {

class Level;

// Turns a level index into a level instance built from the authored list. The instance is a
// child of the controller's object, so it goes with the screen.
class LevelController final : public Singleton<LevelController> {
public:
    explicit LevelController(LevelAssets assets) : assets_(std::move(assets)) {}

    // The level instance now in the screen; destroyed when replaced.
    engine::Handle<engine::Object> LevelCurrent;

    void CreateLevelCurrent(std::int32_t indexLevel, bool isReplay);
    // The file of the level to play at `indexLevel`: past the end of the list, a random entry
    // from the tenth on.
    std::string GetLevelByIndex(std::int32_t indexLevel);

    Level* CurrentLevel() const;
    // The template the current instance was built from.
    const std::string& Template() const { return levelCurrent_; }
    const LevelAssets& Assets() const { return assets_; }

    // Index of the first entry drawn again once the list is played through.
    static constexpr std::int32_t FirstRepeatedLevel = 9;

private:
    LevelAssets assets_;
    std::string levelCurrent_;
};

} // namespace brimvale::game
