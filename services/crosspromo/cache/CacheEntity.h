#pragma once

#include <string>

namespace Vantreo::CrossPromo::Cache {

// One video of the cache: its address (or, read from a file name, the address's encoding),
// the entity tag it was stored under (empty: none) and its file (empty: not written yet).
class CacheEntity {
public:
    CacheEntity() = default;
    CacheEntity(std::string entityId, std::string eTag, std::string filePath)
        : entityId(std::move(entityId)), eTag(std::move(eTag)), filePath(std::move(filePath)) {}

    std::string entityId;
    std::string eTag;
    std::string filePath;
};

}  // namespace Vantreo::CrossPromo::Cache
