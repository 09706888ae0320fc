#pragma once

#include <string>
#include <typeindex>
#include <typeinfo>

namespace engine {

// Readable class names for container messages ("Game::Foo" rather than the mangled name).
class TypeNames {
public:
    static std::string Of(const std::type_info& type);
    static std::string Of(std::type_index type);

    template <class T>
    static std::string Of() {
        return Of(typeid(T));
    }
};

}  // namespace engine
