#pragma once

#include "engine/platform/IDeviceInfo.h"

namespace engine {

// Reads the desktop's OS release, machine model and machine id. Read once, then kept.
class SystemDeviceInfo : public IDeviceInfo {
public:
    SystemDeviceInfo();
    std::string OperatingSystem() const override { return operatingSystem_; }
    std::string DeviceModel() const override { return deviceModel_; }
    std::string DeviceUniqueIdentifier() const override { return deviceId_; }
    std::string AdvertisingIdentifier() const override { return advertisingId_; }

private:
    std::string operatingSystem_;
    std::string deviceModel_;
    std::string deviceId_;
    std::string advertisingId_;
};

}  // namespace engine
