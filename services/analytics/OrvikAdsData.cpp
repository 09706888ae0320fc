/*
 * Pairs each stored field name with its member; a changed string no longer matches existing
 * assets.
 */
#include "services/analytics/OrvikAdsData.h"

#include "engine/data/FieldVisitor.h"

void OrvikAdsData::Fields(engine::FieldVisitor& v) {
    v.Field("AppstoreAppId", AppstoreAppId);
    v.Field("AdMobIosApplicationId", AdMobIosApplicationId);
    v.Field("AdMobAndroidApplicationId", AdMobAndroidApplicationId);
}
