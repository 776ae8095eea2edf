/*
 * Builds the local date and time from one reading of the system clock, so the calendar fields and
 * the milliseconds belong to the same moment.
 */
#include "platform/device/DeviceClock.h"

#include <chrono>
#include <ctime>

namespace brimvale::platform {

engine::LocalTime DeviceLocalNow()
{
    using namespace std::chrono;
    const auto now = system_clock::now();
    const std::time_t seconds = system_clock::to_time_t(now);
    std::tm local{};
#if defined(_WIN32)
    localtime_s(&local, &seconds);
#else
    localtime_r(&seconds, &local);
#endif
    const auto millis = duration_cast<milliseconds>(now.time_since_epoch()) % 1000;
    // The C fields are offset: March 2024 arrives as year 124, month 2.
    return engine::MakeLocalTime(local.tm_year + 1900, static_cast<unsigned>(local.tm_mon + 1),
                                 static_cast<unsigned>(local.tm_mday), local.tm_hour, local.tm_min, local.tm_sec) +
           milliseconds(millis.count() < 0 ? millis.count() + 1000 : millis.count());
}

} // namespace brimvale::platform
