/*
 * Answers each device query from a public string field, so a test assigns the field and the next
 * call returns the new value.
 */
#pragma once

#include "engine/platform/IDeviceInfo.h"

namespace engine {

// Device facts a test chooses.
class FakeDeviceInfo : public IDeviceInfo {
public:
    std::string OperatingSystem() const override { return operatingSystem; }
    std::string DeviceModel() const override { return deviceModel; }
    std::string DeviceUniqueIdentifier() const override { return deviceUniqueIdentifier; }
    std::string AdvertisingIdentifier() const override { return advertisingIdentifier; }

    // The defaults are fixed, so results repeat between runs, and the two identifiers differ as
    // IDeviceInfo asks.
    std::string operatingSystem = "Test OS 1.0";
    std::string deviceModel = "Test Device";
    std::string deviceUniqueIdentifier = "0123456789abcdef0123456789abcdef";
    std::string advertisingIdentifier = "00000000-0000-4000-8000-000000000001";
};

}  // namespace engine
