#pragma once

#include <string>
#include <typeindex>
#include <typeinfo>

namespace engine {

// Readable class names ("Game::Foo" rather than the mangled name), for log lines and messages.
// The one place that demangles; a component's registered name comes from the component registry.
class TypeNames {
public:
    static std::string Of(const std::type_info& type);
    static std::string Of(std::type_index type);

    template <class T>
    static std::string Of() {
        return Of(typeid(T));
    }

    // The name without namespaces ("Foo"); namespaces inside template arguments stay.
    static std::string ShortName(const std::type_info& type);
};

}  // namespace engine
