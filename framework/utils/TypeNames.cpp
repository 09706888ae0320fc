#include "framework/utils/TypeNames.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>

namespace Orvik::Core::Utils {

std::string TypeNames::FullName(const std::type_info& type) {
    int status = 0;
    std::unique_ptr<char, void (*)(void*)> demangled(abi::__cxa_demangle(type.name(), nullptr, nullptr, &status),
                                                     std::free);
    return status == 0 && demangled ? std::string(demangled.get()) : std::string(type.name());
}

std::string TypeNames::ShortName(const std::type_info& type) {
    std::string full = FullName(type);
    // Template arguments may hold "::" themselves; cut at the last separator before any '<'.
    const size_t angle = full.find('<');
    const size_t sep = full.rfind("::", angle == std::string::npos ? std::string::npos : angle);
    return sep == std::string::npos ? full : full.substr(sep + 2);
}

}  // namespace Orvik::Core::Utils
