/*
 * Hides its own object when the target click event is raised, having subscribed to it at Start.
 */
#include "game/level/tutorial/TextTutorial.h"

#include "engine/core/Object.h"
#include "game/shell/events/EventController.h"

namespace brimvale::game {

void TextTutorial::Start() { EventController::OnClickTarget().Subscribe(this, &TextTutorial::Hide); }

void TextTutorial::Hide() { GetObject().SetActive(false); }

} // namespace brimvale::game
