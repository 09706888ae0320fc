/*
 * Holds the address, the feature prefix and the download limits that are read through
 * ICrossPromoConfig. The setters store any value unchecked; the getters for sizes and timeouts put
 * the default in place of a value that is not positive, so users of the interface see only
 * positive limits.
 */
#pragma once

#include "engine/data/Asset.h"
#include "services/crosspromo/ICrossPromoConfig.h"

#include <memory>
#include <string>

namespace Vantreo::CrossPromo::Configuration {

// Settings of the cross-promotion banners (content/Resources/CrossPromoConfig.asset).
class CrossPromoConfig : public engine::Asset, public Interface::ICrossPromoConfig {
public:
    static constexpr const char* kResourceName = "CrossPromoConfig";
    // 1 << 20 is 1048576 bytes, or 1 MiB.
    static constexpr int kDefaultMaxConfigurationBytes = 1 << 20;
    static constexpr double kDefaultConfigurationTimeoutSeconds = 10.0;
    // The banner videos are a few seconds of small pictures: well under a MiB each.
    static constexpr int kDefaultMaxVideoBytes = 8 << 20;
    static constexpr double kDefaultVideoTimeoutSeconds = 60.0;
    // 64 << 10 is 65536 bytes, or 64 KiB.
    static constexpr int kDefaultMaxTrackingReplyBytes = 64 << 10;
    static constexpr double kDefaultTrackingTimeoutSeconds = 10.0;

    // Returns a reference into this object, so it is valid only while the object lives, and a
    // later SetConfigurationUrl changes what it shows.
    const std::string& ConfigurationUrl() const override { return prodConfigurationUrl; }
    const std::string& FeaturePrefix() const override { return featurePrefix; }
    size_t MaxConfigurationBytes() const override;
    double ConfigurationTimeoutSeconds() const override;
    size_t MaxVideoBytes() const override;
    double VideoTimeoutSeconds() const override;
    size_t MaxTrackingReplyBytes() const override;
    double TrackingTimeoutSeconds() const override;

    void SetConfigurationUrl(std::string url) { prodConfigurationUrl = std::move(url); }
    void SetFeaturePrefix(std::string prefix) { featurePrefix = std::move(prefix); }
    // Zero or less selects the default: after a call with 0, MaxConfigurationBytes() returns
    // 1048576.
    void SetMaxConfigurationBytes(int bytes) { maxConfigurationBytes = bytes; }
    void SetConfigurationTimeoutSeconds(double seconds) { configurationTimeoutSeconds = seconds; }
    void SetMaxVideoBytes(int bytes) { maxVideoBytes = bytes; }
    void SetVideoTimeoutSeconds(double seconds) { videoTimeoutSeconds = seconds; }

    // The shipped asset, shared; when it cannot be loaded, an error and a copy with the
    // defaults (no address, so nothing is fetched).
    static std::shared_ptr<Interface::ICrossPromoConfig> LoadShared();

    void Fields(engine::FieldVisitor& visitor) override;

private:
    std::string prodConfigurationUrl;
    std::string stageConfigurationUrl;
    std::string featurePrefix;
    // The limits are signed so that a negative value from the asset can be recognised before the
    // conversion to size_t.
    int maxConfigurationBytes = kDefaultMaxConfigurationBytes;
    double configurationTimeoutSeconds = kDefaultConfigurationTimeoutSeconds;
    int maxVideoBytes = kDefaultMaxVideoBytes;
    double videoTimeoutSeconds = kDefaultVideoTimeoutSeconds;
    int maxTrackingReplyBytes = kDefaultMaxTrackingReplyBytes;
    double trackingTimeoutSeconds = kDefaultTrackingTimeoutSeconds;
};

}  // namespace Vantreo::CrossPromo::Configuration
