/*
 * Takes banner videos from address to stored file through one registry and one queue. InitAsync
 * fills the registry from disk, trims it and queues what remains, while GetFromCache queues an
 * unknown address at the front. Both paths meet in Pump, which starts a download when none is
 * running and the spacing has passed; the reply goes to OnDownloaded, then Pump runs again. An
 * entry with an empty file path is still pending, and ForgetIfNotCached drops it after a failed
 * attempt so that a later request can retry. The registry and queue have no lock and rely on use
 * from one thread.
 */
#include "services/crosspromo/cache/CrossPromoCacheController.h"

#include "engine/core/Log.h"
#include "engine/core/PlayerLoop.h"
#include "engine/core/Time.h"
#include "engine/platform/BodyExcerpt.h"
#include "engine/platform/HttpClient.h"
#include "services/crosspromo/HttpStatusName.h"

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <fstream>
#include <system_error>

namespace Vantreo::CrossPromo::Cache {
namespace fs = std::filesystem;

CrossPromoCacheController::CrossPromoCacheController(std::shared_ptr<CrossPromoCacheStorage> storage)
    : cacheStorageStorage(std::move(storage)) {}

CrossPromoCacheController::~CrossPromoCacheController() { *alive_ = false; }

bool CrossPromoCacheController::IsDownloadableUrl(const std::string& url) {
    const size_t colon = url.find("://");
    if (colon == std::string::npos) return false;
    std::string scheme = url.substr(0, colon);
    std::transform(scheme.begin(), scheme.end(), scheme.begin(), [](unsigned char c) { return std::tolower(c); });
    if (scheme != "http" && scheme != "https") return false;
    // Spaces, control characters and DEL are refused anywhere in the address; bytes from 0x80 up
    // pass.
    return std::none_of(url.begin(), url.end(), [](char c) {
        const auto u = static_cast<unsigned char>(c);
        return u <= 0x20 || u == 0x7f;
    });
}

bool CrossPromoCacheController::IsVideo(const std::string& contentType, std::string_view head) {
    // Parameters are cut off before comparing: "Video/MP4; codecs=x" is compared as "video/mp4".
    // Without a semicolon, find returns npos and substr keeps the whole text.
    std::string type = contentType.substr(0, contentType.find(';'));
    std::transform(type.begin(), type.end(), type.begin(), [](unsigned char c) { return std::tolower(c); });
    while (!type.empty() && type.back() == ' ') type.pop_back();
    const bool typeFits = type.empty() || type.starts_with("video/") || type == "application/octet-stream" ||
                          type == "binary/octet-stream" || type == "application/mp4";
    if (!typeFits) return false;
    // ISO media files (MP4, QuickTime) start with a box: a size, then its four-letter kind.
    if (head.size() >= 8) {
        // The first four bytes are the box size and vary from file to file, so the kind is read
        // from offset 4.
        const std::string_view box = head.substr(4, 4);
        for (std::string_view kind : {"ftyp", "moov", "mdat", "free", "skip", "wide"})
            if (box == kind) return true;
    }
    if (head.starts_with("\x1a\x45\xdf\xa3")) return true;  // WebM, Matroska
    if (head.starts_with("OggS")) return true;
    // RIFF is a container shared with other formats such as WAV, so the form type at offset 8 must
    // be checked as well.
    return head.size() >= 12 && head.starts_with("RIFF") && head.substr(8, 4) == "AVI ";
}

void CrossPromoCacheController::SetDownloadLimits(size_t maxVideoBytes, double timeoutSeconds) {
    // Zero, or a time-out that is not positive, selects the default. New limits apply from the
    // next download started, because DownloadFileAsync copies them into its request.
    maxVideoBytes_ = maxVideoBytes > 0 ? maxVideoBytes : kDefaultMaxVideoBytes;
    timeoutSeconds_ = timeoutSeconds > 0.0 ? timeoutSeconds : kDefaultVideoTimeoutSeconds;
}

void CrossPromoCacheController::InitAsync(CrossPromoCachePrimer& cachePrimer) {
    {
        // The lock covers just the test and set of the flag. A second caller returns at once, even
        // while the first is still working through the steps below.
        std::lock_guard lock(initLock);
        if (isInitialized) return;
        isInitialized = true;
    }
    cacheStorageStorage->Init();
    cacheRegistry = cacheStorageStorage->ListCachedEntities();
    // Runs before WarmUp so that obsolete videos are not queued for revalidation. An empty primer
    // list removes every cached entry.
    RemoveObsoleteEntities(cachePrimer.Items());
    WarmUp(cachePrimer);
}

void CrossPromoCacheController::RemoveObsoleteEntities(const std::vector<std::string>& excludeUrls) {
    for (auto it = cacheRegistry.begin(); it != cacheRegistry.end();) {
        if (std::find(excludeUrls.begin(), excludeUrls.end(), it->first) != excludeUrls.end()) {
            ++it;
            continue;
        }
        cacheStorageStorage->RemoveEntry(it->second);
        // erase returns the next iterator; the loop must not advance the erased one.
        it = cacheRegistry.erase(it);
    }
}

void CrossPromoCacheController::WarmUp(CrossPromoCachePrimer& cachePrimer) {
    for (const std::string& url : cachePrimer.Items()) {
        if (!cacheRegistry.count(url)) cacheRegistry.emplace(url, CacheEntity(url, "", ""));
    }
    // The addresses are copied first because Enqueue calls Pump, which may erase registry entries,
    // and that must not happen while the map is being walked. The copy follows the map's order,
    // sorted by address, not the primer's order.
    std::vector<std::string> urls;
    urls.reserve(cacheRegistry.size());
    for (const auto& [url, entity] : cacheRegistry) urls.push_back(url);
    ScheduleDownloadQueue(urls);
}

void CrossPromoCacheController::ScheduleDownloadQueue(const std::vector<std::string>& urls) {
    for (const std::string& url : urls) Enqueue(url, false);
}

std::optional<std::string> CrossPromoCacheController::GetFromCache(const std::string& bannerUrl) {
    if (auto it = cacheRegistry.find(bannerUrl); it != cacheRegistry.end()) {
        // An entry without a file already has its download queued or running, so none is added
        // here.
        if (!it->second.filePath.empty()) return it->second.filePath;
        return std::nullopt;
    }
    DownloadToCacheAsync(bannerUrl);
    return std::nullopt;
}

// A video asked for on demand goes first in the queue, which keeps one download at a time.
void CrossPromoCacheController::DownloadToCacheAsync(const std::string& url) {
    if (cacheRegistry.count(url)) return;
    if (!IsDownloadableUrl(url)) {
        engine::Log::Error("CrossPromo: banner address [{}] is not http or https; not downloaded", engine::Log::Clip(url, 200));
        return;
    }
    // A video may be requested before InitAsync has run, so the storage is set up here if it has
    // no folder yet.
    if (cacheStorageStorage->CachePath().empty()) cacheStorageStorage->Init();
    // The entry must exist before Enqueue, since Pump skips an address the registry does not know.
    cacheRegistry.emplace(url, CacheEntity(url, "", ""));
    Enqueue(url, true);
}

void CrossPromoCacheController::Enqueue(const std::string& url, bool first) {
    // An address that is already waiting keeps its place, even when it is now asked for with
    // priority.
    if (std::find(queue_.begin(), queue_.end(), url) != queue_.end()) return;
    if (first) {
        queue_.push_front(url);
    } else {
        queue_.push_back(url);
    }
    // The frame callback is registered with the first queued address and starts later downloads
    // once their spacing is over. The direct call to Pump lets the first one start without waiting
    // for a frame.
    if (!pump_.IsActive()) pump_ = engine::PlayerLoop::Register(engine::FramePhase::FrameStart, engine::LoopSystem::Default, [this] { Pump(); });
    Pump();
}

void CrossPromoCacheController::Pump() {
    const double now = engine::Time::RealtimeSinceStartup();
    // Spacing counts from start to start. After a start at 100 s, a reply at 103 s leaves the next
    // address waiting until 110 s, while a reply at 125 s lets it start at once. Skipped addresses
    // do not use up the spacing.
    while (!downloading_ && !queue_.empty() && (!anyStarted_ || now >= nextStartAt_)) {
        // Copied, not referenced, because pop_front destroys the element.
        const std::string url = queue_.front();
        queue_.pop_front();
        auto it = cacheRegistry.find(url);
        if (it == cacheRegistry.end()) continue;  // forgotten while it waited
        if (!IsDownloadableUrl(url)) {
            engine::Log::Error("CrossPromo: banner address [{}] is not http or https; not downloaded",
                               engine::Log::Clip(url, 200));
            ForgetIfNotCached(url);
            continue;
        }
        anyStarted_ = true;
        nextStartAt_ = now + kDownloadSpacingSeconds;
        DownloadFileAsync(url, it->second.eTag);
    }
}

void CrossPromoCacheController::DownloadFileAsync(const std::string& url, const std::string& etag) {
    engine::HttpRequest request;
    request.url = url;
    // The tag is stored without quotes, so they are put back here. With no tag the request is
    // unconditional and asks for the whole video.
    if (!etag.empty()) request.headers.Set("If-None-Match", "\"" + etag + "\"");
    // The number grows with each download, so each one passes a different number for its temporary
    // file.
    const std::string incoming = cacheStorageStorage->IncomingPath(++downloadNumber_);
    request.downloadPath = incoming;
    request.maxBodyBytes = maxVideoBytes_;
    request.timeoutSeconds = timeoutSeconds_;
    // Set before Send, so that a reply clearing the flag can never be overwritten by this line.
    downloading_ = true;
    // The callback holds a weak reference, which expires when the controller is destroyed. It then
    // touches no member and just removes its temporary file, whose path it captured by value.
    std::weak_ptr<bool> alive = alive_;
    engine::HttpClient::Send(std::move(request), [this, alive, url, etag, incoming](const engine::HttpResponse& reply) {
        if (alive.expired()) {
            std::error_code ec;
            fs::remove(incoming, ec);
            return;
        }
        downloading_ = false;
        OnDownloaded(url, etag, incoming, reply);
        std::error_code ec;
        fs::remove(incoming, ec);  // whatever was not moved into the cache
        Pump();
    });
}

void CrossPromoCacheController::OnDownloaded(const std::string& url, const std::string& etag, const std::string& incoming,
                                             const engine::HttpResponse& reply) {
    const int status = reply.statusCode;
    const bool completed = reply.result == engine::HttpResult::Success;
    // Checked before the status, so an over-long reply is refused even when it carries 200.
    if (reply.bodyTooLarge) {
        engine::Log::Error("CrossPromo: the banner video [{}] is longer than {} bytes; refused, the cached copy stays",
                           engine::Log::Clip(url, 200), maxVideoBytes_);
        ForgetIfNotCached(url);
        return;
    }
    if (completed && status == 200) {
        const std::string type = reply.headers.Value("Content-Type");
        std::string head(16, '\0');
        {
            // The inner block closes the file before it is moved or removed. A file shorter than
            // 16 bytes fails the read, and gcount then gives the real length; a file that cannot
            // be opened leaves an empty head, which IsVideo refuses.
            std::ifstream in(incoming, std::ios::binary);
            in.read(head.data(), static_cast<std::streamsize>(head.size()));
            head.resize(in ? head.size() : static_cast<size_t>(std::max<std::streamsize>(in.gcount(), 0)));
        }
        if (!IsVideo(type, head)) {
            std::error_code ec;
            const auto bytes = fs::file_size(incoming, ec);
            engine::Log::Error("CrossPromo: the banner reply for [{}] is not a video (type \"{}\", {} bytes, starting {}); "
                               "refused, the cached copy stays",
                               engine::Log::Clip(url, 200), engine::Log::Clip(type, 60), ec ? 0 : bytes,
                               engine::BodyExcerpt(head, 8));
            ForgetIfNotCached(url);
            return;
        }
        engine::Log::Info("Downloading banner content [{}].", url);
        CacheResponseAsync(url, incoming, reply);
        if (auto it = cacheRegistry.find(url); it != cacheRegistry.end()) {
            // A new tag gives the video a new path, so the file under the previous tag is removed.
            // If storing failed, the entry still names the old path, the two are equal and the old
            // file stays.
            const std::string oldPath = cacheStorageStorage->GetCachedPath(url, etag);
            if (!oldPath.empty() && oldPath != it->second.filePath) {
                std::error_code ec;
                if (fs::exists(oldPath, ec)) fs::remove(oldPath, ec);
            }
        }
        OnCacheUpdated.Raise(url);
        ForgetIfNotCached(url);  // stored nowhere: the next request downloads it again
        return;
    }
    // Nothing was sent to store, so the entry keeps its file and tag.
    if (completed && status == 304) {
        engine::Log::Info("Banner content [{}] hasn't been modified.", url);
        return;
    }
    if (completed && status > 0 && status < 400) {
        engine::Log::Warning("Unsupported status while downloading banner content: {}.", Data::HttpStatusName::Of(status));
    } else if (status >= 400) {
        engine::Log::Error("Error while downloading banner content: [{}] {}.", Data::HttpStatusName::Of(status),
                           engine::Log::Clip(reply.statusDescription));
    } else {
        engine::Log::Error("CrossPromo: downloading banner content [{}] failed: {}", url, engine::Log::Clip(reply.error, 200));
    }
    ForgetIfNotCached(url);
}

// The reply's body is already on disk (streamed there by the HTTP client); it is moved into
// place under the reply's tag. A failed move keeps the entry as it was.
void CrossPromoCacheController::CacheResponseAsync(const std::string& url, const std::string& incoming,
                                                   const engine::HttpResponse& reply) {
    // A header of W/"abc" is reduced to abc, and one of just quotes to an empty tag. If-None-Match
    // compares weakly, so losing the W/ prefix does not prevent a match.
    std::string tag = reply.headers.Value("ETag");
    if (tag.starts_with("W/")) tag.erase(0, 2);
    const size_t first = tag.find_first_not_of('"');
    const size_t last = tag.find_last_not_of('"');
    tag = first == std::string::npos ? std::string() : tag.substr(first, last - first + 1);
    if (!tag.empty() && cacheStorageStorage->GetCachedPath(url, tag).empty()) {
        engine::Log::Warning("CrossPromo: the entity tag of [{}] is too long for a file name; stored without it",
                             engine::Log::Clip(url, 200));
        // Without a tag, the next revalidation downloads the video in full.
        tag.clear();
    }
    if (auto entity = cacheStorageStorage->CacheFile(url, tag, incoming)) cacheRegistry[url] = std::move(*entity);
}

// Erases just entries that have no file, so a failed refresh never drops a video that is already
// cached.
void CrossPromoCacheController::ForgetIfNotCached(const std::string& url) {
    auto it = cacheRegistry.find(url);
    if (it != cacheRegistry.end() && it->second.filePath.empty()) cacheRegistry.erase(it);
}

}  // namespace Vantreo::CrossPromo::Cache
