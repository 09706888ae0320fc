#pragma once

#include "framework/storage/PersistentValue.h"

#include <functional>
#include <memory>
#include <string>

namespace Orvik::Storage {

// The closed list of types the storage may build from stored data. A stored type name outside
// it is an error, never a way to build an arbitrary type.
class PersistentTypes {
public:
    using Factory = std::function<std::shared_ptr<PersistentValue>()>;

    template <class T>
    static void Register() {
        RegisterFactory(T().TypeName(), [] { return std::make_shared<T>(); });
    }
    static void RegisterFactory(const std::string& typeName, Factory factory);
    static bool Has(const std::string& typeName);
    // Throws std::runtime_error for a name that is not registered.
    static std::shared_ptr<PersistentValue> Create(const std::string& typeName);
};

}  // namespace Orvik::Storage
