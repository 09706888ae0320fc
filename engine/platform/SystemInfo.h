#pragma once

#include <string>

namespace engine {

// Device facts, read through Platform::DeviceInfo(), plus the Android API level, which is a
// setting (0 on desktop).
class SystemInfo {
public:
    static std::string OperatingSystem();
    static std::string DeviceModel();
    static std::string DeviceUniqueIdentifier();
    static std::string AdvertisingIdentifier();

    static int AndroidApiLevel();
    static void SetAndroidApiLevel(int level);

    static void Reset();
};

}  // namespace engine
