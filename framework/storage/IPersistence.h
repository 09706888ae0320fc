#pragma once

#include "framework/storage/PersistentValue.h"

#include <memory>
#include <string>

namespace Orvik::Storage {

// An object whose state is stored: its Persistence value is kept as one JSON string per key.
class IPersistence {
public:
    virtual ~IPersistence() = default;
    virtual bool JustCreate() const = 0;
    virtual void SetJustCreate(bool value) = 0;
    virtual std::shared_ptr<PersistentValue> Persistence() const = 0;
    virtual void SetPersistence(std::shared_ptr<PersistentValue> value) = 0;
    // Full type name (namespace and class) of the implementing object.
    virtual std::string TypeName() const = 0;
};

class IPersistenceExtensions {
public:
    // The object's full type name, namespace included, for callers that want a default key.
    static std::string GetDefaultSaveKey(const IPersistence& persistence) { return persistence.TypeName(); }
};

}  // namespace Orvik::Storage
