/*
 * Reads the client's settings and brings out-of-range values into a range the queue and retry code
 * can work with. LoadDefault finds the file and passes its fields to FromJson, which reads first
 * and corrects afterwards. Some corrections depend on earlier ones, so their order matters.
 */
#include "sdk/productanalytics/ProductAnalyticsSettings.h"

#include "engine/core/Log.h"
#include "sdk/common/SettingsFile.h"

#include <nlohmann/json.hpp>

namespace sdk {

ProductAnalyticsSettings ProductAnalyticsSettings::FromJson(const nlohmann::json& fields, const std::string& source) {
    ProductAnalyticsSettings s;
    ReadSetting(fields, "batchSize", s.batchSize, source);
    ReadSetting(fields, "flushIntervalSeconds", s.flushIntervalSeconds, source);
    ReadSetting(fields, "minRetrySeconds", s.minRetrySeconds, source);
    ReadSetting(fields, "maxRetrySeconds", s.maxRetrySeconds, source);
    ReadSetting(fields, "timeoutSeconds", s.timeoutSeconds, source);
    ReadSetting(fields, "maxReplyBytes", s.maxReplyBytes, source);
    ReadSetting(fields, "queueFile", s.queueFile, source);
    ReadSetting(fields, "maxQueuedEvents", s.maxQueuedEvents, source);
    const ProductAnalyticsSettings defaults;
    // SendBatch indexes the last event of a batch, so a batch has to hold at least one.
    if (s.batchSize < 1) {
        engine::Log::Error("{}: batchSize {} is below 1; using {}", source, s.batchSize, defaults.batchSize);
        s.batchSize = defaults.batchSize;
    }
    // Zero means that a queued event goes out at the next tick that is free to send.
    if (s.flushIntervalSeconds < 0.0) s.flushIntervalSeconds = 0.0;
    // Written as a negated comparison so that NaN is caught as well as zero and negatives.
    if (!(s.minRetrySeconds > 0.0)) {
        engine::Log::Error("{}: minRetrySeconds must be positive; using {}", source, defaults.minRetrySeconds);
        s.minRetrySeconds = defaults.minRetrySeconds;
    }
    // Comes after the minimum is corrected. A minimum of 5 with a maximum of 3 gives 5 for both, a
    // constant pause.
    if (s.maxRetrySeconds < s.minRetrySeconds) s.maxRetrySeconds = s.minRetrySeconds;
    if (!(s.timeoutSeconds > 0.0)) s.timeoutSeconds = defaults.timeoutSeconds;
    // SendBatch converts this to size_t, where a negative number would become a huge limit.
    if (s.maxReplyBytes < 1) s.maxReplyBytes = defaults.maxReplyBytes;
    if (s.queueFile.empty()) {
        engine::Log::Error("{}: queueFile is empty; using {}", source, defaults.queueFile);
        s.queueFile = defaults.queueFile;
    }
    // Uses the corrected batchSize: a batch of 50 with a cap of 20 raises the cap to 50, as a
    // smaller queue could never hold a full batch.
    if (s.maxQueuedEvents < s.batchSize) s.maxQueuedEvents = s.batchSize;
    return s;
}

// The path doubles as the source name in the log messages.
ProductAnalyticsSettings ProductAnalyticsSettings::LoadDefault() {
    const std::string path = SettingsPath("Sdk/ProductAnalyticsSettings.asset");
    return FromJson(ReadSettingsFields(path), path);
}

}  // namespace sdk
