#include "platform/social/SocialNetwork.h"

#include <spdlog/spdlog.h>

namespace brimvale::platform {

void DesktopSocialNetwork::Init()
{
    if (!initialised_) {
        initialised_ = true;
        spdlog::info("social network started (desktop: shares open in the browser)");
    }
}

} // namespace brimvale::platform
