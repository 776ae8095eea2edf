/*
 * Picks a reminder text: an empty list gives an empty text, a single text is returned without a
 * draw, and longer lists use the engine's random generator.
 */
#include "game/notifications/NotificationUtility.h"

#include "game/shell/Services.h"

namespace brimvale::game {

NotificationData NotificationUtility::PickRandom(const std::vector<NotificationData>& collection)
{
    if (collection.empty()) {
        return {};
    }
    if (collection.size() == 1) {
        return collection.front();
    }
    const int last = static_cast<int>(collection.size()) - 1;
    return collection[static_cast<std::size_t>(Services().Engine().Rng().Range(0, last))];
}

} // namespace brimvale::game
