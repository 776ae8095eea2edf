#pragma once

#include <cstdint>
#include <string>

#include "game/shell/config/AchievementConfig.h"

namespace brimvale::game {

// One achievement: its authored record, the running level's count (kept by the achievements,
// since the published records are shared read-only) and its stored values. A view, cheap to
// copy; valid while the achievements live.
class Achievement {
public:
    Achievement(const AchievementData& data, std::int32_t& numberTemp) : data_(&data), numberTemp_(&numberTemp) {}

    const AchievementData& Data() const { return *data_; }
    const std::string& Id() const { return data_->Id; }
    AchievementType Type() const { return data_->Type; }
    std::int32_t NumberTarget() const { return data_->NumberTarget; }
    std::int32_t Bonus() const { return data_->Bonus; }

    std::int32_t NumberTemp() const { return *numberTemp_; }
    void SetNumberTemp(std::int32_t value) { *numberTemp_ = value; }

    // Stored under "NUMBER_CURRENT" + Id + "Achievement".
    std::int32_t NumberCurrent() const;
    void SetNumberCurrent(std::int32_t value);
    // Stored under Id + "Claimed".
    bool IsClaimed() const;
    void SetIsClaimed(bool value);

    bool IsUnlocked() const { return NumberCurrent() >= NumberTarget(); }
    bool HasNoti() const { return IsUnlocked() && !IsClaimed(); }
    std::string Title() const;
    std::string Number() const;

private:
    const AchievementData* data_;
    std::int32_t* numberTemp_;
};

} // namespace brimvale::game
