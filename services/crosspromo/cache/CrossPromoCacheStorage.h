#pragma once

#include "services/crosspromo/cache/CacheEntity.h"
#include "services/crosspromo/cache/CacheNameConverter.h"

#include <map>
#include <memory>
#include <optional>
#include <string>

namespace Vantreo::CrossPromo::Cache {

// The folder of cached videos: "<temporary cache folder>/crosspromo", one file per video,
// named <encoded address>_<tag><extension>.
class CrossPromoCacheStorage {
public:
    // Longest file name the cache writes (the usual file-system limit).
    static constexpr size_t kMaxFileNameLength = 255;

    explicit CrossPromoCacheStorage(std::shared_ptr<CacheNameConverter> cacheNameConverter);

    // Sets the folder, creates it when missing and removes downloads an earlier run left unfinished.
    void Init();
    const std::string& CachePath() const { return cachePath; }

    // The cached videos by address. Files that do not follow the naming are deleted (with a
    // warning): the folder is the cache's own.
    std::map<std::string, CacheEntity> ListCachedEntities() const;
    // Moves a finished download into place under its address and tag; none (with an error)
    // when it cannot.
    std::optional<CacheEntity> CacheFile(const std::string& url, const std::string& etag, const std::string& downloaded) const;
    void RemoveEntry(const CacheEntity& cacheEntity) const;
    void RemoveEntry(const std::string& url, const std::string& etag) const;
    // Empty when the name would be longer than kMaxFileNameLength.
    std::string GetCachedPath(const std::string& url, const std::string& etag) const;
    std::optional<CacheEntity> GetCacheEntityFromPath(const std::string& filePath) const;
    // Where one download is received before it is moved into place.
    std::string IncomingPath(uint64_t number) const;

    // "." and the text after the last "." of an absolute address's last path segment, when that
    // "." is not the segment's first character and the text is short and alphanumeric; else "".
    static std::string Extension(const std::string& url);

private:
    std::shared_ptr<CacheNameConverter> cacheNameConverter;
    std::string cachePath;
};

}  // namespace Vantreo::CrossPromo::Cache
