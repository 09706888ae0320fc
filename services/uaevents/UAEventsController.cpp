#include "services/uaevents/UAEventsController.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/PlayerLoop.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/di/Container.h"
#include "engine/platform/Application.h"
#include "engine/platform/BodyExcerpt.h"
#include "engine/platform/HttpClient.h"
#include "engine/platform/Platform.h"
#include "engine/platform/PlayerPrefs.h"
#include "framework/ads/IAds.h"
#include "framework/analytics/AnalyticsEvent.h"
#include "framework/analytics/AnalyticsParameters.h"
#include "framework/analytics/IAnalytics.h"
#include "framework/geo/GeoData.h"
#include "framework/storage/IStorage.h"
#include "sdk/attribution/Attribution.h"
#include "services/analytics/AppsFlyerManager.h"
#include "services/analytics/OrvikAdsAnalytics.h"
#include "services/uaevents/ApplicationPauseListener.h"
#include "services/uaevents/InstallReffererBridge.h"
#include "services/uaevents/UAEventsConfig.h"
#include "services/uaevents/ValueRequest.h"

#include <fmt/format.h>

#include <charconv>
#include <cmath>
#include <ctime>

namespace CustomPlugins::AdsAndAnalytics::OrvikAds {

using Orvik::Core::Platform::Analytics::AnalyticsEvent;
using Orvik::Core::Platform::Analytics::AnalyticsType;
using Parameters = Orvik::Core::Platform::Analytics::AnalyticsParameters;

namespace {

int DayOfYear(std::chrono::system_clock::time_point wall) {
    const std::time_t seconds = std::chrono::system_clock::to_time_t(wall);
    std::tm tm{};
    gmtime_r(&seconds, &tm);
    return tm.tm_yday;
}

// A real in the invariant culture: optional surrounding spaces, sign, digits with ".",
// exponent. Not-a-number and infinities are refused: no service value is worth sending as one.
bool ParseFloat(const std::string& text, float& out) {
    const size_t begin = text.find_first_not_of(" \t\r\n");
    if (begin == std::string::npos) return false;
    const size_t end = text.find_last_not_of(" \t\r\n") + 1;
    const char* first = text.data() + begin;
    const char* last = text.data() + end;
    if (*first == '+') ++first;
    const auto [ptr, ec] = std::from_chars(first, last, out);
    return ec == std::errc() && ptr == last && std::isfinite(out);
}

}  // namespace

UAEventsController::UAEventsController() = default;

UAEventsController::~UAEventsController() { Dispose(); }

void UAEventsController::Inject(engine::Container& container) {
    m_ads = container.TryResolve<Orvik::Core::Platform::Interfaces::IAds>();
    m_geoData = container.TryResolve<Modules::Core::IpApi::Data::GeoData>();
    m_uaEventsConfig = container.TryResolve<Configs::UAEventsConfig>();
    m_appsFlyerManager = container.TryResolve<Orvik::Analytics::Appsflyer::AppsFlyerManager>();
    Storage = container.TryResolve<Orvik::Storage::IStorage>();
    Analytics = container.TryResolve<Orvik::Core::Platform::Interfaces::IAnalytics>();
    attribution_ = container.TryResolve<sdk::Attribution>();
}

void UAEventsController::SetDependencies(std::shared_ptr<Orvik::Core::Platform::Interfaces::IAds> ads,
                                         std::shared_ptr<Modules::Core::IpApi::Data::GeoData> geoData,
                                         std::shared_ptr<Configs::UAEventsConfig> config,
                                         std::shared_ptr<Orvik::Analytics::Appsflyer::AppsFlyerManager> appsFlyer,
                                         std::shared_ptr<Orvik::Storage::IStorage> storage,
                                         std::shared_ptr<Orvik::Core::Platform::Interfaces::IAnalytics> analytics,
                                         std::shared_ptr<sdk::Attribution> attribution) {
    m_ads = std::move(ads);
    m_geoData = std::move(geoData);
    m_uaEventsConfig = std::move(config);
    m_appsFlyerManager = std::move(appsFlyer);
    Storage = std::move(storage);
    Analytics = std::move(analytics);
    attribution_ = std::move(attribution);
}

void UAEventsController::SetPersistence(std::shared_ptr<Orvik::Storage::PersistentValue> value) {
    if (auto data = std::dynamic_pointer_cast<AnalyticsData>(value)) Data = std::move(data);
}

void UAEventsController::Initialize() {
    engine::Log::Info("Initialize UAEvent");
    adSubscriptions_.clear();
    if (m_ads) {
        adSubscriptions_.push_back(m_ads->EventRewardedVideoAdRewarded.Subscribe([this] { OnWatchedAd(); }));
        adSubscriptions_.push_back(m_ads->EventRewardedVideoAdClicked.Subscribe([this] { OnAdClicked(); }));
        adSubscriptions_.push_back(m_ads->EventInterstitialAdClicked.Subscribe([this] { OnAdClicked(); }));
        adSubscriptions_.push_back(m_ads->EventInterstitialAdClosed.Subscribe([this] { OnWatchedAd(); }));
        adSubscriptions_.push_back(m_ads->EventBannerAdClicked.Subscribe([this] { OnAdClicked(); }));
    }
    if (auto* hub = dynamic_cast<OrvikAdsAnalytics*>(Analytics.get())) {
        std::weak_ptr<bool> alive = alive_;
        hub->AddParametersFiller(
            [this, alive](const Parameters& parameters) { return alive.expired() ? parameters : SetAnalitycsParams(parameters); },
            this);
    }
}

void UAEventsController::Dispose() {
    if (auto* hub = dynamic_cast<OrvikAdsAnalytics*>(Analytics.get())) hub->RemoveParametersFillers(this);
    adSubscriptions_.clear();
    pauseSubscription_.Unsubscribe();
    conversionWait_.Unsubscribe();
}

Parameters UAEventsController::SetAnalitycsParams(const Parameters& customEventParams) const {
    Parameters parameters = customEventParams;
    parameters["session_inhouse_id"] = Data->m_sessionsCount;
    parameters["is_online_session"] =
        engine::Application::InternetReachability() != engine::NetworkReachability::NotReachable;
    return parameters;
}

void UAEventsController::Save() {
    if (Storage) Storage->Save(*this, SavePath);
}

void UAEventsController::Send(const std::string& name, AnalyticsType type, const Parameters& parameters) {
    if (Analytics) Analytics->CustomEvent(name, parameters, type, false);
}

std::string UAEventsController::AttributionDeviceId() const { return attribution_ ? attribution_->GetAppsFlyerId() : ""; }

void UAEventsController::Init() {
    bool exists = false;
    if (Storage) {
        Storage->HasProperty(SavePath).Subscribe([&exists](const bool& has) { exists = has; }).Dispose();
    }
    engine::IWallClock& clock = engine::Platform::WallClock();
    bool loaded = false;
    if (exists) {
        Storage->Load(*this, SavePath).Subscribe([&loaded](const bool& ok) { loaded = ok; }).Dispose();
        // An unreadable record starts again from today rather than from the zero date, which would
        // count the installation as years old.
        if (!loaded) engine::Log::Warning("UAEventsController: the stored record is unreadable; a new one is started");
    }
    if (!loaded) {
        Data = std::make_shared<AnalyticsData>();
        Data->m_firstLaunch = clock.UtcNow();
        engine::LocalDateTime yesterday = clock.LocalNow();
        yesterday.time -= std::chrono::hours(24);
        Data->m_lastLaunch = yesterday;
        Save();
    }

    const bool firstSession = Data->m_sessionsCount == 0;
    Data->m_sessionsCount += 1;
    if (firstSession) {
        Parameters install;
        install["appsflyer_device_id"] = AttributionDeviceId();
        install["firebase_device_token"] = engine::PlayerPrefs::GetString("firebase_device_token", "");
        Send("bi_install", AnalyticsType::Amplitude, install);
        SendStoreAdAttribution();
    }
    if (!Data->m_monetizationEventSent) {
        if (m_uaEventsConfig && m_uaEventsConfig->AdMonetizationEventOnlyOnFirstRun() && Data->m_sessionsCount > 1) {
            engine::Log::Info("Event ad_monetization_value will not be sent because session count is {}",
                              Data->m_sessionsCount);
        } else {
            SendMonetizationValue();
        }
    }
    SendSessionMilestones();
    SendDayEvent();
    CheckRetention();
    Save();

    if (!pauseListener_) {
        auto* object = engine::SceneManager::DontDestroyOnLoadScene().CreateGameObject("UAEventsPauseListener");
        pauseListener_ = engine::Ref<ApplicationPauseListener>(object->AddComponent<ApplicationPauseListener>());
    }
    std::weak_ptr<bool> alive = alive_;
    pauseSubscription_ = pauseListener_->OnPauseChanged.Subscribe([this, alive](bool paused) {
        if (!alive.expired() && !paused) CheckRetention();
    });
}

void UAEventsController::SendSessionMilestones() {
    for (int n : m_sessionsForLog) {
        if (Data->m_loggedSession < n && Data->m_sessionsCount >= n) {
            Data->m_loggedSession = n;
            Send(fmt::format("sessions_start_{}", n), AnalyticsType::UA);
        }
    }
}

void UAEventsController::SendDayEvent() {
    const engine::LocalDateTime now = engine::Platform::WallClock().LocalNow();
    if (DayOfYear(Data->m_lastLaunch.time) == DayOfYear(now.time)) return;
    Data->m_lastLaunch = now;
    Send("day_1_session", AnalyticsType::UA);
}

void UAEventsController::CheckRetention() {
    if (Data->m_wasDay1Retention) return;
    const auto since = engine::Platform::WallClock().UtcNow() - Data->m_firstLaunch;
    const auto hours = std::chrono::duration_cast<std::chrono::seconds>(since).count() / 3600;
    if (hours < 24) return;
    Data->m_wasDay1Retention = true;
    Send("day_1_retention", AnalyticsType::UA);
    Save();
}

void UAEventsController::OnWatchedAd() {
    Data->m_watchedAdsCount += 1;
    for (int n : m_watchAdsForLog) {
        if (Data->m_loggedWatchedAds < n && Data->m_watchedAdsCount >= n) {
            Data->m_loggedWatchedAds = n;
            Send(fmt::format("ad_performed_inter_{}", n), AnalyticsType::UA);
        }
    }
    Save();
}

void UAEventsController::OnAdClicked() {
    const auto since = engine::Platform::WallClock().UtcNow() - Data->m_firstLaunch;
    if (since < std::chrono::hours(24) * m_logSessionsDays) Save();
}

void UAEventsController::OnLevelComplete(int levelNumber) {
    for (int n : m_setsForLog) {
        if (Data->m_loggedSet < n && levelNumber >= n) {
            Data->m_loggedSet = n;
            Send(fmt::format("level_{}_finished", n), AnalyticsType::UA);
        }
    }
    Save();
}

void UAEventsController::SendStoreAdAttribution() {
    std::weak_ptr<bool> alive = alive_;
    InstallReffererBridge::GetAttributionDetails([this, alive](const std::string& answer) {
        if (alive.expired()) return;
        const std::string marker = "Exception:";
        if (answer.find(marker) != std::string::npos) {
            std::string cleaned = answer;
            for (size_t at = cleaned.find(marker); at != std::string::npos; at = cleaned.find(marker))
                cleaned.erase(at, marker.size());
            engine::Log::Warning("Error on get ios attribution, json string: {}", cleaned);
            return;
        }
        AnalyticsEvent event("bi_install_aso");
        event.AddParameter("appsflyer_device_id", AttributionDeviceId());
        event.AddParameter("store_ad_json", answer);
        if (Analytics) Analytics->CustomEvent(event, AnalyticsType::Amplitude, false);
    });
}

void UAEventsController::SendMonetizationValue() {
    std::string platform;
    switch (engine::Application::Platform()) {
        case engine::RuntimePlatform::IPhone: platform = "ios"; break;
        case engine::RuntimePlatform::Android: platform = "android"; break;
        default: return;
    }
    if (!m_uaEventsConfig || m_uaEventsConfig->BundleId().empty()) return;
    if (m_uaEventsConfig->Url().empty()) {
        engine::Log::Info("UAEventsController: no monetization-value service is configured; nothing is asked");
        return;
    }
    if (!m_appsFlyerManager) {
        engine::Log::Error("UAEventsController: no attribution manager; the monetization value is not asked");
        return;
    }
    std::weak_ptr<bool> alive = alive_;
    auto check = [this, alive, platform] {
        if (alive.expired() || !m_appsFlyerManager->ConversionDataDictionary()) return;
        conversionWait_.Unsubscribe();
        RequestMonetizationValue(platform);
    };
    conversionWait_ = engine::PlayerLoop::Register(engine::FramePhase::Update, engine::LoopSystem::Default, check);
}

void UAEventsController::RequestMonetizationValue(const std::string& platform) {
    const nlohmann::json& conversion = *m_appsFlyerManager->ConversionDataDictionary();
    std::string mediaSource;
    if (conversion.is_object()) {
        if (auto it = conversion.find("media_source"); it != conversion.end())
            mediaSource = it->is_string() ? it->get<std::string>() : it->dump();
    }
    const std::string country = m_geoData ? m_geoData->Country : "none";
    const std::string& url = m_uaEventsConfig->Url();
    const std::string address = url + (url.find('?') == std::string::npos ? "?" : "&") +
                                "bundleId=" + engine::HttpClient::EscapeQueryValue(m_uaEventsConfig->BundleId()) +
                                "&os=" + engine::HttpClient::EscapeQueryValue(platform) +
                                "&country=" + engine::HttpClient::EscapeQueryValue(country) +
                                "&mediaSource=" + engine::HttpClient::EscapeQueryValue(mediaSource);
    auto request =
        std::make_shared<Monetization::ValueRequest>(address, m_uaEventsConfig->MonetizationPassword(),
                                                     m_uaEventsConfig->MonetizationTimeoutSeconds(),
                                                     m_uaEventsConfig->MonetizationMaxReplyBytes());
    std::weak_ptr<bool> alive = alive_;
    request->SendRequest([this, alive, request, address](bool ok) {
        if (alive.expired()) return;
        if (!ok) {
            engine::Log::Warning("Error on get ad monetization value with url {}", address);
            return;
        }
        float value = 0.f;
        if (!ParseFloat(*request->Result(), value)) {
            engine::Log::Warning("Error, can't parse monetization value {}", engine::BodyExcerpt(*request->Result()));
            return;
        }
        Parameters parameters;
        parameters["af_revenue"] = value;
        parameters["eventCurrency"] = "USD";
        Send("ad_monetization_value", AnalyticsType::Appsflyer | AnalyticsType::Amplitude, parameters);
        Data->m_monetizationEventSent = true;
        Save();
    });
}

}  // namespace CustomPlugins::AdsAndAnalytics::OrvikAds
