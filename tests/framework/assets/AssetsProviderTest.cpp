/*
 * Loads assets through a provider from a temporary content folder and checks lookups by guid and
 * by name, reported failures, and what preloading keeps in memory. The fixture writes a catalogue,
 * which maps guids and names to files, before a provider is built. The preload test swaps in its
 * own catalogue, preloads, deletes the files and loads again: what still loads must have been
 * kept. Failures come back in a handle's status and error text, not as exceptions.
 */
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/data/Resources.h"
#include "engine/platform/Content.h"
#include "framework/FrameworkTypes.h"
#include "framework/assets/AssetsProvider.h"
#include "framework/startup/LoadingLogoConfig.h"
#include "support/TempContentRoot.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

namespace {

using Orvik::Core::Assets::AssetsProvider;
using Orvik::Core::Assets::AssetStatus;
using Orvik::Modules::Core::Loading::LoadingLogoConfig;

// A content folder with a catalogue naming one real asset and one whose file is missing.
class AssetsProviderTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The asset file below names its class as text, so the framework's types are registered
        // before anything is loaded.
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
    // Both lookups must give the same object, not two loaded copies.
    EXPECT_EQ(byName.Result(), byGuid.Result());

    struct Case {
        const char* what;
        AssetStatus status;
        std::string error;
    };
    // A row loads twice, once for the status and once for the error text, so a failed load must
    // fail the same way when repeated. The third guid is in the catalogue, but its file is absent.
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

// Preloading loads the labelled templates, audio clips, sprite atlases, sprites and texts and
// keeps them: with their files gone afterwards, each still loads. Other kinds are not preloaded.
TEST_F(AssetsProviderTest, PreloadKeepsEveryLabelledKindItLoadsAndSkipsTheOthers) {
    content.Write("Resources/Balls/Ball.prefab", R"({"name": "Ball"})");
    // The explicit length is needed because the bytes contain a null: without it the string would
    // end after "RIFF". 11 is the ten written characters plus the literal's closing null.
    content.Write("Resources/Sounds/Kick.wav", std::string("RIFF\0\x01WAVE", 11));
    content.Write("Resources/Atlases/Shop.spriteatlas", R"({"sprites": ["Coin"]})");
    content.Write("Resources/Icons/Coin.png", "\x89PNG");
    content.Write("Resources/Icons/Key.png", "\x89PNG");
    content.Write("Resources/Texts/Terms.txt", "terms");
    // Replaces the fixture's catalogue. Three entries should not be kept: "d1" is a data asset
    // whose file exists, "i2" has no label, and "x1" has a label but no file.
    content.Write("Resources/catalogue.json", R"({"assets": [
        {"guid": "p1", "path": "Balls/Ball", "kind": "prefab", "labels": ["Preload"]},
        {"guid": "a1", "path": "Sounds/Kick", "kind": "audio", "labels": ["Preload"]},
        {"guid": "s1", "path": "Atlases/Shop", "kind": "atlas", "labels": ["Preload"]},
        {"guid": "i1", "path": "Icons/Coin", "kind": "sprite", "labels": ["Preload"]},
        {"guid": "t1", "path": "Texts/Terms", "kind": "text", "labels": ["Preload"]},
        {"guid": "d1", "path": "Loading/Logo", "kind": "asset", "labels": ["Preload"]},
        {"guid": "i2", "path": "Icons/Key", "kind": "sprite"},
        {"guid": "x1", "path": "Sounds/Missing", "kind": "audio", "labels": ["Preload"]}
    ]})");
    AssetsProvider provider;
    int completed = 0;
    auto subscription = provider.PreloadCompleted.Subscribe([&] { ++completed; });
    {
        engine::ScopedLogCapture log;
        provider.PreloadAssets();
        // Completion is raised once, inside the call, even though one of the loads failed.
        EXPECT_EQ(completed, 1);
        EXPECT_EQ(log->Count(engine::LogLevel::Error, "Preloading 'Sounds/Missing'"), 1u) << "a load that fails is named";
    }
    // The catalogue is deleted too, so the lookups by guid below also rely on the entries the
    // provider has already read.
    std::filesystem::remove_all(content.Path() / "Resources");

    EXPECT_NE(provider.LoadByGuid<engine::GameObject>("p1").Result(), nullptr) << "template";
    struct Case {
        const char* guid;
        engine::AssetKind kind;
        std::string bytes;
    };
    const Case files[] = {
        {"a1", engine::AssetKind::Audio, std::string("RIFF\0\x01WAVE", 11)},
        {"s1", engine::AssetKind::SpriteAtlas, R"({"sprites": ["Coin"]})"},
        {"i1", engine::AssetKind::Sprite, "\x89PNG"},
        {"t1", engine::AssetKind::Text, "terms"},
    };
    for (const auto& c : files) {
        auto handle = provider.LoadByGuid<Orvik::Core::Assets::FileAsset>(c.guid);
        ASSERT_EQ(handle.Status(), AssetStatus::Succeeded) << c.guid;
        EXPECT_EQ(handle.Result()->Kind(), c.kind) << c.guid;
        EXPECT_EQ(handle.Result()->Bytes(), c.bytes) << c.guid;
    }
    engine::ScopedLogCapture quiet;
    // Its file is gone, so a failure here shows that preloading did not keep it.
    EXPECT_EQ(provider.LoadByGuid<LoadingLogoConfig>("d1").Status(), AssetStatus::Failed) << "data assets are not preloaded";
    EXPECT_EQ(provider.LoadByGuid<Orvik::Core::Assets::FileAsset>("i2").Status(), AssetStatus::Failed)
        << "an unlabelled sprite is not preloaded";
}

}  // namespace
