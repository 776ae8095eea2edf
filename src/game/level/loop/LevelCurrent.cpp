/*
 * Keeps a text label showing the current level's number, rewritten on each level change event.
 */
#include "game/level/loop/LevelCurrent.h"

#include <string>

#include "game/shell/data/Data.h"
#include "game/shell/events/EventController.h"

namespace brimvale::game {

void LevelCurrent::Awake()
{
    EventController::LevelCurrentChanged().Subscribe(this, &LevelCurrent::UpdateLevelText);
    // Fills the label at once, without waiting for the first change.
    UpdateLevelText();
}

void LevelCurrent::UpdateLevelText()
{
    if (engine::Text* text = Level.Get()) {
        text->Content = "Level " + std::to_string(Data::IndexLevelCurrent() + 1);
    }
}

} // namespace brimvale::game
