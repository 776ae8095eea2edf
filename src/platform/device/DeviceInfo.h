#pragma once

#include <string>

namespace brimvale::platform {

// What the game asks of the device it runs on.
class DeviceInfo {
public:
    virtual ~DeviceInfo() = default;

    // The app's version string, e.g. "1.2.3".
    virtual std::string AppVersion() const = 0;
    // The region's two-letter code, upper case ("US"); empty when unknown.
    virtual std::string RegionCode() const = 0;
    // False when the device reports no network reachability at all.
    virtual bool IsReachable() const = 0;
    // Opens an address in the store app or the browser.
    virtual void OpenAddress(const std::string& address) = 0;
};

// A device whose answers are set by hand: tests, and the headless driver, which must not
// depend on the machine it runs on.
class FixedDeviceInfo final : public DeviceInfo {
public:
    std::string Version = "0.0.0";
    std::string Region = "US";
    bool Reachable = true;
    std::string LastOpenedAddress;

    std::string AppVersion() const override { return Version; }
    std::string RegionCode() const override { return Region; }
    bool IsReachable() const override { return Reachable; }
    void OpenAddress(const std::string& address) override { LastOpenedAddress = address; }
};

} // namespace brimvale::platform
