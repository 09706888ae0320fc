// The game's choice of cross-promotion slots: the postfix "android", or "android_" + the
// CrossPromoFeature remote option, known once the game's remote options have arrived.
#include "engine/core/Engine.h"
#include "game_data/remote_options/FirebaseService.h"
#include "game_data/remote_options/RemoteConfigManager.h"
#include "sdk/remoteconfig/AppServices.h"
#include "sdk/remoteconfig/RemoteConfig.h"
#include "services/crosspromo/CrossPromoConfig.h"
#include "services/crosspromo/FirebaseCrossPromoFeatureSelector.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

#include <fstream>
#include <memory>
#include <string>

namespace {

using Managers::RemoteConfigManager;

class FeatureSelectorTest : public ::testing::Test {
protected:
    // The remote configuration, the dependency status and IsFirebaseInit are shared by the whole
    // process, so they are put back to a known state before a test body runs.
    FeatureSelectorTest() : engine(clock) {
        sdk::RemoteConfig::DefaultInstance().Reset();
        sdk::AppServices::SetDependencyStatus(sdk::DependencyStatus::Available);
        Integration::FirebaseService::IsFirebaseInit = false;
        config->SetFeaturePrefix("crosspromo");
    }
    // Pending dependency checks are finished first, so that none is still running when the manager
    // is destroyed. The scripted status and the configuration go last, because later tests in the
    // process would otherwise inherit them.
    ~FeatureSelectorTest() override {
        sdk::AppServices::WaitForPendingChecks();
        RemoteConfigManager::DestroyInstance();
        sdk::AppServices::ClearScriptedStatus();
        sdk::RemoteConfig::DefaultInstance().Reset();
        sdk::RemoteConfig::DefaultInstance().Configure(sdk::RemoteConfigSettings::LoadDefault());
    }
    // The hosted remote configuration answers with `values`.
    void Serve(const std::string& values) {
        // The temporary stream closes at the end of this statement, so the file is complete on
        // disk before Configure is given its path.
        std::ofstream(path) << values;
        sdk::RemoteConfigSettings s;
        s.valuesFile = path;
        sdk::RemoteConfig::DefaultInstance().Configure(s);
    }
    void Settle() {
        // At most ten rounds of two 0.02 s frames, 0.4 s of engine time. If the manager is still
        // not initialized the loop simply ends, and the caller has to check for that.
        for (int i = 0; i < 10 && !RemoteConfigManager::IsInitialized(); ++i) {
            sdk::AppServices::WaitForPendingChecks();
            engine.Steps(2, 0.02f);
        }
        engine.Steps(2, 0.02f);
    }

    engine::ManualClock clock;
    engine::Engine engine;
    testsupport::TempFolder folder{"feature-selector"};
    // Built from folder, which therefore has to stay declared above it.
    std::string path = folder.File("values.json");
    std::shared_ptr<Vantreo::CrossPromo::Configuration::CrossPromoConfig> config =
        std::make_shared<Vantreo::CrossPromo::Configuration::CrossPromoConfig>();
};

TEST_F(FeatureSelectorTest, ThePostfixComesFromTheRemoteOptionOnceTheyArrive) {
    struct Case {
        const char* name;
        std::string values;
        std::string postfix;
        const char* key;
        bool isCrossPromo;
        const char* slot;
    };
    // A key is prefix, slot and postfix joined by underscores: "crosspromo_restart_android_b"
    // holds the slot "restart" under the postfix "android_b". With option b in force the plain
    // "crosspromo_menu_android" no longer matches.
    const Case cases[] = {
        {"no option", R"({})", "android", "crosspromo_menu_android", true, "menu"},
        {"no option, another platform's slot", R"({})", "android", "crosspromo_menu_ios", false, ""},
        {"no option, a slot of an option", R"({})", "android", "crosspromo_menu_android_b", false, ""},
        {"option b", R"({"CrossPromoFeature": "b"})", "android_b", "crosspromo_restart_android_b", true, "restart"},
        {"option b, the plain slot", R"({"CrossPromoFeature": "b"})", "android_b", "crosspromo_menu_android", false, ""},
        {"another prefix", R"({})", "android", "promo_menu_android", false, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The manager and the flag outlive a loop pass, so both are cleared before the new values
        // are served. Otherwise a case would see the options of the one before.
        RemoteConfigManager::DestroyInstance();
        Integration::FirebaseService::IsFirebaseInit = false;
        Serve(c.values);
        VantreoCommon::CrossPromo::FirebaseCrossPromoFeatureSelector selector(config);
        int ready = 0;
        RemoteConfigManager::Instance().PreInit();
        // A success adds 1 and a failure 100, so a final 1 means exactly one successful call; two
        // successes would give 2.
        selector.Initialize([&](bool ok) { ready += ok ? 1 : 100; });
        // Checked only while the options are outstanding, since the callback may rightly have run
        // if they are already there.
        if (!RemoteConfigManager::IsInitialized()) EXPECT_EQ(ready, 0) << "it waits for the remote options";
        Settle();
        ASSERT_TRUE(RemoteConfigManager::IsInitialized());
        EXPECT_EQ(ready, 1) << "ready once";
        EXPECT_EQ(selector.FeaturePostfix(), c.postfix);
        EXPECT_EQ(selector.IsCrossPromo(c.key), c.isCrossPromo);
        if (c.isCrossPromo) EXPECT_EQ(selector.CrossPromoName(c.key), c.slot);
    }
}

}  // namespace
