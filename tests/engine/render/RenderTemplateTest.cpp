/*
 * Loads a prefab from JSON and checks that its render components arrive with their fields, then
 * how renderers share and copy materials. SetUp registers the component types and writes the
 * content files, and the tests reach those through Instantiate or by material name. A renderer
 * holds names of shared materials in slots and makes a copy of its own when asked for one to
 * change. What gets drawn is that copy if the slot has one, and the shared material otherwise.
 */
#include "RenderFixture.h"

#include "support/TempContentRoot.h"

#include "engine/data/ComponentRegistry.h"
#include "engine/data/Instantiate.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/RenderTypes.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TrailRenderer.h"

namespace rendertest {
namespace {

class RenderTemplates : public RenderScene {
protected:
    void SetUp() override {
        // The prefab names its components by type, so the types must be registered before the
        // first Instantiate.
        RegisterRenderTypes();
        // Files are written under Resources with their extension, while code and prefabs name them
        // without either, as "Materials/Grass".
        content.Write("Resources/Materials/Grass.asset",
                      R"({"type": "Material", "fields": {"color": [0, 0.5, 0, 1], "mainTexture": "Textures/Grass"}})");
        content.Write("Resources/Materials/Black.asset", R"({"type": "Material", "fields": {"color": [0, 0, 0, 1]}})");
        // Holds values that tests can tell from untouched ones, such as a trail that is switched
        // off and a particle system told not to play by itself. Its second material is Black,
        // which matters for the slot checks below.
        content.Write("Resources/Effects/Spark.prefab", R"({
          "name": "Spark",
          "components": [
            {"type": "MeshFilter", "fields": {"mesh": {"kind": "Sphere", "size": [0.5, 0.5, 0.5],
                                                       "subMeshes": [{"kind": "Box", "position": [0, 1, 0]}]}}},
            {"type": "MeshRenderer", "fields": {"materials": ["Materials/Grass", "Materials/Black"]}},
            {"type": "ParticleSystem", "fields": {"duration": 1.5, "loop": false, "rateOverTime": 4,
                                                  "bursts": [{"time": 0, "count": 3}], "playOnAwake": false}},
            {"type": "TrailRenderer", "enabled": false, "fields": {"time": 0.4, "minVertexDistance": 0.2}},
            {"type": "SpriteRenderer", "fields": {"sprite": "Emoji/Smile", "color": [1, 0, 0, 1]}}
          ]})");
    }

