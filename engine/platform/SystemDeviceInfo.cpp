#include "engine/platform/SystemDeviceInfo.h"

#include <fmt/format.h>
#include <sys/utsname.h>
#include <unistd.h>

#include <cstdint>
#include <fstream>
#include <string_view>

namespace engine {
namespace {

std::string FirstLine(const char* path) {
    std::ifstream in(path);
    std::string line;
    std::getline(in, line);
    while (!line.empty() && (line.back() == ' ' || line.back() == '\r')) line.pop_back();
    return line;
}

std::string OsReleaseName() {
    std::ifstream in("/etc/os-release");
    std::string line;
    while (std::getline(in, line)) {
        if (!line.starts_with("PRETTY_NAME=")) continue;
        std::string value = line.substr(12);
        if (value.size() >= 2 && value.front() == '"' && value.back() == '"') value = value.substr(1, value.size() - 2);
        return value;
    }
    return {};
}

uint64_t Fnv1a(std::string_view text, uint64_t hash) {
    for (unsigned char c : text) {
        hash ^= c;
        hash *= 1099511628211ull;
    }
    return hash;
}

// 128 bits from two differently seeded hashes; the machine id itself is never handed out.
std::string HashedId(std::string_view source, std::string_view salt, bool uuidShape) {
    const uint64_t a = Fnv1a(source, Fnv1a(salt, 14695981039346656037ull));
    const uint64_t b = Fnv1a(source, Fnv1a(salt, 0x84222325cbf29ce4ull) ^ 0x9e3779b97f4a7c15ull);
    if (!uuidShape) return fmt::format("{:016x}{:016x}", a, b);
    return fmt::format("{:08x}-{:04x}-{:04x}-{:04x}-{:012x}", a >> 32, (a >> 16) & 0xffff, a & 0xffff, b >> 48,
                       b & 0xffffffffffffull);
}

}  // namespace

SystemDeviceInfo::SystemDeviceInfo() {
    utsname uts{};
    uname(&uts);
    const std::string release = OsReleaseName();
    operatingSystem_ = fmt::format("{} {}", uts.sysname, uts.release);
    if (!release.empty()) operatingSystem_ += fmt::format(" ({})", release);

    deviceModel_ = FirstLine("/sys/devices/virtual/dmi/id/product_name");
    if (deviceModel_.empty()) deviceModel_ = uts.machine;

    std::string machineId = FirstLine("/etc/machine-id");
    if (machineId.empty()) machineId = FirstLine("/var/lib/dbus/machine-id");
    if (machineId.empty()) {
        char host[256] = {};
        gethostname(host, sizeof host - 1);
        machineId = host;
    }
    deviceId_ = HashedId(machineId, "device", false);
    advertisingId_ = HashedId(machineId, "advertising", true);
}

}  // namespace engine
