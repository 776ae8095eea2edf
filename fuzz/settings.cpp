// The settings file of the outside services' addresses and keys.
#include <stdexcept>

#include "FuzzFile.h"
#include "platform/settings/Settings.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const auto file = brimvale::fuzz::WriteScratch("settings.json", brimvale::fuzz::AsText(data, size));
    try {
        (void)brimvale::platform::Settings::Load(file);
    } catch (const std::runtime_error&) {
    }
    return 0;
}
