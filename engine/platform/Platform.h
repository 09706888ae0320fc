#pragma once

#include "engine/platform/IDeviceInfo.h"
#include "engine/platform/IUrlOpener.h"
#include "engine/platform/IWallClock.h"

#include <memory>

namespace engine {

// The platform services in use. Each starts as the real implementation; a test sets its own
// and a null puts the real one back. Reset() also puts back the settings of Application,
// SystemInfo and Screen, so a test fixture can call it in TearDown.
class Platform {
public:
    static IWallClock& WallClock();
    static void SetWallClock(std::shared_ptr<IWallClock> clock);

    static IUrlOpener& UrlOpener();
    static void SetUrlOpener(std::shared_ptr<IUrlOpener> opener);

    static IDeviceInfo& DeviceInfo();
    static void SetDeviceInfo(std::shared_ptr<IDeviceInfo> info);

    static void Reset();
};

}  // namespace engine
