/*
 * Puts the analytics sinks on a real scene and gives each a recording service to send to. Build
 * creates the components and connects them; after that a test sends events through Hub, moves time
 * with Frames and reads what each service received from the name lists. Preferences live in memory
 * and the data directory is a temporary folder, so no run sees what another stored. The hosted
 * service counts as not ready until the test sets `ready`, and the social one needs 0.1 s to
 * start.
 */
#pragma once

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Lifecycle.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/platform/Application.h"
#include "engine/platform/MemoryPreferences.h"
#include "engine/platform/Platform.h"
#include "engine/platform/PlayerPrefs.h"
#include "sdk/appanalytics/AppAnalytics.h"
#include "sdk/attribution/Attribution.h"
#include "sdk/productanalytics/ProductAnalytics.h"
#include "sdk/social/SocialEvents.h"
#include "services/analytics/AmplitudeAnalyticsManager.h"
#include "services/analytics/AppsflyerAnalyticsManager.h"
#include "services/analytics/FacebookAnalyticsManager.h"
#include "services/analytics/FacebookManager.h"
#include "services/analytics/FirebaseAnalyticsManager.h"
#include "services/analytics/IFirebaseReadiness.h"
#include "services/analytics/OrvikAdsAnalytics.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace analyticstest {

using Amplitude = CustomPlugins::AdsAndAnalytics::OrvikAds::Scripts::AmplitudeAnalyticsManager;
using Orvik::Analytics::Facebook::FacebookManager;
using Orvik::Core::Platform::Analytics::AnalyticsEvent;
using Orvik::Core::Platform::Analytics::AnalyticsParameters;
using Orvik::Core::Platform::Analytics::AnalyticsValue;
using Orvik::Core::Platform::Analytics::AnalyticsStatus;
using Orvik::Core::Platform::Analytics::AnalyticsType;

// The hosted suite's readiness, flipped by the test.
class Readiness : public IFirebaseReadiness {
public:
    // Returns the property itself rather than its current value, so a sink can follow the change
    // when a test flips it.
    const engine::rx::ReactiveProperty<bool>& IsReady() const override { return ready; }
    engine::rx::ReactiveProperty<bool> ready{false};
};

// The four sinks and the social start-up manager on one scene, each over its service stand-in,
// with the hub of this engine.
class AnalyticsScene : public ::testing::Test {
protected:
    // The clock, the engine and the scene depend on each other in that order, and the members
    // below are declared to match.
    AnalyticsScene() : engine(clock), scene(&engine.CreateScene("game")) {
        engine::PlayerPrefs::SetBackend(std::make_shared<engine::MemoryPreferences>());
        // Redirects files written to the data directory into this test's own folder.
        engine::Application::SetDataDirectory(data.Path().string());
        sdk::SocialEventsSettings social;
        // Two frames of the default 0.05 s cover this delay, so a test can also send events before
        // the service is up.
        social.initDelaySeconds = 0.1;
        socialSdk = std::make_shared<sdk::SocialEvents>(social);
    }
    // Runs before the members are destroyed, so the engine and its scene still exist while the
    // global settings are put back.
    ~AnalyticsScene() override {
        engine::Application::Reset();
        engine::PlayerPrefs::SetBackend(nullptr);
    }

    // Creates the sinks; every creation hook runs once they are all in place.
    void Build() {
        // Lasts until Build returns. Each sink therefore has its service before its first hook
        // runs; a connection made after Build would come too late for that.
        engine::LifecycleSuspension building;
        auto* root = scene->CreateGameObject("Analytics");
        // Created first because the Facebook sink further down is handed a pointer to it.
        facebookManager = root->AddComponent<FacebookManager>();
        facebookManager->SetSdk(socialSdk);
        amplitude = scene->CreateGameObject("Amplitude")->AddComponent<Amplitude>();
        amplitude->SetClient(productSdk);
        appsflyer = scene->CreateGameObject("Appsflyer")->AddComponent<AppsflyerAnalyticsManager>();
        appsflyer->SetSdk(attributionSdk);
        facebook = scene->CreateGameObject("Facebook")->AddComponent<FacebookAnalyticsManager>();
        facebook->SetFacebookManager(facebookManager);
        firebase = scene->CreateGameObject("Firebase")->AddComponent<FirebaseAnalyticsManager>();
        firebase->SetReadiness(readiness);
        firebase->SetSdk(appSdk);
    }
    void Frames(int n, float dt = 0.05f) {
        for (int i = 0; i < n; ++i) engine.Step(dt);
    }
    // Asks for the current instance at every call instead of keeping a pointer, so it follows the
    // hub of the engine that is running.
    OrvikAdsAnalytics& Hub() { return *OrvikAdsAnalytics::Instance(); }

    // The names each service received, in order.
    std::vector<std::string> AmplitudeNames() const {
        // Builds a new list at each call; one taken earlier does not grow when more events arrive.
        std::vector<std::string> out;
        for (auto& e : productSdk->Logged()) out.push_back(e.name);
        return out;
    }
    std::vector<std::string> AttributionNames() const {
        std::vector<std::string> out;
        for (auto& e : attributionSdk->Events()) out.push_back(e.name);
        return out;
    }
    std::vector<std::string> SocialNames() const {
        std::vector<std::string> out;
        for (auto& e : socialSdk->Events()) out.push_back(e.name);
        return out;
    }
    std::vector<std::string> HostedNames() const {
        std::vector<std::string> out;
        for (auto& e : appSdk->Events()) out.push_back(e.name);
        return out;
    }

    // Declared first and so destroyed last: the folder is still there while the engine and the
    // services shut down.
    testsupport::TempFolder data{"zesto-analytics"};
    engine::ManualClock clock;
    engine::Engine engine;
    // A plain pointer to the scene that CreateScene returned by reference; the fixture does not
    // delete it.
    engine::Scene* scene;
    std::shared_ptr<sdk::ProductAnalytics> productSdk = std::make_shared<sdk::ProductAnalytics>();
    std::shared_ptr<sdk::Attribution> attributionSdk = std::make_shared<sdk::Attribution>();
    // Created in the constructor, unlike the other services, because it needs its settings.
    std::shared_ptr<sdk::SocialEvents> socialSdk;
    std::shared_ptr<sdk::AppAnalytics> appSdk = std::make_shared<sdk::AppAnalytics>();
    std::shared_ptr<Readiness> readiness = std::make_shared<Readiness>();
    // These five pointers are null until Build has run, and the fixture does not own the
    // components behind them.
    FacebookManager* facebookManager = nullptr;
    Amplitude* amplitude = nullptr;
    AppsflyerAnalyticsManager* appsflyer = nullptr;
    FacebookAnalyticsManager* facebook = nullptr;
    FirebaseAnalyticsManager* firebase = nullptr;
};

}  // namespace analyticstest
