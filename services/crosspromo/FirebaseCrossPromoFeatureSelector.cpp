/*
 * Builds the feature postfix from the remote options once their manager is initialized. If it is
 * not yet, Initialize looks again on each update, and done is called after featurePostfix is set.
 */
#include "services/crosspromo/FirebaseCrossPromoFeatureSelector.h"

#include "engine/core/Log.h"
#include "engine/motion/reactive/Streams.h"
#include "game_data/remote_options/RemoteConfigManager.h"

#include <memory>

namespace VantreoCommon::CrossPromo {

// The waiting lambda holds this, so the wait must end with the object.
FirebaseCrossPromoFeatureSelector::~FirebaseCrossPromoFeatureSelector() { waiting_.Dispose(); }

void FirebaseCrossPromoFeatureSelector::Initialize(std::function<void(bool)> done) {
    if (Managers::RemoteConfigManager::IsInitialized()) {
        Apply();
        if (done) done(true);
        return;
    }
    // A repeated call replaces the earlier wait, whose done is then not called.
    waiting_.Dispose();
    waiting_ = engine::rx::EveryUpdate().Subscribe([this, done](const int64_t&) {
        if (!Managers::RemoteConfigManager::IsInitialized()) return;
        waiting_.Dispose();
        Apply();
        if (done) done(true);
    });
}

void FirebaseCrossPromoFeatureSelector::Apply() {
    const auto& options = Managers::RemoteConfigManager::Instance().CurrentConfig();
    engine::Log::Info("Firebase feature prefix '{}'; banner type '{}'", options.CrossPromoFeature, options.BannerType);
    // An empty option gives "android"; "b2" gives "android_b2".
    featurePostfix = options.CrossPromoFeature.empty() ? std::string("android") : "android_" + options.CrossPromoFeature;
}

}  // namespace VantreoCommon::CrossPromo
