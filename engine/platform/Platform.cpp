/*
 * Holds the process-wide platform services and makes each real implementation when it is first
 * asked for. A null pointer means "not made yet", which is why setting null brings the real one
 * back at the next call. The getters answer plain references, which last only as long as the
 * service is held here or by someone else.
 */
#include "engine/platform/Platform.h"

#include "engine/platform/Application.h"
#include "engine/platform/Screen.h"
#include "engine/platform/SystemDeviceInfo.h"
#include "engine/platform/SystemInfo.h"
#include "engine/platform/SystemUrlOpener.h"
#include "engine/platform/SystemWallClock.h"

namespace engine {
namespace {

struct Services {
    std::shared_ptr<IWallClock> wallClock;
    std::shared_ptr<IUrlOpener> urlOpener;
    std::shared_ptr<IDeviceInfo> deviceInfo;
};

Services& Current() {
    static Services services;
    return services;
}

}  // namespace

IWallClock& Platform::WallClock() {
    auto& clock = Current().wallClock;
    if (!clock) clock = std::make_shared<SystemWallClock>();
    return *clock;
}

void Platform::SetWallClock(std::shared_ptr<IWallClock> clock) { Current().wallClock = std::move(clock); }

IUrlOpener& Platform::UrlOpener() {
    auto& opener = Current().urlOpener;
    if (!opener) opener = std::make_shared<SystemUrlOpener>();
    return *opener;
}

void Platform::SetUrlOpener(std::shared_ptr<IUrlOpener> opener) { Current().urlOpener = std::move(opener); }

IDeviceInfo& Platform::DeviceInfo() {
    auto& info = Current().deviceInfo;
    if (!info) info = std::make_shared<SystemDeviceInfo>();
    return *info;
}

void Platform::SetDeviceInfo(std::shared_ptr<IDeviceInfo> info) { Current().deviceInfo = std::move(info); }

// Dropping the pointers is enough for the services; Application, SystemInfo and Screen keep their
// own state and are reset by themselves.
void Platform::Reset() {
    Current() = Services{};
    Application::Reset();
    SystemInfo::Reset();
    Screen::Reset();
}

}  // namespace engine
