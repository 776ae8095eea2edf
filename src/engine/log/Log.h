#pragma once

#include <spdlog/spdlog.h>

namespace brimvale::engine {

// Logs go to standard error, so that standard output stays free for the driver's answers.
void InitLogging(spdlog::level::level_enum level = spdlog::level::info);

} // namespace brimvale::engine
