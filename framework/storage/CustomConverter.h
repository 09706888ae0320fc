#pragma once

#include "engine/di/Container.h"
#include "framework/storage/PersistentValue.h"

#include <nlohmann/json.hpp>

#include <memory>
#include <string>
#include <type_traits>

namespace Orvik::Storage {

// A JSON creation converter: the values it reads are made by the dependency-injection
// container instead of being constructed, so a stored object comes back with what the
// container binds for it (its services, or the one shared instance). T is a persistent value
// type bound in the container.
template <class T>
class CustomConverter {
    static_assert(std::is_base_of_v<PersistentValue, T>, "CustomConverter reads persistent values");

public:
    explicit CustomConverter(engine::Container& container) : _container(container) {}

    // The object for a value of the requested type, from the container. Throws
    // engine::ResolveError when the container binds no T, as a failed read does.
    std::shared_ptr<T> Create(const std::string& typeName) const {
        (void)typeName;  // every value this converter reads is a T
        return _container.Resolve<T>();
    }

    // Fills the object Create gives from `in`; a JSON null reads as no object.
    std::shared_ptr<T> ReadJson(const nlohmann::json& in, const std::string& typeName) const {
        if (in.is_null()) return nullptr;
        auto value = Create(typeName);
        value->Read(in);
        return value;
    }

private:
    engine::Container& _container;
};

}  // namespace Orvik::Storage
