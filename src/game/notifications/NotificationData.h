#pragma once

#include <string>

namespace brimvale::game {

// One text a reminder may show.
struct NotificationData {
    std::string title;
    std::string message;
};

} // namespace brimvale::game
