#pragma once

#include <functional>
#include <optional>

#include "engine/time/GameClock.h"
#include "engine/time/LocalTime.h"

namespace brimvale::engine {

// The local wall clock: dates, days since the first start, countdowns to midnight. In play it
// reads the device's clock through a source the platform layer provides; once set by hand (a
// test, the driver, --now) it runs on with game time from the value it was given.
class WallClock {
public:
    using Source = std::function<LocalTime()>;

    explicit WallClock(const GameClock& gameClock) : gameClock_(&gameClock) {}

    void UseSource(Source source)
    {
        source_ = std::move(source);
        manual_.reset();
    }

    void Set(LocalTime now)
    {
        manual_ = now;
        gameTimeAtSet_ = gameClock_->Time();
    }

    LocalTime Now() const
    {
        if (manual_) {
            const auto elapsed = std::chrono::milliseconds(
                static_cast<long long>((gameClock_->Time() - gameTimeAtSet_) * 1000.0 + 0.5));
            return *manual_ + elapsed;
        }
        if (source_) {
            return source_();
        }
        return LocalTime{}; // no source wired: the epoch, never a hidden read of the OS clock
    }

private:
    const GameClock* gameClock_;
    Source source_;
    std::optional<LocalTime> manual_;
    double gameTimeAtSet_ = 0;
};

} // namespace brimvale::engine
