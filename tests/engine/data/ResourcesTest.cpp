/*
 * Checks loading from the content folder's Resources directory by path without extension, and
 * finding entries through the asset catalogue. Most tests write their own files first, load them
 * through Resources, and compare pointers to tell a cached instance from a new one. Failures are
 * expected to give null, false or an empty result together with a logged error.
 */
#include "DataFixture.h"

#include "engine/data/AssetCatalogue.h"

namespace datatest {
namespace {

class ResourcesTest : public DataTest {};

TEST_F(ResourcesTest, AssetsAreCachedPerPathUntilUnloaded) {
    Write("Resources/Settings/Tuning.asset", R"({"type": "TuningAsset", "fields": {"m_speed": 3, "m_label": "fast"}})");
    auto* first = engine::Resources::Load<TuningAsset>("Settings/Tuning");
    ASSERT_TRUE(first);
    EXPECT_EQ(first->speed, 3.f);
    EXPECT_EQ(first->label, "fast");
    // The file gives no name, so it comes from the last part of the path.
    EXPECT_EQ(first->Name(), "Tuning");
    EXPECT_EQ(engine::Resources::Load<TuningAsset>("Settings/Tuning"), first);

    first->speed = 99.f;  // a change lives in the cached instance...
    EXPECT_EQ(engine::Resources::Load<TuningAsset>("Settings/Tuning")->speed, 99.f);
    engine::Resources::UnloadAll();  // ...until the cache is dropped
    // Reads through a fresh Load and leaves first alone, because the instance it points to was
    // dropped with the cache. The speed is 3 again, as in the file.
    EXPECT_EQ(engine::Resources::Load<TuningAsset>("Settings/Tuning")->speed, 3.f);

    // A resource reference field loads through the same cache.
    AllFields holder;
    holder.settings.SetPath("Settings/Tuning");
    EXPECT_EQ(holder.settings.Get(), engine::Resources::Load<TuningAsset>("Settings/Tuning"));
}

TEST_F(ResourcesTest, AssetErrorsAreLoggedAndGiveNull) {
    Write("Resources/Other.asset", R"({"type": "OtherAsset"})");
    Write("Resources/Strange.asset", R"({"type": "NoSuchAsset"})");
    Write("Resources/Untyped.asset", R"({"fields": {}})");
    struct Case {
        const char* path;
        const char* logged;
    };
    // The rows fail at different stages: a registered type that is not TuningAsset, a type nobody
    // registered, a file without a type, and no file at all.
    for (const Case& c : {Case{"Other", "not the type asked for"}, Case{"Strange", "unknown asset type 'NoSuchAsset'"},
                          Case{"Untyped", "needs a \"type\""}, Case{"Absent", "Absent.asset"}}) {
        SCOPED_TRACE(c.path);
        engine::ScopedLogCapture log;
        EXPECT_EQ(engine::Resources::Load<TuningAsset>(c.path), nullptr);
        EXPECT_TRUE(log->Contains(engine::LogLevel::Error, c.logged));
    }
}

TEST_F(ResourcesTest, TemplatesAreCachedPrototypes) {
    Write("Resources/Ball.prefab", R"({"name": "Ball", "components": [{"type": "Noter"}]})");
    const auto* prototype = engine::Resources::LoadTemplate("Ball");
    ASSERT_TRUE(prototype);
    // A prototype is a pattern to copy from: it belongs to no scene and its components have not
    // been woken, so no hooks run on it.
    EXPECT_TRUE(prototype->IsPrototype());
    EXPECT_EQ(prototype->GetScene(), nullptr);
    EXPECT_FALSE(prototype->GetComponent<Noter>()->IsAwake());
    EXPECT_EQ(engine::Resources::LoadTemplate("Ball"), prototype);
    engine::ResourceRef<engine::GameObject> ref("Ball");
    EXPECT_EQ(ref.Get(), prototype);
}

TEST_F(ResourcesTest, TextResources) {
    Write("Resources/Notes/A.txt", "plain");
    Write("Resources/Notes/B.json", "{}");
    // The extension is left out for both .txt and .json files.
    EXPECT_EQ(engine::Resources::LoadText("Notes/A"), "plain");
    EXPECT_EQ(engine::Resources::LoadText("Notes/B"), "{}");
    engine::ScopedLogCapture log;
    // A missing file gives an empty result, which stays distinct from a file that exists with no
    // text.
    EXPECT_FALSE(engine::Resources::LoadText("Notes/C"));
    EXPECT_TRUE(log->Contains(engine::LogLevel::Error, "Notes/C"));
}

TEST_F(ResourcesTest, CatalogueFindsByGuidNameAndLabel) {
    Write("Resources/catalogue.json", R"({"assets": [
        {"guid": "g1", "name": "Ball", "path": "Balls/Ball", "kind": "prefab", "labels": ["Preload", "Balls"]},
        {"guid": "g2", "name": "Tuning", "path": "Settings/Tuning", "kind": "asset", "labels": ["Preload"]},
        {"guid": "g3", "path": "Sounds/Kick", "kind": "audio"},
        {"guid": "g1", "name": "Again", "path": "Again", "kind": "prefab"},
        {"guid": "g4", "name": "Odd", "path": "Odd", "kind": "mesh"},
        {"name": "NoGuid", "path": "X", "kind": "text"}]})");
    engine::AssetCatalogue catalogue;
    engine::ScopedLogCapture log;
    ASSERT_TRUE(catalogue.Load());
    // Of six entries, g1, g2 and g3 stay. The second g1, the unknown kind "mesh" and the entry
    // without a guid are skipped with one error each, and do not make Load fail.
    EXPECT_EQ(catalogue.Entries().size(), 3u);
    EXPECT_EQ(log->Count(engine::LogLevel::Error), 3u);
    ASSERT_TRUE(catalogue.FindByGuid("g1"));
    EXPECT_EQ(catalogue.FindByGuid("g1")->name, "Ball");  // the repeated guid keeps the first
    EXPECT_EQ(catalogue.FindByName("Tuning")->kind, engine::AssetKind::Asset);
    // An entry without a name goes by its path.
    EXPECT_EQ(catalogue.FindByGuid("g3")->name, "Sounds/Kick");
    EXPECT_EQ(catalogue.FindByName("Odd"), nullptr);
    const auto preload = catalogue.WithLabel("Preload");
    // Matches come back in file order, which the next two lines rely on.
    ASSERT_EQ(preload.size(), 2u);
    EXPECT_EQ(preload[0]->guid, "g1");
    EXPECT_EQ(preload[1]->guid, "g2");

    // Cut-off JSON: a failed Load must also drop the entries from the earlier one, so no stale
    // data can be found.
    Write("Resources/catalogue.json", "{\"assets\": ");
    EXPECT_FALSE(catalogue.Load());
    EXPECT_TRUE(catalogue.Entries().empty());
}

TEST_F(ResourcesTest, ShippedCatalogueLoads) {
    // The root has to be set before Load, since this test writes no catalogue of its own.
    engine::Content::SetRoot("");
    engine::AssetCatalogue catalogue;
    engine::ScopedLogCapture log;
    EXPECT_TRUE(catalogue.Load());
    EXPECT_EQ(log->Count(engine::LogLevel::Error), 0u);
}

}  // namespace
}  // namespace datatest
