/*
 * Numbers the badge types and gives each a printable name. The values serve as indexes, into the
 * names here and into the feature hooks in ButtonNoti, so they have to stay contiguous from 0.
 */
#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>

namespace brimvale::game {

// What a menu badge stands for; each asks its own feature whether something waits there.
enum class NotiType : std::int32_t {
    Universe = 0,
    World = 1,
    Build = 2,
    Skin = 3,
    Daily = 4,
    Achievement = 5,
    DailyQuest = 6,
    Facebook = 7,
    Login = 8,
    AchievementDailyQuest = 9,
    Halloween = 10,
    LuckySpin = 11,
};

// One more than the highest value (11); a new type needs this raised and a name added at the same
// position below.
inline constexpr std::size_t NotiTypeCount = 12;

inline constexpr std::string_view NotiTypeName(NotiType type)
{
    constexpr std::string_view names[NotiTypeCount] = {
        "Universe", "World",    "Build", "Skin",  "Daily",     "Achievement", "DailyQuest", "Facebook",
        "Login",    "AchievementDailyQuest", "Halloween", "LuckySpin",
    };
    const auto index = static_cast<std::size_t>(type);
    // A negative value casts to a huge index, so this single check covers both ends.
    return index < NotiTypeCount ? names[index] : std::string_view("Unknown");
}

} // namespace brimvale::game
