#include "platform/device/DesktopDeviceInfo.h"

#include <cctype>
#include <cstdlib>

#include <SDL.h>
#include <spdlog/spdlog.h>

#if defined(__unix__) || defined(__APPLE__)
#include <ifaddrs.h>
#include <net/if.h>
#endif

namespace brimvale::platform {

std::string DesktopDeviceInfo::RegionCode() const
{
    // A POSIX locale name carries the region after the underscore: "en_GB.UTF-8" -> "GB".
    for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        const char* value = std::getenv(variable);
        if (value == nullptr) {
            continue;
        }
        const std::string locale(value);
        const auto underscore = locale.find('_');
        if (underscore != std::string::npos && locale.size() >= underscore + 3) {
            std::string code = locale.substr(underscore + 1, 2);
            if (std::isalpha(static_cast<unsigned char>(code[0])) && std::isalpha(static_cast<unsigned char>(code[1]))) {
                for (char& ch : code) {
                    ch = static_cast<char>(std::toupper(static_cast<unsigned char>(ch)));
                }
                return code;
            }
        }
    }
    return {};
}

bool DesktopDeviceInfo::IsReachable() const
{
#if defined(__unix__) || defined(__APPLE__)
    // Reachable means some interface other than loopback is up: what a phone reports as
    // "no network at all" is the absence of any such link.
    ifaddrs* list = nullptr;
    if (getifaddrs(&list) != 0) {
        return true;
    }
    bool reachable = false;
    for (ifaddrs* entry = list; entry != nullptr; entry = entry->ifa_next) {
        const unsigned flags = entry->ifa_flags;
        if ((flags & IFF_UP) && (flags & IFF_RUNNING) && !(flags & IFF_LOOPBACK)) {
            reachable = true;
            break;
        }
    }
    freeifaddrs(list);
    return reachable;
#else
    return true;
#endif
}

void DesktopDeviceInfo::OpenAddress(const std::string& address)
{
    if (SDL_OpenURL(address.c_str()) != 0) {
        spdlog::warn("could not open {}: {}", address, SDL_GetError());
    }
}

} // namespace brimvale::platform
