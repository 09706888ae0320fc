/*
 * Builds the exception's message from the type name, the optional id and the reason.
 */
#include "engine/di/ResolveError.h"

#include <fmt/format.h>

namespace engine {
namespace {
std::string Describe(const std::string& typeName, const std::string& id, const std::string& reason) {
    if (id.empty()) return fmt::format("Cannot resolve '{}': {}", typeName, reason);
    return fmt::format("Cannot resolve '{}' with id '{}': {}", typeName, id, reason);
}
}  // namespace

// The base class is initialized first, so Describe reads both strings before the members move them
// away.
ResolveError::ResolveError(std::string typeName, std::string id, const std::string& reason)
    : std::runtime_error(Describe(typeName, id, reason)), typeName_(std::move(typeName)), id_(std::move(id)) {}

}  // namespace engine
