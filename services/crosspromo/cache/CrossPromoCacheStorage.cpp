/*
 * Keeps finished videos as plain files whose names carry all the bookkeeping, so the folder alone
 * is enough to rebuild the list after a restart. Init has to run first, because the other paths
 * are built on the folder it sets. A download is written to an IncomingPath, and CacheFile then
 * renames it to the name GetCachedPath builds from address and tag. ListCachedEntities goes the
 * other way and takes each name apart through GetCacheEntityFromPath. No index is held in memory,
 * so each listing reads the folder again.
 */
#include "services/crosspromo/cache/CrossPromoCacheStorage.h"

#include "engine/core/Log.h"
#include "engine/platform/Application.h"

#include <filesystem>
#include <system_error>

namespace Vantreo::CrossPromo::Cache {
namespace fs = std::filesystem;
namespace {

// The leading dot makes GetCacheEntityFromPath refuse the name, so a partial download is never
// listed as a video. A listing deletes it like other files that do not fit the naming.
constexpr const char* kIncomingPrefix = ".incoming-";
constexpr size_t kMaxExtensionLength = 8;

}  // namespace

CrossPromoCacheStorage::CrossPromoCacheStorage(std::shared_ptr<CacheNameConverter> converter)
    : cacheNameConverter(std::move(converter)) {}

void CrossPromoCacheStorage::Init() {
    cachePath = engine::Application::TemporaryCachePath() + "/crosspromo";
    std::error_code ec;
    fs::create_directories(cachePath, ec);
    if (ec) {
        engine::Log::Error("CrossPromo: could not create the video cache {}: {}", cachePath, ec.message());
        return;
    }
    for (const auto& item : fs::directory_iterator(cachePath, ec)) {
        const std::string name = item.path().filename().string();
        if (name.starts_with(kIncomingPrefix)) fs::remove(item.path(), ec);
    }
}

std::map<std::string, CacheEntity> CrossPromoCacheStorage::ListCachedEntities() const {
    std::map<std::string, CacheEntity> entities;
    std::error_code ec;
    // A folder that cannot be opened gives an end iterator instead of an exception, so the result
    // is then an empty map.
    for (const auto& item : fs::directory_iterator(cachePath, ec)) {
        if (!item.is_regular_file(ec)) continue;
        const std::string path = item.path().string();
        auto entity = GetCacheEntityFromPath(path);
        std::optional<std::string> url;
        // The id cut from the name is still in its encoded form; decoding it gives the address
        // that keys the map.
        if (entity) url = cacheNameConverter->Decode(entity->entityId);
        if (!url || url->empty()) {
            engine::Log::Warning("CrossPromo: {} is not a cached video; deleted", engine::Log::Clip(path, 200));
            // The removal has its own error code, so a failed delete is not taken for a failed
            // listing below.
            std::error_code removeError;
            fs::remove(item.path(), removeError);
            continue;
        }
        entities[*url] = std::move(*entity);
    }
    if (ec) engine::Log::Error("CrossPromo: could not list the video cache {}: {}", cachePath, ec.message());
    return entities;
}

std::optional<CacheEntity> CrossPromoCacheStorage::CacheFile(const std::string& url, const std::string& etag,
                                                             const std::string& downloaded) const {
    const std::string path = GetCachedPath(url, etag);
    std::error_code ec;
    if (path.empty()) {
        engine::Log::Error("CrossPromo: the cache name of [{}] is too long; not cached", engine::Log::Clip(url, 200));
        fs::remove(downloaded, ec);
        return std::nullopt;
    }
    // Both paths lie in the cache folder when the download used IncomingPath, so this moves the
    // file without copying its bytes. An older file of the same name is replaced. On failure the
    // download is removed, here as in the branch above, so the caller has nothing to clean up.
    fs::rename(downloaded, path, ec);
    if (ec) {
        engine::Log::Error("CrossPromo: could not store the video of [{}]: {}", engine::Log::Clip(url, 200), ec.message());
        fs::remove(downloaded, ec);
        return std::nullopt;
    }
    return CacheEntity(url, etag, path);
}

void CrossPromoCacheStorage::RemoveEntry(const CacheEntity& cacheEntity) const {
    if (cacheEntity.filePath.empty()) return;
    std::error_code ec;
    if (fs::exists(cacheEntity.filePath, ec)) fs::remove(cacheEntity.filePath, ec);
}

// Address and tag must be the ones the file was stored with: another tag gives another name, and
// then nothing is removed.
void CrossPromoCacheStorage::RemoveEntry(const std::string& url, const std::string& etag) const {
    const std::string path = GetCachedPath(url, etag);
    if (path.empty()) return;
    std::error_code ec;
    if (fs::exists(path, ec)) fs::remove(path, ec);
}

std::string CrossPromoCacheStorage::GetCachedPath(const std::string& url, const std::string& etag) const {
    const std::string name = cacheNameConverter->Encode(url) + "_" + cacheNameConverter->EncodeTag(etag) + Extension(url);
    // The limit is on the name alone, not the whole path: 255 bytes pass, 256 give an empty path.
    if (name.size() > kMaxFileNameLength) return {};
    return cachePath + "/" + name;
}

std::optional<CacheEntity> CrossPromoCacheStorage::GetCacheEntityFromPath(const std::string& filePath) const {
    const size_t slash = filePath.find_last_of('/');
    const std::string name = slash == std::string::npos ? filePath : filePath.substr(slash + 1);
    if (name.empty() || name.front() == '.') return std::nullopt;
    // Cuts at the last dot. A name stored without an extension therefore relies on its encoded
    // parts holding no dot, or the tag would be cut short.
    const size_t dot = name.find_last_of('.');
    const std::string stem = dot == std::string::npos ? name : name.substr(0, dot);
    // Splits at the first underscore, so the encoded address must not contain one, while the tag
    // part may: "AB_C_D.mp4" gives "AB" and "C_D".
    const size_t separator = stem.find('_');
    if (separator == std::string::npos) return std::nullopt;
    auto tag = cacheNameConverter->DecodeTag(stem.substr(separator + 1));
    if (!tag) return std::nullopt;
    return CacheEntity(stem.substr(0, separator), *tag, filePath);
}

std::string CrossPromoCacheStorage::IncomingPath(uint64_t number) const {
    return cachePath + "/" + kIncomingPrefix + std::to_string(number);
}

std::string CrossPromoCacheStorage::Extension(const std::string& url) {
    const size_t scheme = url.find("://");
    if (scheme == std::string::npos || scheme == 0) return {};
    const size_t hostStart = scheme + 3;
    const size_t pathStart = url.find('/', hostStart);
    if (pathStart == std::string::npos) return {};
    // The query and fragment go first, so a dot inside them cannot be taken for the extension:
    // "/v/intro.mp4?f=x.png" gives ".mp4".
    const size_t pathEnd = url.find_first_of("?#", pathStart);
    const std::string path = url.substr(pathStart, pathEnd == std::string::npos ? std::string::npos : pathEnd - pathStart);
    const std::string segment = path.substr(path.find_last_of('/') + 1);
    const size_t dot = segment.find_last_of('.');
    if (dot == std::string::npos || dot == 0) return {};
    const std::string text = segment.substr(dot + 1);
    if (text.empty() || text.size() > kMaxExtensionLength) return {};
    // Only ASCII letters and digits pass, so the text taken from the address cannot bring
    // separators or other special characters into a file name.
    for (char c : text) {
        const bool ok = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9');
        if (!ok) return {};
    }
    return "." + text;
}

}  // namespace Vantreo::CrossPromo::Cache
