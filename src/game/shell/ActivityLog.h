#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace brimvale::game {

// What happened since someone last looked: the names of events raised and of sounds requested.
// The automation driver reads and empties it; it costs a push per entry when nobody reads.
struct ActivityLog {
    std::vector<std::string> Events;
    std::vector<std::string> Sounds;

    void Clear()
    {
        Events.clear();
        Sounds.clear();
    }
};

} // namespace brimvale::game
