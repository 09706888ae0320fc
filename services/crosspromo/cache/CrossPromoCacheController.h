#pragma once

#include "engine/core/Event.h"
#include "engine/core/Subscription.h"
#include "engine/platform/HttpResponse.h"
#include "services/crosspromo/cache/CacheEntity.h"
#include "services/crosspromo/cache/CrossPromoCachePrimer.h"
#include "services/crosspromo/cache/CrossPromoCacheStorage.h"

#include <cstdint>
#include <deque>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Vantreo::CrossPromo::Cache {

// Keeps the banner videos on disk and fresh. At start it lists the folder, drops the videos
// the configuration no longer names and then downloads or revalidates (by entity tag) every
// video through one queue: one download at a time, each started at least
// kDownloadSpacingSeconds after the one before. A download lands in the cache only after a
// complete 2xx reply that is a video (by its type and its first bytes) within the byte limit
// and the time-out; any other reply never replaces a cached video.
class CrossPromoCacheController {
public:
    static constexpr double kDownloadSpacingSeconds = 10.0;
    static constexpr size_t kDefaultMaxVideoBytes = 8 << 20;
    static constexpr double kDefaultVideoTimeoutSeconds = 60.0;

    explicit CrossPromoCacheController(std::shared_ptr<CrossPromoCacheStorage> cacheStorageStorage);
    ~CrossPromoCacheController();
    CrossPromoCacheController(const CrossPromoCacheController&) = delete;
    CrossPromoCacheController& operator=(const CrossPromoCacheController&) = delete;

    // Once per controller; later calls do nothing. Completes before it returns; the queue
    // goes on in later frames.
    void InitAsync(CrossPromoCachePrimer& cachePrimer);
    // The local file of a video, or none while it is not cached (a download is then queued).
    std::optional<std::string> GetFromCache(const std::string& bannerUrl);

    // Raised on the main thread with the address once its video has been downloaded and stored.
    engine::Event<const std::string&> OnCacheUpdated;

    bool IsInitialized() const { return isInitialized; }
    const std::map<std::string, CacheEntity>& Registry() const { return cacheRegistry; }
    // Addresses waiting for their download, and whether one is running now.
    size_t QueuedCount() const { return queue_.size(); }
    bool IsDownloading() const { return downloading_; }

    // Only http and https addresses are downloaded.
    static bool IsDownloadableUrl(const std::string& url);
    // Whether a reply of this content type (empty when none was sent) whose body starts with
    // `head` is a video the player can take: an MP4 or QuickTime, WebM or Matroska, Ogg or AVI
    // file, sent as a video or as plain bytes.
    static bool IsVideo(const std::string& contentType, std::string_view head);

    // The longest video read and the whole time-out of one download (settings).
    void SetDownloadLimits(size_t maxVideoBytes, double timeoutSeconds);
    size_t MaxVideoBytes() const { return maxVideoBytes_; }

private:
    void WarmUp(CrossPromoCachePrimer& cachePrimer);
    void ScheduleDownloadQueue(const std::vector<std::string>& urls);
    void RemoveObsoleteEntities(const std::vector<std::string>& excludeUrls);
    void DownloadToCacheAsync(const std::string& url);
    void Enqueue(const std::string& url, bool first);
    void Pump();
    void DownloadFileAsync(const std::string& url, const std::string& etag);
    void OnDownloaded(const std::string& url, const std::string& etag, const std::string& incoming,
                      const engine::HttpResponse& reply);
    void CacheResponseAsync(const std::string& url, const std::string& incoming, const engine::HttpResponse& reply);
    void ForgetIfNotCached(const std::string& url);

    bool isInitialized = false;
    std::mutex initLock;
    std::shared_ptr<CrossPromoCacheStorage> cacheStorageStorage;
    std::map<std::string, CacheEntity> cacheRegistry;

    std::deque<std::string> queue_;
    bool downloading_ = false;
    double nextStartAt_ = 0.0;
    bool anyStarted_ = false;
    uint64_t downloadNumber_ = 0;
    size_t maxVideoBytes_ = kDefaultMaxVideoBytes;
    double timeoutSeconds_ = kDefaultVideoTimeoutSeconds;
    engine::Subscription pump_;
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

}  // namespace Vantreo::CrossPromo::Cache
