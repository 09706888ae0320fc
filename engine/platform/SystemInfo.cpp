#include "engine/platform/SystemInfo.h"

#include "engine/platform/Platform.h"

namespace engine {
namespace {

int& ApiLevel() {
    static int level = 0;
    return level;
}

}  // namespace

std::string SystemInfo::OperatingSystem() { return Platform::DeviceInfo().OperatingSystem(); }
std::string SystemInfo::DeviceModel() { return Platform::DeviceInfo().DeviceModel(); }
std::string SystemInfo::DeviceUniqueIdentifier() { return Platform::DeviceInfo().DeviceUniqueIdentifier(); }
std::string SystemInfo::AdvertisingIdentifier() { return Platform::DeviceInfo().AdvertisingIdentifier(); }

int SystemInfo::AndroidApiLevel() { return ApiLevel(); }
void SystemInfo::SetAndroidApiLevel(int level) { ApiLevel() = level < 0 ? 0 : level; }

void SystemInfo::Reset() { ApiLevel() = 0; }

}  // namespace engine
