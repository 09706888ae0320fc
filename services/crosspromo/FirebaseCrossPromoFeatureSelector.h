#pragma once

#include "engine/motion/reactive/Disposable.h"
#include "services/crosspromo/CrossPromoFeatureSelector.h"

#include <string>

namespace VantreoCommon::CrossPromo {

// Takes the slot postfix from the game's remote options: "android", or "android_<option>"
// when the CrossPromoFeature option is set. Ready once the remote options have arrived.
class FirebaseCrossPromoFeatureSelector : public Vantreo::CrossPromo::Data::CrossPromoFeatureSelector {
public:
    using CrossPromoFeatureSelector::CrossPromoFeatureSelector;
    ~FirebaseCrossPromoFeatureSelector() override;

    std::string FeaturePostfix() const override { return featurePostfix; }
    // Checks once per frame until the remote options are initialized.
    void Initialize(std::function<void(bool)> done) override;

private:
    void Apply();

    std::string featurePostfix;
    engine::rx::Disposable waiting_;
};

}  // namespace VantreoCommon::CrossPromo
