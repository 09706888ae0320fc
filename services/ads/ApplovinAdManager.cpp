/*
 * Connects the mediation SDK to the base ad manager. OnInitialize subscribes to the SDK's events
 * and has to run before InitializeSdk, because the first loads start from the SDK's initialized
 * event. From then on events drive the work: a successful load resets its retry counter, a failed
 * one schedules a reload, and a paid impression is reported. Timers and callbacks can outlive the
 * manager, so they hold a weak reference to alive_ and do nothing once it is gone.
 */
#include "services/ads/ApplovinAdManager.h"

#include "engine/core/Log.h"
#include "engine/di/Container.h"
#include "engine/di/SignalBus.h"
#include "engine/motion/reactive/Streams.h"
#include "engine/platform/Application.h"
#include "framework/analytics/IAnalytics.h"
#include "framework/geo/GeoData.h"
#include "framework/utils/NetworkExtension.h"
#include "sdk/mediation/MediationSdk.h"
#include "services/ads/ApplovinAdConfig.h"
#include "services/ads/IAdRevenueLogger.h"

#include <algorithm>
#include <cmath>

namespace Orvik::Ads::Applovin {

using Orvik::Core::Platform::Analytics::AnalyticsParameters;
using Orvik::Core::Platform::Analytics::AnalyticsStatus;
using Orvik::Core::Platform::Analytics::AnalyticsType;
using Orvik::Core::Platform::Interfaces::IAdRevenueLogger;

namespace {

// The id getters return references, so the case without settings needs a string that outlives the
// call.
const std::string kEmpty;

// Callers raise the counter first, so attempt 1 waits 2 seconds, attempt 3 waits 8, and attempt 6
// and all later ones wait 64.
double BackoffSeconds(uint32_t attempt) {
    return std::pow(2.0, std::min<uint32_t>(ApplovinAdManager::kMaxBackoffExponent, attempt));
}

}  // namespace

// Pending timers are cancelled here. alive_ is declared last and so is destroyed first, which
// makes the guarded callbacks inert before the other members go.
ApplovinAdManager::~ApplovinAdManager() {
    m_reloadRewardedAd.Dispose();
    m_reloadInterstitial.Dispose();
    for (auto& wait : waits_) wait.Dispose();
}

// An SDK given through SetSdk is kept, but the geo data and revenue loggers are overwritten, so
// their setters only have an effect after this call. The optional services may stay null and are
// checked where they are used.
void ApplovinAdManager::Inject(engine::Container& container) {
    AbstractAdManager::Inject(container);
    Container = &container;
    m_signalBus = container.TryResolve<engine::SignalBus>();
    m_geoData = container.TryResolve<Modules::Core::IpApi::Data::GeoData>();
    AdRevenueLoggers = container.ResolveAll<IAdRevenueLogger>();
    if (!m_sdk) m_sdk = container.TryResolve<sdk::MediationSdk>();
}

// Null both when no settings are bound and when they belong to another adapter; callers have to
// handle that.
const ApplovinAdConfig* ApplovinAdManager::Config() const {
    return dynamic_cast<const ApplovinAdConfig*>(m_adsConfig.get());
}

// Creates the SDK on first use if none was injected. The event subscriptions belong to the
// instance used in OnInitialize, so SetSdk has to come before it.
sdk::MediationSdk& ApplovinAdManager::Sdk() {
    if (!m_sdk) m_sdk = std::make_shared<sdk::MediationSdk>(sdk::MediationSettings::LoadDefault());
    return *m_sdk;
}

const std::string& ApplovinAdManager::RewardedAdUnitId() const {
    return Config() ? Config()->RewardedAdUnitId() : kEmpty;
}
const std::string& ApplovinAdManager::InterstitialAdUnitId() const {
    return Config() ? Config()->InterstitialAdUnitId() : kEmpty;
}
const std::string& ApplovinAdManager::BannerAdUnitId() const { return Config() ? Config()->BannerAdUnitId() : kEmpty; }

// Runs `then` after the delay unless the manager has been destroyed by that time. The returned
// handle lets the caller cancel the timer earlier.
engine::rx::Disposable ApplovinAdManager::After(double seconds, std::function<void()> then) {
    std::weak_ptr<int> alive = alive_;
    return engine::rx::Timer(static_cast<float>(seconds), true).Subscribe([alive, then](const int64_t&) {
        if (!alive.expired()) then();
    });
}

void ApplovinAdManager::OnInitialize() {
    auto& mediation = Sdk();
    std::weak_ptr<int> alive = alive_;
    // Wraps a handler so that it first checks the token. The handlers capture a raw `this`, which
    // must not be touched after destruction; a new subscription needs the same wrapper.
    auto guard = [alive](auto fn) {
        return [alive, fn](auto&&... args) {
            if (!alive.expired()) fn(args...);
        };
    };
    using Info = const sdk::MediationAdInfo&;
    using Error = const sdk::MediationErrorInfo&;
    using Unit = const std::string&;
    callbacks_.push_back(mediation.OnSdkInitializedEvent.Subscribe(guard([this] { OnSdkInitialized(); })));

    auto& rewarded = mediation.Rewarded;
    callbacks_.push_back(rewarded.OnAdClickedEvent.Subscribe(guard([this](Unit, Info info) {
        RewardedVideoAdClickedEvent();
        SendClick(info);
    })));
    callbacks_.push_back(rewarded.OnAdDisplayedEvent.Subscribe(guard([this](Unit, Info) { RewardedVideoAdOpenedEvent(); })));
    // A shown ad is used up, so the next one is requested as soon as this one closes. The base
    // handles the closing first, before LoadRewardedAd reports the video as unavailable.
    callbacks_.push_back(rewarded.OnAdHiddenEvent.Subscribe(guard([this](Unit, Info) {
        RewardedVideoAdClosedEvent();
        LoadRewardedAd();
    })));
    callbacks_.push_back(rewarded.OnAdReceivedRewardEvent.Subscribe(
        guard([this](Unit, const std::string&, int, Info) { RewardedVideoAdRewardedEvent(); })));
    // A failed show also needs a new ad; without this load, no rewarded video would be requested
    // after the failure.
    callbacks_.push_back(rewarded.OnAdDisplayFailedEvent.Subscribe(guard([this](Unit, Error error, Info) {
        RewardedVideoAdShowFailedEvent(sdk::ToText(error.code));
        LoadRewardedAd();
    })));
    // Resetting the counter makes the next series of failures start again at the 2 second pause.
    callbacks_.push_back(rewarded.OnAdLoadedEvent.Subscribe(guard([this](Unit, Info) {
        m_rewardedAdRetryAttempt = 0;
        RewardedVideoAvailabilityChangedEvent(true);
    })));
    callbacks_.push_back(rewarded.OnAdLoadFailedEvent.Subscribe(guard([this](Unit, Error) { OnRewardedLoadFailed(); })));

    auto& interstitial = mediation.Interstitial;
    callbacks_.push_back(interstitial.OnAdLoadedEvent.Subscribe(guard([this](Unit, Info) {
        m_interstitialRetryAttempt = 0;
        InterstitialAdReadyEvent();
    })));
    callbacks_.push_back(
        interstitial.OnAdLoadFailedEvent.Subscribe(guard([this](Unit, Error) { OnInterstitialLoadFailed(); })));
    callbacks_.push_back(interstitial.OnAdDisplayFailedEvent.Subscribe(
        guard([this](Unit, Error error, Info) { InterstitialAdShowFailedEvent(sdk::ToText(error.code)); })));
    callbacks_.push_back(interstitial.OnAdClickedEvent.Subscribe(guard([this](Unit, Info info) {
        InterstitialAdClickedEvent();
        SendClick(info);
    })));
    // Unlike the rewarded handlers, this one requests no new ad itself; LoadInterstitial overrides
    // a base method, so the base can call it.
    callbacks_.push_back(interstitial.OnAdHiddenEvent.Subscribe(guard([this](Unit, Info) { InterstitialAdClosedEvent(); })));

    auto& banner = mediation.Banner;
    callbacks_.push_back(banner.OnAdLoadedEvent.Subscribe(guard([this](Unit, Info) { BannerAdLoadedEvent(); })));
    callbacks_.push_back(banner.OnAdLoadFailedEvent.Subscribe(
        guard([this](Unit, Error error) { BannerAdLoadFailedEvent(sdk::ToText(error.code)); })));
    callbacks_.push_back(banner.OnAdClickedEvent.Subscribe(guard([this](Unit, Info info) {
        BannerAdClickedEvent();
        SendClick(info);
    })));

    // One handler serves all four ad formats. The info arrives as a pointer here, and
    // OnAdRevenuePaid deals with null.
    auto revenue = guard([this](Unit, const sdk::MediationAdInfo* info) { OnAdRevenuePaid(info); });
    callbacks_.push_back(interstitial.OnAdRevenuePaidEvent.Subscribe(revenue));
    callbacks_.push_back(rewarded.OnAdRevenuePaidEvent.Subscribe(revenue));
    callbacks_.push_back(banner.OnAdRevenuePaidEvent.Subscribe(revenue));
    callbacks_.push_back(mediation.MRec.OnAdRevenuePaidEvent.Subscribe(revenue));
}

void ApplovinAdManager::InitializeSdk() {
    const ApplovinAdConfig* config = Config();
    if (!config) {
        engine::Log::Error("ApplovinAdManager: no ApplovinAdConfig is bound; the ad SDK is not started");
        return;
    }
    // Without geo data the country is unknown and the SDK does start; it is held back only when
    // the switch is on and the lookup says China.
    if (config->IsChineseDisabled() && m_geoData && m_geoData->InCn()) {
        engine::Log::Info("ApplovinAdManager: the ad SDK is not started for players in China");
        return;
    }
    // The key has to be set before the SDK is initialized, which reads it.
    Sdk().SetSdkKey(config->MaxSdkKey());
    Sdk().InitializeSdk();
    if (config->VerboseLogging()) Sdk().SetVerboseLogging(true);
}

void ApplovinAdManager::OnSdkInitialized() {
    // Repeats the current status, because OnShareAdsDataValueSet passes nothing to the SDK until
    // it is initialized. It comes before the loads so that the first ad requests already follow
    // the player's decision.
    OnShareAdsDataValueSet(SendStatus);
    LoadRewardedAd();
    LoadInterstitial();
    if (m_adsConfig && m_adsConfig->EnableBannerOnStart()) LoadBanner();
}

void ApplovinAdManager::OnShareAdsDataValueSet(AnalyticsStatus status) {
    AbstractAdManager::OnShareAdsDataValueSet(status);
    if (!Sdk().IsInitialized()) return;
    // Consent comes before data leaves: only a given consent lets the networks use ad data.
    // Awaiting is no decision yet (no region answer, the dialog not confirmed, or no region
    // service at all), so it counts as no consent and do-not-sell.
    const bool consent = status == AnalyticsStatus::Enabled;
    Sdk().SetHasUserConsent(consent);
    Sdk().SetDoNotSell(!consent);
}

// Answers true at once when the platform reports a network, without fetching the page. The page is
// tried only when no network is reported, and an empty address then means no connection. The
// answer may therefore arrive before this method returns.
void ApplovinAdManager::CheckInternetConnection(std::function<void(bool)> answer) {
    if (engine::Application::InternetReachability() != engine::NetworkReachability::NotReachable) {
        answer(true);
        return;
    }
    const std::string url = Config() ? Config()->InternetCheckUrl() : std::string();
    if (url.empty()) {
        answer(false);
        return;
    }
    Orvik::Core::Utils::NetworkExtension::CheckInternetConnection(std::move(answer), url);
}

// Runs `then` at once if connected, otherwise checks again after each pause with no limit on the
// number of tries. The default of 10000 milliseconds gives 10 seconds between checks.
void ApplovinAdManager::WhenConnected(std::function<void()> then) {
    std::weak_ptr<int> alive = alive_;
    CheckInternetConnection([this, alive, then](bool connected) {
        if (alive.expired()) return;
        if (connected) {
            then();
            return;
        }
        // Finished waits are dropped so a long time offline does not pile them up.
        std::erase_if(waits_, [](const engine::rx::Disposable& d) { return d.IsDisposed(); });
        // The timer's handle exists only once After has returned, yet the callback needs it, so
        // both share this holder. Disposing it in the callback marks the wait as finished, which
        // lets the cleanup above remove it later.
        auto wait = std::make_shared<engine::rx::Disposable>();
        *wait = After(m_delayMiliseconds / 1000.0, [this, then, wait] {
            wait->Dispose();
            WhenConnected(then);
        });
        waits_.push_back(*wait);
    });
}

// Availability is withdrawn first and returns only with the loaded event, so the game does not
// offer a video that is still loading.
void ApplovinAdManager::LoadRewardedAd() {
    RewardedVideoAvailabilityChangedEvent(false);
    Sdk().LoadRewardedAd(RewardedAdUnitId());
}

// The attempt is counted only once a connection exists, so time spent offline does not lengthen
// the pause. Reloads have no upper limit here, unlike those of the interstitial.
void ApplovinAdManager::OnRewardedLoadFailed() {
    WhenConnected([this] {
        ++m_rewardedAdRetryAttempt;
        // Cancels an earlier reload that is still waiting, so at most one is scheduled.
        m_reloadRewardedAd.Dispose();
        m_reloadRewardedAd = After(BackoffSeconds(m_rewardedAdRetryAttempt), [this] { LoadRewardedAd(); });
    });
}

void ApplovinAdManager::LoadInterstitial() {
    WhenConnected([this] { Sdk().LoadInterstitial(InterstitialAdUnitId()); });
}

// With a maximum of 3, failures lead to reloads after 2, 4 and 8 seconds, and the fourth failure
// stops. The counter then stays at 3 until a load succeeds. Without settings the maximum is 100.
void ApplovinAdManager::OnInterstitialLoadFailed() {
    const int maxAttempts = m_adsConfig ? m_adsConfig->IntersitialReloadMaxAttempts() : 100;
    // A negative maximum is raised to 0 before the cast, which means no retries; cast directly, -1
    // would become 4294967295.
    if (m_interstitialRetryAttempt >= static_cast<uint32_t>(std::max(0, maxAttempts))) {
        engine::Log::Info("Max interstitial reload attempts reached");
        return;
    }
    ++m_interstitialRetryAttempt;
    m_reloadInterstitial.Dispose();
    m_reloadInterstitial = After(BackoffSeconds(m_interstitialRetryAttempt), [this] { LoadInterstitial(); });
}

// An empty unit id means there is no banner to create, so nothing waits for a connection.
void ApplovinAdManager::LoadBanner() {
    m_isBannerLoaded = false;
    if (BannerAdUnitId().empty()) return;
    WhenConnected([this] {
        const bool bottom = !m_adsConfig || m_adsConfig->GetBannerPosition() == Orvik::Core::Ads::BannerPosition::Bottom;
        Sdk().CreateBanner(BannerAdUnitId(), bottom ? sdk::MediationBannerPosition::BottomCenter
                                                    : sdk::MediationBannerPosition::TopCenter);
        // All four colour components are zero, so the area behind the banner is transparent. The
        // banner has to be created before its colour is set.
        Sdk().SetBannerBackgroundColor(BannerAdUnitId(), 0.f, 0.f, 0.f, 0.f);
    });
}

void ApplovinAdManager::ShowRewardedVideo() {
    AbstractAdManager::ShowRewardedVideo();
    Sdk().ShowRewardedAd(RewardedAdUnitId());
}

void ApplovinAdManager::OnShowInterstitial() {
    AbstractAdManager::OnShowInterstitial();
    Sdk().ShowInterstitial(InterstitialAdUnitId());
}

void ApplovinAdManager::ShowBanner() { Sdk().ShowBanner(BannerAdUnitId()); }

void ApplovinAdManager::HideBanner() { Sdk().HideBanner(BannerAdUnitId()); }

bool ApplovinAdManager::IsRewardedVideoReady() { return Sdk().IsRewardedAdReady(RewardedAdUnitId()); }

bool ApplovinAdManager::IsInterstitialReady() { return Sdk().IsInterstitialReady(InterstitialAdUnitId()); }

// Shared by the impression and click events for Amplitude, so both carry the same parameter names
// and can be compared.
AnalyticsParameters ApplovinAdManager::MaxParameters(const sdk::MediationAdInfo& adInfo) {
    AnalyticsParameters parameters;
    parameters["placement"] = adInfo.placement;
    parameters["revenue"] = adInfo.revenue;
    parameters["creative_id"] = adInfo.creativeIdentifier;
    parameters["network_name"] = adInfo.networkName;
    parameters["network_placement"] = adInfo.networkPlacement;
    parameters["ad_unit_id"] = adInfo.adUnitIdentifier;
    parameters["ad_format"] = adInfo.adFormat;
    parameters["revenue_precision"] = adInfo.revenuePrecision;
    parameters["waterfall_info"] = adInfo.waterfallInfo;
    return parameters;
}

// Reports one paid impression to analytics and, with consent, to the revenue loggers. Analytics is
// optional; without it the loggers are still called.
void ApplovinAdManager::OnAdRevenuePaid(const sdk::MediationAdInfo* adInfo) {
    if (!adInfo) {
        engine::Log::Error("Max adInfo is null");
        return;
    }
    if (m_analytics) {
        AnalyticsParameters impression;
        impression["ad_platform"] = "AppLovin";
        impression["ad_source"] = adInfo->networkName;
        impression["ad_unit_name"] = adInfo->adUnitIdentifier;
        impression["ad_format"] = adInfo->adFormat;
        impression["value"] = adInfo->revenue;
        impression["currency"] = "USD";
        m_analytics->CustomEvent("ad_impression", impression, AnalyticsType::Firebase, false);
        m_analytics->CustomEvent("ad_impression_show_max", MaxParameters(*adInfo), AnalyticsType::Amplitude, false);
    }
    // The revenue loggers hand ad data straight to their services, so they wait for consent.
    if (SendStatus == AnalyticsStatus::Enabled) {
        AnalyticsParameters shared;
        shared["network_placement"] = adInfo->networkPlacement;
        shared["ad_unit_id"] = adInfo->adUnitIdentifier;
        shared["ad_format"] = adInfo->adFormat;
        for (const auto& logger : AdRevenueLoggers)
            if (logger) logger->LogAdRevenue(adInfo->networkName, adInfo->revenue, "USD", shared);
    }
    // The same revenue goes to Firebase under a second event name: 0.01 appears in both
    // ad_impression and max_ad_impression, so adding the two together would count it twice.
    if (m_analytics) {
        AnalyticsParameters max;
        max["value"] = adInfo->revenue;
        max["currency"] = "USD";
        m_analytics->CustomEvent("max_ad_impression", max, AnalyticsType::Firebase, false);
    }
}

void ApplovinAdManager::SendClick(const sdk::MediationAdInfo& adInfo) {
    if (m_analytics)
        m_analytics->CustomEvent("ad_impression_click_max", MaxParameters(adInfo), AnalyticsType::Amplitude, false);
}

}  // namespace Orvik::Ads::Applovin
