/*
 * Sets up the spdlog logger behind the default log calls, with its output format and level; a
 * repeated call adjusts it.
 */
#include "engine/log/Log.h"

#include <spdlog/sinks/stdout_color_sinks.h>

namespace brimvale::engine {

void InitLogging(spdlog::level::level_enum level)
{
    auto logger = spdlog::get("brimvale");
    // spdlog refuses to register a name twice, so a later call reuses the logger.
    if (!logger) {
        logger = spdlog::stderr_color_mt("brimvale");
    }
    logger->set_pattern("[%H:%M:%S.%e] [%^%l%$] %v");
    spdlog::set_default_logger(logger);
    spdlog::set_level(level);
}

} // namespace brimvale::engine
