/*
 * Loads the shipped IpApiConfig and installer template, installs the bindings into a container
 * built by hand, and runs the one waiter's command to its end. The shipped URL is empty, so the
 * command is expected to succeed without a lookup: the bound GeoData stays uninitialised with
 * country "none", and the log gets an info line but no error.
 */
#include "framework/commands/ActionCommandFactory.h"
#include "framework/commands/IWaiter.h"
#include "framework/geo/GeoData.h"
#include "framework/geo/IpApiConfig.h"
#include "framework/geo/IpApiInstaller.h"
#include "framework/geo/IpApiWaiter.h"
#include "framework/utils/FrameworkCoreTypes.h"

#include "engine/core/Clock.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/data/Resources.h"
#include "engine/di/Container.h"
#include "engine/di/FactoryBinder.h"
#include "engine/di/ProjectContext.h"

#include <gtest/gtest.h>

namespace {

using Modules::Core::IpApi::Data::GeoData;
using Orvik::Modules::Core::IpApi::IpApiConfig;
using Orvik::Modules::Core::IpApi::IpApiWaiter;

TEST(IpApiInstallerTest, ShippedContentBindsAnOfflineLookup) {
    engine::ManualClock clock;
    engine::Engine engine(clock);
    engine::ScopedLogCapture log;
    Orvik::RegisterFrameworkCoreTypes();

    auto* config = engine::Resources::Load<IpApiConfig>("IpApiConfig");
    ASSERT_NE(config, nullptr);
    EXPECT_EQ(config->GeoApiURL(), "");
    EXPECT_EQ(config->RequestTimeout(), 3);
    EXPECT_EQ(config->RequestTryCount(), 3);

    auto* installer = engine::ProjectContext::LoadInstallerTemplate("Installers/IpApiInstaller");
    ASSERT_NE(dynamic_cast<Orvik::Modules::Core::IpApi::IpApiInstaller*>(installer), nullptr);

    engine::Container container;
    container.BindFactory<Orvik::Core::Platform::Commands::ActionCommand::Factory>();
    installer->InstallBindings(container);
    container.Start();
    EXPECT_EQ(container.Resolve<IpApiConfig>().get(), config);
    auto geoData = container.Resolve<GeoData>();
    // The checks at the end read the outcome through this pointer, so GeoData has to be one shared
    // instance. A fresh object per resolve would tell nothing about what the command wrote.
    EXPECT_EQ(container.Resolve<GeoData>(), geoData);
    auto waiters = container.ResolveAll<Orvik::Core::Platform::Interfaces::IWaiter>();
    ASSERT_EQ(waiters.size(), 1u);
    auto* waiter = dynamic_cast<IpApiWaiter*>(waiters.front().get());
    ASSERT_NE(waiter, nullptr);
    EXPECT_EQ(waiter->Order(), -100);

    auto command = waiter->GetWaiter();
    bool completed = false, success = false;
    // Subscribed before Execute, so a command that finishes inside that call is noticed too. Two
    // flags keep "did not complete" apart from "completed with a failure".
    auto subscription = command->Completed().Subscribe([&](auto&, bool ok) {
        completed = true;
        success = ok;
    });
    command->Execute();
    engine.Step(0.016f);
    EXPECT_TRUE(completed);
    EXPECT_TRUE(success);
    EXPECT_EQ(geoData->Country, "none");
    EXPECT_FALSE(geoData->IsInited);
    EXPECT_TRUE(log->Contains(engine::LogLevel::Info, "not configured"));
    EXPECT_EQ(log->CountExact(engine::LogLevel::Error), 0u);
}

}  // namespace
