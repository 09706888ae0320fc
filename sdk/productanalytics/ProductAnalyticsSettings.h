#pragma once

#include <nlohmann/json_fwd.hpp>

#include <string>

namespace sdk {

// How the product-analytics client batches, retries and keeps its events. Read from
// content/Resources/Sdk/ProductAnalyticsSettings.asset (or a file of the same shape); the
// endpoint address and the API key are given by the caller at Initialize.
struct ProductAnalyticsSettings {
    // Events per POST; a full batch is sent at once, a smaller one after flushIntervalSeconds.
    int batchSize = 10;
    double flushIntervalSeconds = 10.0;
    // Back-off after a failed send: the first pause, doubled after each failure up to the last.
    double minRetrySeconds = 2.0;
    double maxRetrySeconds = 120.0;
    double timeoutSeconds = 10.0;
    // The most of the server's answer that is read; only its status matters.
    int maxReplyBytes = 16 * 1024;
    // The queue of events not yet acknowledged, under the persistent data folder.
    std::string queueFile = "product_analytics_queue.json";
    // Beyond this the oldest queued events are dropped (logged), so an unreachable server
    // cannot fill the device.
    int maxQueuedEvents = 10000;

    static ProductAnalyticsSettings FromJson(const nlohmann::json& fields, const std::string& source);
    static ProductAnalyticsSettings LoadDefault();
};

}  // namespace sdk
