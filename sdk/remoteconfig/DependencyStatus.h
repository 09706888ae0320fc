#pragma once

#include <optional>
#include <string_view>

namespace sdk {

// Outcome of the hosted services' dependency check on this device.
enum class DependencyStatus {
    Available = 0,
    UnavailableDisabled,
    UnavailableInvalid,
    UnavailableMissing,
    UnavailablePermission,
    UnavailableUpdaterequired,
    UnavailableUpdating,
    UnavailableOther,
};

std::string_view ToString(DependencyStatus status);
std::optional<DependencyStatus> ParseDependencyStatus(std::string_view text);

}  // namespace sdk
