#pragma once

#include <functional>
#include <string>

#include "platform/device/DeviceInfo.h"

namespace brimvale::platform {

// A post to the player's feed, as the social SDK takes it: empty fields are left out.
struct FeedShare {
    std::string To;
    std::string Link;
    std::string LinkName;
    std::string LinkCaption;
    std::string LinkDescription;
    std::string Picture;
    std::string MediaSource;
};

// How a share ended: a share counts only when it was neither cancelled nor failed.
struct ShareResult {
    bool Cancelled = false;
    std::string Error;

    bool Shared() const { return !Cancelled && Error.empty(); }
};

// The social network's SDK: started once by the loading screen; the skin screen shares through
// it later.
class SocialNetwork {
public:
    using ShareDone = std::function<void(const ShareResult&)>;

    virtual ~SocialNetwork() = default;
    virtual void Init() = 0;
    virtual bool IsInitialised() const = 0;
    // Starts a feed share; `done` hears how it ended, on the main thread.
    virtual void ShareFeed(const FeedShare& share, ShareDone done) = 0;
};

// The desktop build has no social app to hand over to: it starts and says so, and a share opens
// the shared link in the browser, where the player posts it himself, and counts as made.
class DesktopSocialNetwork final : public SocialNetwork {
public:
    explicit DesktopSocialNetwork(DeviceInfo& device) : device_(&device) {}

    void Init() override;
    bool IsInitialised() const override { return initialised_; }
    void ShareFeed(const FeedShare& share, ShareDone done) override;

private:
    DeviceInfo* device_;
    bool initialised_ = false;
};

} // namespace brimvale::platform
