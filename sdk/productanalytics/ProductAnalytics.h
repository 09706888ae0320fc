#pragma once

#include "engine/core/RepeatedLog.h"
#include "engine/core/Subscription.h"
#include "sdk/productanalytics/ProductAnalyticsSettings.h"

#include <nlohmann/json.hpp>

#include <cstdint>
#include <deque>
#include <memory>
#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace sdk {

// Stand-in for the product-analytics client. Logged events are queued, kept in a file under
// the persistent data folder, and POSTed as JSON batches to the endpoint given at Initialize:
//   {"api_key": KEY, "events": [{"event_type", "event_properties", "insert_id", "time"}, ...]}
// An event leaves the queue only when the server acknowledges its batch (a 2xx answer); a
// failed send is retried with a doubling pause, and events still queued at shutdown are sent
// by the next run. One batch is in flight at a time, so the server sees the events in order.
// The HTTP work is polled on the main thread; nothing blocks. With an empty endpoint nothing
// is kept or sent. It records what it was asked, for tests.
class ProductAnalytics {
public:
    // Event properties by name, in the order given.
    using Properties = nlohmann::ordered_map<std::string, nlohmann::json>;
    struct LoggedEvent {
        std::string name;
        Properties properties;
    };

    explicit ProductAnalytics(ProductAnalyticsSettings settings = {});
    ~ProductAnalytics();
    ProductAnalytics(const ProductAnalytics&) = delete;
    ProductAnalytics& operator=(const ProductAnalytics&) = delete;

    void SetLogging(bool enabled) { logging_ = enabled; }
    // Options by name, in the order given; later values of a name replace earlier ones.
    void SetTrackingOptions(const std::vector<std::pair<std::string, bool>>& options);
    void SetTrackingSessionEvents(bool enabled) { sessionEvents_ = enabled; }
    // Reads the kept queue and starts sending to `url`. The key is sent with each batch and
    // never written to the log.
    void Initialize(const std::string& url, const std::string& apiKey);
    void LogEvent(const std::string& name, Properties properties);
    // A property that never goes into the kept queue (a secret such as a device token): a
    // queued event keeps only its name, and the value is read from `source` when its batch is
    // sent.
    void DeferProperty(const std::string& name, std::function<std::string()> source);

    // Writes the queue file now (pause and quit).
    void SaveQueue();

    // What it was asked.
    bool Logging() const { return logging_; }
    bool IsInitialized() const { return initialized_; }
    bool TrackingSessionEvents() const { return sessionEvents_; }
    const std::vector<std::pair<std::string, bool>>& TrackingOptions() const { return trackingOptions_; }
    int TrackingOptionsCalls() const { return trackingOptionsCalls_; }
    const std::string& Url() const { return url_; }
    const std::vector<LoggedEvent>& Logged() const { return logged_; }
    void ClearRecords() { logged_.clear(); }
    size_t QueuedCount() const { return queue_.size(); }
    int BatchesSent() const { return batchesSent_; }
    int BatchesFailed() const { return batchesFailed_; }
    bool IsSending() const { return inFlight_; }
    std::string QueueFilePath() const;

private:
    struct Queued {
        uint64_t sequence;
        nlohmann::json record;
    };
    void Tick();
    void SendBatch();
    void OnAnswer(uint64_t lastSequence, size_t count, int status, bool ok, const std::string& error);
    void LoadQueue();
    void DropOverflow();
    nlohmann::json Outgoing(const nlohmann::json& record) const;
    size_t dropped_ = 0;
    engine::RepeatedLog droppedLog_;

    ProductAnalyticsSettings settings_;
    std::vector<std::pair<std::string, std::function<std::string()>>> deferred_;
    bool logging_ = false;
    bool sessionEvents_ = false;
    bool initialized_ = false;
    std::vector<std::pair<std::string, bool>> trackingOptions_;
    int trackingOptionsCalls_ = 0;
    std::string url_;
    std::string apiKey_;
    std::string installId_;
    uint64_t nextSequence_ = 1;
    std::deque<Queued> queue_;
    double oldestQueuedAt_ = 0.0;
    bool flushSoon_ = false;
    bool inFlight_ = false;
    bool dirty_ = false;
    double lastSaveAt_ = 0.0;
    double retryDelay_ = 0.0;
    double nextAttemptAt_ = 0.0;
    int batchesSent_ = 0;
    int batchesFailed_ = 0;
    std::vector<LoggedEvent> logged_;
    engine::Subscription system_;
    std::shared_ptr<int> alive_ = std::make_shared<int>(0);
};

}  // namespace sdk
