#pragma once

#include <string>
#include <typeinfo>

namespace Orvik::Core::Utils {

// Readable (demangled) class names for log lines and text forms.
class TypeNames {
public:
    // The full name with namespaces, e.g. "Orvik::Core::Platform::Commands::SequenceCommand".
    static std::string FullName(const std::type_info& type);
    // The name without namespaces, e.g. "SequenceCommand".
    static std::string ShortName(const std::type_info& type);
};

}  // namespace Orvik::Core::Utils
