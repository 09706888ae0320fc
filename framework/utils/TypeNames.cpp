/*
 * Forwards both name lookups unchanged to the engine's own type-name helper and keeps no state.
 */
#include "framework/utils/TypeNames.h"

#include "engine/core/TypeNames.h"

namespace Orvik::Core::Utils {

std::string TypeNames::FullName(const std::type_info& type) { return engine::TypeNames::Of(type); }

std::string TypeNames::ShortName(const std::type_info& type) { return engine::TypeNames::ShortName(type); }

}  // namespace Orvik::Core::Utils
