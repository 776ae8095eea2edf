// A line of the automation driver, read as a command and its typed arguments are asked for.
#include "FuzzFile.h"
#include "driver/DriverLine.h"

using namespace brimvale::app;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    nlohmann::json command;
    try {
        command = ReadCommand(brimvale::fuzz::AsText(data, size));
    } catch (const DriverError&) {
        return 0;
    }
    const auto ask = [&](auto read) {
        try {
            read();
        } catch (const DriverError&) {
        }
    };
    ask([&] { (void)RequireString(command, "key"); });
    ask([&] { (void)RequireNumber(command, "seconds"); });
    ask([&] { (void)RequireInt32(command, "int"); });
    ask([&] { (void)RequireLocalTime(command, "now"); });
    // Answers echo parts of the command; invalid UTF-8 is replaced, never thrown.
    (void)command.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
    return 0;
}
