/*
 * Reports a banner's impressions and clicks to the attribution SDK and takes a click on to the
 * store. TrackClick either opens the store address itself or hands the click to the SDK together
 * with the receiver for its generated link; the store address travels to that receiver through the
 * static redirectLink.
 */
#include "services/crosspromo/CustomAppsFlyerCrossPromoAnalytics.h"

#include "engine/core/Log.h"
#include "engine/platform/Application.h"
#include "sdk/attribution/Attribution.h"
#include "services/crosspromo/AppsFlyerTrackerCallbacks.h"
#include "services/crosspromo/CustomAppsFlyerTrackerCallbacks.h"

namespace VantreoCommon::CrossPromo {

using Vantreo::CrossPromo::Data::CrossPromoBanner;

CustomAppsFlyerCrossPromoAnalytics::CustomAppsFlyerCrossPromoAnalytics(std::shared_ptr<sdk::Attribution> attribution)
    : attribution_(std::move(attribution)) {}

// Without an SDK object the impression is only logged.
void CustomAppsFlyerCrossPromoAnalytics::TrackImpression(const CrossPromoBanner& banner) {
    const std::string campaign = engine::Application::ProductName();
    engine::Log::Info("Appsflyer TrackImpression [appid {}], [campaign {}]", banner.PackageName, campaign);
    if (attribution_) attribution_->RecordCrossPromoteImpression(banner.PackageName, campaign, {});
}

void CustomAppsFlyerCrossPromoAnalytics::TrackClick(const CrossPromoBanner& banner,
                                                    engine::Ref<AppsFlyerTrackerCallbacks> receiver) {
    const std::string campaign = engine::Application::ProductName();
    sdk::Attribution::TextMap values;
    values["af_adset"] = banner.CampaignId;
    values["af_ad"] = banner.Ad;
    engine::Log::Info("Appsflyer TrackClick [appid {}], [campaign {}]", banner.PackageName, campaign);
    // No SDK, or a stopped one, means no link to wait for, so the click goes to the store without
    // attribution.
    if (!attribution_ || attribution_->IsStopped()) {
        AppsFlyerTrackerCallbacks::OpenStoreLink(banner.StoreUrl);
        return;
    }
    if (!receiver) {
        engine::Log::Warning("CrossPromo: no receiver for the store link; opening the store address directly");
        AppsFlyerTrackerCallbacks::OpenStoreLink(banner.StoreUrl);
        return;
    }
    // Set before the SDK call, so it is in place whenever the link arrives. An empty store address
    // makes the receiver open the generated link instead.
    Vantreo::CrossPromo::Analytics::CustomAppsFlyerTrackerCallbacks::redirectLink = banner.StoreUrl;
    attribution_->AttributeAndOpenStore(banner.PackageName, campaign, values, engine::Ref<engine::Component>(receiver.Get()));
}

}  // namespace VantreoCommon::CrossPromo
