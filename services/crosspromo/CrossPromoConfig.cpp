/*
 * Loads the cross-promotion settings and corrects their limits on reading: a size or timeout that
 * is zero or negative is replaced by its default. LoadShared gives callers a copy of the cached
 * asset, or an object with defaults when the asset is missing. A new setting must be added both to
 * Fields and to the copy list in LoadShared, or the copy keeps the default.
 */
#include "services/crosspromo/CrossPromoConfig.h"

#include "engine/core/Log.h"
#include "engine/data/FieldVisitor.h"
#include "engine/data/Resources.h"

namespace Vantreo::CrossPromo::Configuration {

size_t CrossPromoConfig::MaxConfigurationBytes() const {
    // The sign is tested before the cast, since -1 turned into size_t would be an enormous limit.
    // So -1 gives 1048576, while 4096 stays 4096.
    return maxConfigurationBytes > 0 ? static_cast<size_t>(maxConfigurationBytes)
                                     : static_cast<size_t>(kDefaultMaxConfigurationBytes);
}

namespace {

// The argument type picks the overload: byte counts are int and come back as size_t, timeouts are
// double.
size_t PositiveOr(int value, int fallback) { return static_cast<size_t>(value > 0 ? value : fallback); }
// NaN also gives the fallback, as its comparison with 0.0 is false.
double PositiveOr(double value, double fallback) { return value > 0.0 ? value : fallback; }

}  // namespace

double CrossPromoConfig::ConfigurationTimeoutSeconds() const {
    return PositiveOr(configurationTimeoutSeconds, kDefaultConfigurationTimeoutSeconds);
}
size_t CrossPromoConfig::MaxVideoBytes() const { return PositiveOr(maxVideoBytes, kDefaultMaxVideoBytes); }
double CrossPromoConfig::VideoTimeoutSeconds() const { return PositiveOr(videoTimeoutSeconds, kDefaultVideoTimeoutSeconds); }
size_t CrossPromoConfig::MaxTrackingReplyBytes() const {
    return PositiveOr(maxTrackingReplyBytes, kDefaultMaxTrackingReplyBytes);
}
double CrossPromoConfig::TrackingTimeoutSeconds() const {
    return PositiveOr(trackingTimeoutSeconds, kDefaultTrackingTimeoutSeconds);
}

std::shared_ptr<Interface::ICrossPromoConfig> CrossPromoConfig::LoadShared() {
    auto* loaded = engine::Resources::Load<CrossPromoConfig>(kResourceName);
    if (!loaded) {
        engine::Log::Error("CrossPromo: settings asset \"{}\" not found; cross-promotion fetches nothing", kResourceName);
        // Callers get an object instead of null, so they can read limits without a check.
        return std::make_shared<CrossPromoConfig>();
    }
    // The resource cache owns the asset; the copy keeps this run's values however long the
    // package's objects live.
    auto copy = std::make_shared<CrossPromoConfig>();
    // The raw members are copied, not the getters' results, so a stored 0 stays 0 in the copy and
    // is still replaced on reading.
    copy->prodConfigurationUrl = loaded->prodConfigurationUrl;
    copy->stageConfigurationUrl = loaded->stageConfigurationUrl;
    copy->featurePrefix = loaded->featurePrefix;
    copy->maxConfigurationBytes = loaded->maxConfigurationBytes;
    copy->configurationTimeoutSeconds = loaded->configurationTimeoutSeconds;
    copy->maxVideoBytes = loaded->maxVideoBytes;
    copy->videoTimeoutSeconds = loaded->videoTimeoutSeconds;
    copy->maxTrackingReplyBytes = loaded->maxTrackingReplyBytes;
    copy->trackingTimeoutSeconds = loaded->trackingTimeoutSeconds;
    return copy;
}

void CrossPromoConfig::Fields(engine::FieldVisitor& visitor) {
    visitor.Field("prodConfigurationUrl", prodConfigurationUrl);
    visitor.Field("stageConfigurationUrl", stageConfigurationUrl);
    visitor.Field("featurePrefix", featurePrefix);
    visitor.Field("maxConfigurationBytes", maxConfigurationBytes);
    visitor.Field("configurationTimeoutSeconds", configurationTimeoutSeconds);
    visitor.Field("maxVideoBytes", maxVideoBytes);
    visitor.Field("videoTimeoutSeconds", videoTimeoutSeconds);
    visitor.Field("maxTrackingReplyBytes", maxTrackingReplyBytes);
    visitor.Field("trackingTimeoutSeconds", trackingTimeoutSeconds);
}

}  // namespace Vantreo::CrossPromo::Configuration
