/*
 * Checks which ad service the dependency container hands out on each platform. Install runs the
 * core bindings and then the ad installer loaded from its template, and the tests resolve the
 * interfaces and look at the concrete types behind them. On a desktop that is the simulator with
 * no start-up step; on Android it is the adapter with one waiter, whose command starts the SDK and
 * announces it through a signal. The platform has to be set before Install is called.
 */
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/di/Container.h"
#include "engine/di/MonoInstaller.h"
#include "engine/di/ProjectContext.h"
#include "engine/di/SignalBus.h"
#include "engine/platform/Application.h"
#include "engine/platform/MemoryPreferences.h"
#include "engine/platform/PlayerPrefs.h"
#include "framework/ads/AdsInitedSignal.h"
#include "framework/ads/OrvikAdsSimulator.h"
#include "framework/commands/IWaiter.h"
#include "framework/geo/GeoData.h"
#include "framework/startup/CoreInstaller.h"
#include "services/ServicesTypes.h"
#include "services/ads/ApplovinAdConfig.h"
#include "services/ads/ApplovinAdManager.h"
#include "services/ads/ApplovinWaiter.h"

#include <gtest/gtest.h>

namespace {

using Orvik::Ads::Applovin::ApplovinAdConfig;
using Orvik::Ads::Applovin::ApplovinAdManager;
using Orvik::Ads::Applovin::ApplovinWaiter;

class ApplovinAdInstallerTest : public ::testing::Test {
protected:
    ApplovinAdInstallerTest() : engine(clock) {
        engine::PlayerPrefs::SetBackend(std::make_shared<engine::MemoryPreferences>());
        RegisterServicesTypes();
    }
    // Undoes the two global settings, the platform and the preferences backend, so that the next
    // test starts from the defaults.
    ~ApplovinAdInstallerTest() override {
        engine::Application::Reset();
        engine::PlayerPrefs::SetBackend(nullptr);
    }
    // The order is fixed: the core bindings and the geo data come first, the ad installer adds its
    // own on top, and Start runs only when all bindings are known.
    void Install() {
        Orvik::Core::Installers::CoreInstaller().InstallBindings(container);
        container.Bind<Modules::Core::IpApi::Data::GeoData>().AsSingle();
        auto* installer = engine::ProjectContext::LoadInstallerTemplate("Installers/ApplovinAdInstaller");
        ASSERT_NE(installer, nullptr);
        installer->InstallBindings(container);
        container.Start();
    }

    engine::ManualClock clock;
    engine::Engine engine;
    engine::Container container;
};

TEST_F(ApplovinAdInstallerTest, DesktopRunsKeepTheSimulatorWithTheShippedSettings) {
    // Capturing begins before Install, so an error logged while binding is counted too.
    engine::ScopedLogCapture log;
    Install();
    auto config = std::dynamic_pointer_cast<ApplovinAdConfig>(container.Resolve<Orvik::Core::Ads::AbstractAdConfig>());
    ASSERT_NE(config, nullptr);
    EXPECT_EQ(config->MaxSdkKey(), "") << "no key ships in the settings";
    EXPECT_TRUE(config->IsChineseDisabled());
    EXPECT_NE(dynamic_cast<Modules::Core::Scripts::OrvikAdsSimulator*>(
                  container.Resolve<Orvik::Core::Platform::Interfaces::IAds>().get()),
              nullptr);
    // No waiter is bound, so the start-up sequence has no ad step to run on a desktop.
    EXPECT_TRUE(container.ResolveAll<Orvik::Core::Platform::Interfaces::IWaiter>().empty());
    EXPECT_EQ(log->Count(engine::LogLevel::Error), 0u);
}

TEST_F(ApplovinAdInstallerTest, OnAPhoneTheAdapterAnswersAndItsStepStartsTheSdk) {
    engine::Application::SetPlatform(engine::RuntimePlatform::Android);
    Install();
    auto ads = container.Resolve<Orvik::Core::Platform::Interfaces::IAds>();
    ASSERT_NE(dynamic_cast<ApplovinAdManager*>(ads.get()), nullptr);
    auto waiters = container.ResolveAll<Orvik::Core::Platform::Interfaces::IWaiter>();
    ASSERT_EQ(waiters.size(), 1u);
    auto* waiter = dynamic_cast<ApplovinWaiter*>(waiters.front().get());
    ASSERT_NE(waiter, nullptr);
    EXPECT_EQ(waiter->Order(), -44);

    std::string started;
    // Subscribed before the command runs, or the signal could pass unheard. The signal and the
    // command's own completion are checked separately.
    auto subscription = container.Resolve<engine::SignalBus>()->Subscribe<Orvik::Core::Ads::Signals::AdsInitedSignal>(
        [&](const Orvik::Core::Ads::Signals::AdsInitedSignal& s) { started = s.AdName; });
    auto command = waiter->GetWaiter();
    bool success = false;
    auto done = command->Completed().Subscribe([&](auto&, bool ok) { success = ok; });
    command->Execute();
    // The command finishes over frames, not inside Execute; three steps give it 0.15 s.
    for (int i = 0; i < 3; ++i) engine.Step(0.05f);
    EXPECT_EQ(started, "Applovin");
    EXPECT_TRUE(success);
}

}  // namespace
