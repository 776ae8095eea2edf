#pragma once

#include <string>

namespace brimvale::platform {

// The social network's SDK: started once by the loading screen; the skin screen shares through
// it later.
class SocialNetwork {
public:
    virtual ~SocialNetwork() = default;
    virtual void Init() = 0;
    virtual bool IsInitialised() const = 0;
};

// The desktop build has no social app to hand over to; it starts and says so.
class DesktopSocialNetwork final : public SocialNetwork {
public:
    void Init() override;
    bool IsInitialised() const override { return initialised_; }

private:
    bool initialised_ = false;
};

} // namespace brimvale::platform
