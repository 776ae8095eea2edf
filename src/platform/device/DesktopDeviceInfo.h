#pragma once

#include "platform/device/DeviceInfo.h"

namespace brimvale::platform {

// The desktop build's device: version from the build, region from the locale environment,
// reachability from the network interfaces, addresses opened through SDL.
class DesktopDeviceInfo final : public DeviceInfo {
public:
    explicit DesktopDeviceInfo(std::string version) : version_(std::move(version)) {}

    std::string AppVersion() const override { return version_; }
    std::string RegionCode() const override;
    bool IsReachable() const override;
    void OpenAddress(const std::string& address) override;

private:
    std::string version_;
};

} // namespace brimvale::platform
