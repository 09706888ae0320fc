/*
 * Sets up the real ad adapter over a simulated mediation SDK and records what it sends to
 * analytics and to the revenue logger. The constructor wires and initializes the adapter but does
 * not start the SDK; a test does that through StartLoaded or by calling InitializeSdk itself. Time
 * moves only when Wait steps the engine, so load delays, retries and waiting times run without
 * real waiting. Tests share the config, geo and SDK objects with the adapter and change them in
 * place to set up a case.
 */
#pragma once

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/platform/Application.h"
#include "framework/ads/AdsStateChecker.h"
#include "framework/analytics/IAnalytics.h"
#include "framework/geo/GeoData.h"
#include "sdk/mediation/MediationSdk.h"
#include "services/ads/ApplovinAdConfig.h"
#include "services/ads/ApplovinAdManager.h"
#include "services/ads/IAdRevenueLogger.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

namespace adaptertest {

using Orvik::Ads::Applovin::ApplovinAdConfig;
using Orvik::Ads::Applovin::ApplovinAdManager;
using Orvik::Core::Platform::Analytics::AnalyticsParameters;
using Orvik::Core::Platform::Analytics::AnalyticsStatus;
using Orvik::Core::Platform::Analytics::AnalyticsType;

// One recorded call. `flags` is the analytics type it was sent with and `defaults` is the value of
// the `track` argument.
struct SentEvent {
    std::string name;
    AnalyticsParameters parameters;
    AnalyticsType flags;
    bool defaults;
};

class RecordingAnalytics : public Orvik::Core::Platform::Interfaces::IAnalytics {
public:
    const std::vector<ParametersFillerFn>& ParametersFiller() const override { return fillers_; }
    void CustomEvent(const std::string& name, const Parameters& parameters, AnalyticsType type, bool track) override {
        events.push_back({name, parameters, type, track});
    }
    // Unpacks the event and goes through the other overload, so both kinds of call land in one
    // list in the order they were sent.
    void CustomEvent(const Orvik::Core::Platform::Analytics::AnalyticsEvent& e, AnalyticsType type, bool track) override {
        CustomEvent(e.Name(), e.Parameters(), type, track);
    }
    void OnShareAnalyticsDataValueSet(AnalyticsStatus) override {}
    std::vector<std::string> Names() const {
        std::vector<std::string> out;
        for (auto& e : events) out.push_back(e.name);
        return out;
    }
    std::vector<SentEvent> events;

private:
    // Stays empty. It is a member because ParametersFiller returns a reference, which must remain
    // valid after the call.
    std::vector<ParametersFillerFn> fillers_;
};

class RecordingRevenueLogger : public Orvik::Core::Platform::Interfaces::IAdRevenueLogger {
public:
    struct Call {
        std::string network;
        double revenue;
        std::string currency;
        AnalyticsParameters parameters;
    };
    void LogAdRevenue(const std::string& network, double revenue, const std::string& currency,
                      const AnalyticsParameters& parameters) override {
        calls.push_back({network, revenue, currency, parameters});
    }
    std::vector<Call> calls;
};

// The adapter over the mediation stand-in, with its settings, gate, analytics and one revenue
// logger, on a manual clock. The SDK answers after 0.1 s; a shown ad lasts 0.5 s.
class AdapterTest : public ::testing::Test {
protected:
    AdapterTest() : engine(clock) {
        config = std::make_shared<ApplovinAdConfig>();
        config->m_keys.m_maxSdkKey = "SDK-KEY-SECRET";
        // The tests run with the platform that reads the iOS ids; these names come back in their
        // checks, such as \"rewarded-unit\" in `ad_unit_name`.
        config->m_keys.m_rewardedlAdUnitId.m_iosKey = "rewarded-unit";
        config->m_keys.m_interstitialAdUnitId.m_iosKey = "inter-unit";
        config->m_keys.m_bannerAdUnitId.m_iosKey = "banner-unit";
        sdk::MediationSettings settings;
        settings.initDelaySeconds = 0.1;
        settings.loadDelaySeconds = 0.1;
        settings.showSeconds = 0.5;
        settings.revenue = 0.02;
        settings.networkName = "NetA";
        mediation = std::make_shared<sdk::MediationSdk>(settings);
        geo = std::make_shared<Modules::Core::IpApi::Data::GeoData>();
        ads = std::make_shared<ApplovinAdManager>();
        // The gate takes a plain pointer to the adapter, so the adapter has to exist first, and
        // the adapter then receives the gate as a dependency.
        gate = std::make_shared<Orvik::Core::Ads::State::AdsStateChecker>(ads.get());
        ads->SetDependencies(config, analytics, gate);
        ads->SetSdk(mediation);
        ads->SetGeoData(geo);
        ads->SetAdRevenueLoggers({logger});
        // Comes last, once settings, SDK, geo data and loggers are all in place.
        ads->Initialize();
    }
    // Platform and reachability are global; without the reset a test that goes offline would leave
    // the next one offline.
    ~AdapterTest() override { engine::Application::Reset(); }

    // Frames of at most 0.25 s: the engine clamps longer frames, which would slow the clock.
    void Wait(double seconds, float step = 0.05f) {
        step = std::min(step, 0.25f);
        // The small tolerance absorbs rounding in the summed steps: Wait(0.5) takes 10 steps of
        // 0.05 s, not an eleventh because the sum fell just short.
        for (double t = 0; t < seconds - 1e-6; t += step) engine.Step(step);
    }
    // Starts the SDK with consent given and waits until the first ads have loaded.
    void StartLoaded() {
        ads->OnShareAdsDataValueSet(AnalyticsStatus::Enabled);
        ads->InitializeSdk();
        // Covers the 0.1 s start and the 0.1 s load with room to spare.
        Wait(0.5);
        // Drops the start-up events so a test can compare whole lists. The SDK's load counters are
        // not reset and already stand at 1 for a rewarded ad.
        analytics->events.clear();
    }

    // Declared before the engine, which is built on it: members are created in this order and
    // destroyed in reverse.
    engine::ManualClock clock;
    engine::Engine engine;
    std::shared_ptr<ApplovinAdConfig> config;
    std::shared_ptr<sdk::MediationSdk> mediation;
    std::shared_ptr<Modules::Core::IpApi::Data::GeoData> geo;
    std::shared_ptr<RecordingAnalytics> analytics = std::make_shared<RecordingAnalytics>();
    std::shared_ptr<RecordingRevenueLogger> logger = std::make_shared<RecordingRevenueLogger>();
    std::shared_ptr<ApplovinAdManager> ads;
    std::shared_ptr<Orvik::Core::Ads::State::AdsStateChecker> gate;
};

}  // namespace adaptertest
