#include "engine/core/Log.h"
#include "engine/data/Resources.h"
#include "engine/platform/Content.h"
#include "framework/FrameworkTypes.h"
#include "framework/assets/AssetsProvider.h"
#include "framework/startup/LoadingLogoConfig.h"
#include "support/TempContentRoot.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using Orvik::Core::Assets::AssetsProvider;
using Orvik::Core::Assets::AssetStatus;
using Orvik::Modules::Core::Loading::LoadingLogoConfig;

// A content folder with a catalogue naming one real asset and one whose file is missing.
class AssetsProviderTest : public ::testing::Test {
protected:
    void SetUp() override {
        Orvik::RegisterFrameworkTypes();
        content.Write("Resources/Loading/Logo.asset",
                      R"({"type": "LoadingLogoConfig", "fields": {"m_useVantreoLoadings": true}})");
        content.Write("Resources/catalogue.json", R"({"assets": [
            {"guid": "6f1c", "name": "Logo", "path": "Loading/Logo", "kind": "asset", "labels": ["Preload"]},
            {"guid": "9a0d", "name": "Gone", "path": "Loading/Gone", "kind": "asset"}
        ]})");
    }
    testsupport::TempContentRoot content{"assets-content"};
};

TEST_F(AssetsProviderTest, LoadsByGuidAndByNameAndReportsWhatIsNotThere) {
    engine::ScopedLogCapture log;
    AssetsProvider provider;
    auto byGuid = provider.LoadByGuid<LoadingLogoConfig>("6f1c");
    ASSERT_EQ(byGuid.Status(), AssetStatus::Succeeded);
    EXPECT_TRUE(byGuid.Result()->UseVantreoLoadings());
    auto byName = provider.LoadByName<LoadingLogoConfig>("Logo");
    EXPECT_EQ(byName.Result(), byGuid.Result());

    struct Case {
        const char* what;
        AssetStatus status;
        std::string error;
    };
    const Case cases[] = {
        {"unknown guid", provider.LoadByGuid<LoadingLogoConfig>("0000").Status(),
         provider.LoadByGuid<LoadingLogoConfig>("0000").Error()},
        {"unknown name", provider.LoadByName<LoadingLogoConfig>("Nobody").Status(),
         provider.LoadByName<LoadingLogoConfig>("Nobody").Error()},
        {"missing file", provider.LoadByGuid<LoadingLogoConfig>("9a0d").Status(),
         provider.LoadByGuid<LoadingLogoConfig>("9a0d").Error()},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(c.status, AssetStatus::Failed) << c.what;
        EXPECT_FALSE(c.error.empty()) << c.what;
    }
}

TEST_F(AssetsProviderTest, PreloadLoadsTheLabelledAssetsThenTellsOnce) {
    AssetsProvider provider;
    int completed = 0;
    auto subscription = provider.PreloadCompleted.Subscribe([&] { ++completed; });
    provider.PreloadAssets();
    EXPECT_EQ(completed, 1);
    auto* logo = engine::Resources::Load<LoadingLogoConfig>("Loading/Logo");
    ASSERT_NE(logo, nullptr);
    EXPECT_EQ(provider.LoadByGuid<LoadingLogoConfig>("6f1c").Result(), logo) << "the preloaded asset is reused";
}

}  // namespace
