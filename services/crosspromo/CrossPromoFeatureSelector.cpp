#include "services/crosspromo/CrossPromoFeatureSelector.h"

namespace Vantreo::CrossPromo::Data {

CrossPromoFeatureSelector::CrossPromoFeatureSelector(std::shared_ptr<Interface::ICrossPromoConfig> config)
    : config(std::move(config)) {}

void CrossPromoFeatureSelector::Initialize(std::function<void(bool)> done) {
    if (done) done(true);
}

bool CrossPromoFeatureSelector::IsCrossPromo(const std::string& featureKey) const {
    return featureKey.starts_with(config->FeaturePrefix()) && featureKey.ends_with(FeaturePostfix());
}

// For "<prefix>_<name>_<postfix>" the name. A key too short to hold both separators (which
// would give a negative length) answers empty instead of reading outside the key.
std::string CrossPromoFeatureSelector::CrossPromoName(const std::string& featureKey) const {
    const std::string& prefix = config->FeaturePrefix();
    if (featureKey == prefix) return featureKey;
    const size_t start = prefix.size() + 1;
    const size_t cut = FeaturePostfix().size() + 1;
    if (featureKey.size() < start + cut) return {};
    return featureKey.substr(start, featureKey.size() - start - cut);
}

}  // namespace Vantreo::CrossPromo::Data
