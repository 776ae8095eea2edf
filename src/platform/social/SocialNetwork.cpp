/*
 * Both outcomes of a share reach the caller's callback before ShareFeed returns, on the calling
 * thread, and neither depends on Init having run.
 */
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

void DesktopSocialNetwork::ShareFeed(const FeedShare& share, ShareDone done)
{
    if (share.Link.empty()) {
        spdlog::warn("a feed share without a link was not made");
        if (done) {
            done(ShareResult{false, "the share has no link"});
        }
        return;
    }
    spdlog::info("feed share \"{}\" ({}): opening {} in the browser", share.LinkName, share.LinkCaption, share.Link);
    device_->OpenAddress(share.Link);
    if (done) {
        // A default ShareResult is not cancelled and has no error, so Shared() is true once
        // OpenAddress has returned.
        done(ShareResult{});
    }
}

} // namespace brimvale::platform