    // A member, so the files stay in place while a test runs; materials can still be loaded by
    // name after the prefab.
    testsupport::TempContentRoot content{"render-content"};
};

TEST_F(RenderTemplates, ComponentsLoadTheirFieldsAndCopiesKeepThem) {
    GameObject* spark = Instantiate("Effects/Spark");
    ASSERT_NE(spark, nullptr);
    // Copies the live object instead of reading the prefab again, so it goes through a different
    // path than the first call.
    GameObject* copy = Instantiate(*spark);
    // Original and copy face the same checks, so a field that copying forgets fails under the
    // copy's trace.
    for (GameObject* go : {spark, copy}) {
        SCOPED_TRACE(go->Name());
        auto* filter = go->GetComponent<MeshFilter>();
        ASSERT_NE(filter, nullptr);
        EXPECT_EQ(filter->GetMesh().kind, MeshKind::Sphere);
        // Asserted rather than expected, because the next line indexes into the list.
        ASSERT_EQ(filter->GetMesh().subMeshes.size(), 1u);
        EXPECT_EQ(filter->GetMesh().subMeshes[0].position, glm::vec3(0, 1, 0));

        auto* renderer = go->GetComponent<MeshRenderer>();
        ASSERT_NE(renderer, nullptr);
        ASSERT_EQ(renderer->MaterialCount(), 2u);
        ASSERT_NE(renderer->SharedMaterial(0), nullptr);
        EXPECT_EQ(renderer->SharedMaterial(0)->Color(), glm::vec4(0, 0.5f, 0, 1));
        EXPECT_EQ(renderer->SharedMaterial(0)->MainTexture(), "Textures/Grass");

        auto* particles = go->GetComponent<ParticleSystem>();
        ASSERT_NE(particles, nullptr);
        EXPECT_FLOAT_EQ(particles->Duration(), 1.5f);
        EXPECT_FALSE(particles->Loop());
        ASSERT_EQ(particles->Bursts().size(), 1u);
        EXPECT_EQ(particles->Bursts()[0].count, 3);
        // Shows that playOnAwake was in force by the time the component woke, for the copy as
        // well.
        EXPECT_FALSE(particles->IsEmitting());

        auto* trail = go->GetComponent<TrailRenderer>();
        ASSERT_NE(trail, nullptr);
        EXPECT_FALSE(trail->Enabled());
        EXPECT_FLOAT_EQ(trail->Time(), 0.4f);

        auto* sprite = go->GetComponent<SpriteRenderer>();
        ASSERT_NE(sprite, nullptr);
        EXPECT_EQ(sprite->Sprite(), "Emoji/Smile");
        EXPECT_EQ(sprite->Color(), glm::vec4(1, 0, 0, 1));
    }
    // The registry also answers the other way, from a component back to the name used in the JSON.
    EXPECT_EQ(ComponentRegistry::NameOf(*spark->GetComponent<TrailRenderer>()), "TrailRenderer");
}

TEST_F(RenderTemplates, ARenderersOwnMaterialLeavesTheSharedOneAlone) {
    GameObject* first = Instantiate("Effects/Spark");
    GameObject* second = Instantiate("Effects/Spark");
    auto* a = first->GetComponent<MeshRenderer>();
    auto* b = second->GetComponent<MeshRenderer>();
    // Compares pointers: both instances refer to the same loaded material, so changing it would
    // recolour both.
    EXPECT_EQ(a->SharedMaterial(0), b->SharedMaterial(0));  // one asset

    // The first call copies the shared material for this renderer and later calls return that same
    // copy, so changes made through it add up.
    Material* own = a->GetMaterial(0);
    ASSERT_NE(own, nullptr);
    EXPECT_EQ(a->GetMaterial(0), own);  // made once
    own->SetColor({1, 1, 0, 1});
    // The colour change shows in what the first renderer draws, but reaches neither the shared
    // material nor the second renderer. The texture was not set on the copy, so it must have come
    // along from the original.
    EXPECT_EQ(a->DrawnMaterial(0)->Color(), glm::vec4(1, 1, 0, 1));
    EXPECT_EQ(a->SharedMaterial(0)->Color(), glm::vec4(0, 0.5f, 0, 1));
    EXPECT_EQ(b->DrawnMaterial(0)->Color(), glm::vec4(0, 0.5f, 0, 1));
    EXPECT_EQ(a->DrawnMaterial(0)->MainTexture(), "Textures/Grass");

    // Every slot turned to one material, as a locked skin's silhouette does.
    a->SetSharedMaterials({"Materials/Black", "Materials/Black"});
    for (size_t slot = 0; slot < a->MaterialCount(); ++slot) EXPECT_EQ(a->DrawnMaterial(slot)->Color(), glm::vec4(0, 0, 0, 1));

    // Replaces slot 0 and keeps the slot count. Slot 1 is black because the prefab made it so.
    b->SetSharedMaterial("Materials/Black");
    EXPECT_EQ(b->MaterialCount(), 2u);
    EXPECT_EQ(b->DrawnMaterial(0)->Color(), glm::vec4(0, 0, 0, 1));
    EXPECT_EQ(b->DrawnMaterial(1)->Color(), glm::vec4(0, 0, 0, 1));
}

TEST_F(RenderTemplates, MissingSlotsAndMaterialsAreReportedNotFollowed) {
    // Starts before the first call, so that the errors provoked below are caught.
    ScopedLogCapture log;
    auto* renderer = scene.CreateGameObject("Lonely")->AddComponent<MeshRenderer>();
    EXPECT_EQ(renderer->SharedMaterial(0), nullptr);
    // A slot out of range gives null and an error naming the slot; no slot is added to satisfy the
    // request.
    EXPECT_EQ(renderer->GetMaterial(3), nullptr);
    EXPECT_TRUE(log->Contains(LogLevel::Error, "material slot 3"));

    // The renderer had no slots, so this call gives it slot 0. The name leads to no material,
    // which makes the shared one null and logs the name.
    renderer->SetSharedMaterial("Materials/Missing");
    EXPECT_EQ(renderer->SharedMaterial(0), nullptr);
    EXPECT_TRUE(log->Contains(LogLevel::Error, "Materials/Missing"));
    // Its own copy falls back to a plain white material.
    Material* own = renderer->GetMaterial(0);
    // Unlike the shared lookup, asking for an own material in an existing slot gives something to
    // work with even though its name can't be resolved.
    ASSERT_NE(own, nullptr);
    EXPECT_EQ(own->Color(), glm::vec4(1));
}

}  // namespace
}  // namespace rendertest
