#include "services/crosspromo/CrossPromoConfig.h"

#include "engine/core/Log.h"
#include "engine/data/FieldVisitor.h"
#include "engine/data/Resources.h"

namespace Vantreo::CrossPromo::Configuration {

size_t CrossPromoConfig::MaxConfigurationBytes() const {
    return maxConfigurationBytes > 0 ? static_cast<size_t>(maxConfigurationBytes)
                                     : static_cast<size_t>(kDefaultMaxConfigurationBytes);
}

std::shared_ptr<Interface::ICrossPromoConfig> CrossPromoConfig::LoadShared() {
    auto* loaded = engine::Resources::Load<CrossPromoConfig>(kResourceName);
    if (!loaded) {
        engine::Log::Error("CrossPromo: settings asset \"{}\" not found; cross-promotion fetches nothing", kResourceName);
        return std::make_shared<CrossPromoConfig>();
    }
    // The resource cache owns the asset; the copy keeps this run's values however long the
    // package's objects live.
    auto copy = std::make_shared<CrossPromoConfig>();
    copy->prodConfigurationUrl = loaded->prodConfigurationUrl;
    copy->stageConfigurationUrl = loaded->stageConfigurationUrl;
    copy->featurePrefix = loaded->featurePrefix;
    copy->maxConfigurationBytes = loaded->maxConfigurationBytes;
    return copy;
}

void CrossPromoConfig::Fields(engine::FieldVisitor& visitor) {
    visitor.Field("prodConfigurationUrl", prodConfigurationUrl);
    visitor.Field("stageConfigurationUrl", stageConfigurationUrl);
    visitor.Field("featurePrefix", featurePrefix);
    visitor.Field("maxConfigurationBytes", maxConfigurationBytes);
}

}  // namespace Vantreo::CrossPromo::Configuration
