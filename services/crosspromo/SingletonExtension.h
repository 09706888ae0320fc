#pragma once

#include <functional>
#include <memory>
#include <typeindex>
#include <unordered_map>

namespace Vantreo::CrossPromo::Adapter::ServiceLocator {

class SingletonExtension {
public:
    using Scope = std::unordered_map<std::type_index, std::shared_ptr<void>>;

    // What the scope holds under T; made by `factory` on the first request.
    template <class T>
    static std::shared_ptr<T> CreateInstance(Scope& dictionary, const std::function<std::shared_ptr<T>()>& factory) {
        auto& slot = dictionary[std::type_index(typeid(T))];
        if (!slot) slot = factory();
        return std::static_pointer_cast<T>(slot);
    }
};

}  // namespace Vantreo::CrossPromo::Adapter::ServiceLocator
