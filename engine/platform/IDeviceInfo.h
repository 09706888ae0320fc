#pragma once

#include <string>

namespace engine {

// What the device says about itself.
class IDeviceInfo {
public:
    virtual ~IDeviceInfo() = default;
    virtual std::string OperatingSystem() const = 0;
    virtual std::string DeviceModel() const = 0;
    // Stable for this device across runs.
    virtual std::string DeviceUniqueIdentifier() const = 0;
    // A UUID-shaped id for advertising; stable across runs, distinct from the device id.
    virtual std::string AdvertisingIdentifier() const = 0;
};

}  // namespace engine
