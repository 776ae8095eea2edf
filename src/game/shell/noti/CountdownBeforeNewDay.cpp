/*
 * Writes the time left until the new day into a label, once at start and then on a repeating
 * one-second timer that goes through a handle to the component.
 */
#include "game/shell/noti/CountdownBeforeNewDay.h"

#include "engine/core/Engine.h"
#include "game/shell/Util.h"

namespace brimvale::game {

void CountdownBeforeNewDay::Start()
{
    Refresh();
    const engine::Handle<CountdownBeforeNewDay> self = engine::HandleTo(this);
    GetEngine().Every(1.0, 1.0, [self] {
        if (CountdownBeforeNewDay* countdown = self.Get()) {
            countdown->Refresh();
        }
    }, Life());
}

void CountdownBeforeNewDay::Refresh()
{
    engine::Text* text = CountdownText.Get();
    if (text == nullptr) {
        return;
    }
    const std::string left = Util::SecondsToTimeFormatBeforeNewDay();
    std::string content;
    for (std::size_t at = 0;;) {
        const std::size_t mark = Pattern.find("{}", at);
        // For "Ends in {}!" the first pass adds "Ends in " and the time, the second adds "!" and
        // stops. With no mark left, the oversized count makes substr take the whole rest.
        content += Pattern.substr(at, mark - at);
        if (mark == std::string::npos) {
            break;
        }
        content += left;
        at = mark + 2;
    }
    text->Content = content;
}

} // namespace brimvale::game
