/*
 * Shows the level number and goal on a banner each time a level start is raised. The current level
 * supplies the goal, and the target configuration turns it into an icon and a text.
 */
#include "game/level/loop/Target.h"

#include <string>

#include "game/level/loop/Level.h"
#include "game/level/loop/LevelController.h"
#include "game/shell/data/Data.h"
#include "game/shell/events/EventController.h"

namespace brimvale::game {

const TargetData* GetTargetData(const TargetConfig& config, LevelTarget levelTarget)
{
    for (const TargetData& data : config.TargetDatas) {
        if (data.LevelTarget == levelTarget) {
            // Points into the configuration's own list, so it holds only while that list is left
            // unchanged.
            return &data;
        }
    }
    return nullptr;
}

void Target::Start()
{
    // A single-slot event: this banner replaces whatever listened before.
    EventController::LevelStarted().Subscribe(this, &Target::ChangeText);
}

void Target::ChangeText()
{
    const LevelController* levels = LevelController::Instance();
    const Level* level = levels != nullptr ? levels->CurrentLevel() : nullptr;
    const TargetConfig* config = Services().Config.Target;
    const std::string number = std::to_string(Data::IndexLevelCurrent() + 1);
    // Stays null if the level, the configuration or a matching entry is missing.
    const TargetData* data = level != nullptr && config != nullptr ? GetTargetData(*config, level->LevelTarget) : nullptr;
    // A goal the configuration does not describe shows the number alone and no icon.
    if (engine::Image* image = Image.Get()) {
        image->Sprite = data != nullptr ? data->Sprite : std::string();
        image->GetObject().SetActive(data != nullptr);
    }
    if (engine::Text* text = Text.Get()) {
        // Index 4 gives "Level 5: " and the goal's text, or just "Level 5".
        text->Content = data != nullptr ? "Level " + number + ": " + data->Text : "Level " + number;
    }
}

} // namespace brimvale::game
