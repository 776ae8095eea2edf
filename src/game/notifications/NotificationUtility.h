#pragma once

#include <vector>

#include "game/notifications/NotificationData.h"

namespace brimvale::game {

struct NotificationUtility {
    NotificationUtility() = delete;

    // One of the texts at random; none gives the empty text. The index is drawn below the last
    // index, so of two or more texts the last is never picked.
    static NotificationData PickRandom(const std::vector<NotificationData>& collection);
};

} // namespace brimvale::game
