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
    static constexpr int kDefaultMaxConfigurationBytes = 1 << 20;

    const std::string& ConfigurationUrl() const override { return prodConfigurationUrl; }
    const std::string& FeaturePrefix() const override { return featurePrefix; }
    size_t MaxConfigurationBytes() const override;

    void SetConfigurationUrl(std::string url) { prodConfigurationUrl = std::move(url); }
    void SetFeaturePrefix(std::string prefix) { featurePrefix = std::move(prefix); }
    void SetMaxConfigurationBytes(int bytes) { maxConfigurationBytes = bytes; }

    // The shipped asset, shared; when it cannot be loaded, an error and a copy with the
    // defaults (no address, so nothing is fetched).
    static std::shared_ptr<Interface::ICrossPromoConfig> LoadShared();

    void Fields(engine::FieldVisitor& visitor) override;

private:
    std::string prodConfigurationUrl;
    std::string stageConfigurationUrl;
    std::string featurePrefix;
    int maxConfigurationBytes = kDefaultMaxConfigurationBytes;
};

}  // namespace Vantreo::CrossPromo::Configuration
