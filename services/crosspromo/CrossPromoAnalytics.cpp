/*
 * Reports each impression and click along two paths: a named event to the analytics sink and a
 * call on the attribution service. Either target may be null and is then skipped without affecting
 * the other. A click also passes on a receiver for the store link, which is searched for in the
 * loaded scenes and then kept.
 */
#include "services/crosspromo/CrossPromoAnalytics.h"

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "framework/analytics/IAnalytics.h"
#include "services/crosspromo/AppsFlyerTrackerCallbacks.h"
#include "services/crosspromo/ICrossPromoAnalytics.h"

namespace Vantreo::CrossPromo::Analytics {

using Orvik::Core::Platform::Analytics::AnalyticsParameters;
using Orvik::Core::Platform::Analytics::AnalyticsType;

CrossPromoAnalytics::CrossPromoAnalytics(std::shared_ptr<Orvik::Core::Platform::Interfaces::IAnalytics> analytics,
                                         std::shared_ptr<ICrossPromoAnalytics> crossPromoAnalytics)
    : _analytics(std::move(analytics)), _crossPromoAnalytics(std::move(crossPromoAnalytics)) {}

AnalyticsParameters CrossPromoAnalytics::CreateParameters(const Data::CrossPromoBanner& banner, const std::string& placement) {
    AnalyticsParameters parameters;
    parameters["promo_type"] = "square";
    // A banner for package "com.example.game" in placement "main" yields promo_type "square",
    // recipient_app "com.example.game" and placement "main".
    parameters["recipient_app"] = banner.PackageName;
    parameters["placement"] = placement;
    return parameters;
}

void CrossPromoAnalytics::Send(const std::string& name, const Data::CrossPromoBanner& banner, const std::string& placement) {
    if (_analytics) _analytics->CustomEvent(name, CreateParameters(banner, placement), AnalyticsType::Amplitude, true);
}

void CrossPromoAnalytics::TrackImpression(const Data::CrossPromoBanner& banner, const std::string& placement) {
    Send("cross_promo_impression", banner, placement);
    if (_crossPromoAnalytics) _crossPromoAnalytics->TrackImpression(banner);
}

void CrossPromoAnalytics::TrackBannerClickedEvent(const Data::CrossPromoBanner& banner, const std::string& placement) {
    // The search runs only while no receiver is held, so one that found nothing is repeated at the
    // next click.
    if (!_appsFlyerTrackerCallbacks) _appsFlyerTrackerCallbacks = FindReceiver();
    Send("cross_promo_click", banner, placement);
    if (_crossPromoAnalytics) _crossPromoAnalytics->TrackClick(banner, _appsFlyerTrackerCallbacks);
}

engine::Ref<AppsFlyerTrackerCallbacks> CrossPromoAnalytics::FindReceiver() {
    for (engine::Scene* scene : engine::SceneManager::LoadedScenes()) {
        for (engine::GameObject* root : scene->GetRootGameObjects()) {
            for (auto* receiver : root->GetComponentsInChildren<AppsFlyerTrackerCallbacks>()) {
                // Inactive or disabled receivers are passed over; the first usable one in scene
                // and hierarchy order wins.
                if (receiver->IsActiveAndEnabled()) return receiver;
            }
        }
    }
    // An empty reference does not stop the click: it is still reported, just without a receiver.
    return {};
}

}  // namespace Vantreo::CrossPromo::Analytics
