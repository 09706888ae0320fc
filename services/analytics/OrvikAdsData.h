#pragma once

#include "engine/data/Asset.h"

#include <string>

// The ads-analytics module's store and ad-network ids (content/Resources/Ads/OrvikAdsData.asset).
// Nothing reads it at run time.
class OrvikAdsData : public engine::Asset {
public:
    void Fields(engine::FieldVisitor& v) override;

    std::string AppstoreAppId;
    std::string AdMobIosApplicationId;
    std::string AdMobAndroidApplicationId;
};
