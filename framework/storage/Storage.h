#pragma once

#include "framework/storage/IStorage.h"

namespace Orvik::Storage {

// Keeps one object's persistent value as indented JSON under a preferences key.
class Storage : public IStorage {
public:
    engine::rx::Observable<bool> HasProperty(const std::string& key) override;
    engine::rx::Observable<bool> Load(IPersistence& object, const std::string& key) override;
    // A value that cannot be serialised is logged and nothing is written.
    void Save(IPersistence& object, const std::string& key) override;

    // JSON nulls are dropped recursively, as the stored form leaves null members out.
    static std::string Serialize(const PersistentValue& value);
};

}  // namespace Orvik::Storage
