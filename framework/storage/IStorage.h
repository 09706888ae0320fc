#pragma once

#include "engine/motion/reactive/Observable.h"
#include "framework/storage/IPersistence.h"

#include <string>

namespace Orvik::Storage {

class IStorage {
public:
    virtual ~IStorage() = default;
    // True when the preferences store holds a non-empty string under the key; delivered at once.
    virtual engine::rx::Observable<bool> HasProperty(const std::string& key) = 0;
    // Parses the stored text into the runtime type of the object's current value; false on any error.
    virtual engine::rx::Observable<bool> Load(IPersistence& object, const std::string& key) = 0;
    virtual void Save(IPersistence& object, const std::string& key) = 0;
};

}  // namespace Orvik::Storage
