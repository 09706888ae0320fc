/*
 * Converts dependency states to text and back by scanning one shared table, so both directions
 * agree on the names.
 */
#include "sdk/remoteconfig/DependencyStatus.h"

#include <array>
#include <utility>

namespace sdk {
namespace {
// A new enum value needs a row here and a larger array size.
constexpr std::array<std::pair<DependencyStatus, std::string_view>, 8> kNames{{
    {DependencyStatus::Available, "Available"},
    {DependencyStatus::UnavailableDisabled, "UnavailableDisabled"},
    {DependencyStatus::UnavailableInvalid, "UnavailableInvalid"},
    {DependencyStatus::UnavailableMissing, "UnavailableMissing"},
    {DependencyStatus::UnavailablePermission, "UnavailablePermission"},
    {DependencyStatus::UnavailableUpdaterequired, "UnavailableUpdaterequired"},
    {DependencyStatus::UnavailableUpdating, "UnavailableUpdating"},
    {DependencyStatus::UnavailableOther, "UnavailableOther"},
}};
}  // namespace

std::string_view ToString(DependencyStatus status) {
    for (auto& [value, name] : kNames) {
        if (value == status) return name;
    }
    // Reached only for a value with no row, such as an out-of-range cast.
    return "UnavailableOther";
}

// Matching is exact and case-sensitive: "Available" parses, "available" gives nullopt.
std::optional<DependencyStatus> ParseDependencyStatus(std::string_view text) {
    for (auto& [value, name] : kNames) {
        if (name == text) return value;
    }
    return std::nullopt;
}

}  // namespace sdk
