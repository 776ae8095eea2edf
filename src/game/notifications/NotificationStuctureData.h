#pragma once

#include <string>
#include <vector>

#include "game/notifications/NotificationData.h"
#include "game/notifications/TypeNoti.h"

namespace brimvale::game {

// One kind of reminder: its channel (also its id), how it is delivered, how far ahead, whether
// it is scheduled by itself on every move to the background, and the texts it picks from.
struct NotificationStuctureData {
    TypeNoti type = TypeNoti::OnceTime;
    std::string chanel;
    int minute = 1; // delay from scheduling; for Repeat also the interval
    bool autoSchedule = false;
    std::vector<NotificationData> datas;
};

} // namespace brimvale::game
