#include "PhysicsFixture.h"

#include "engine/core/Log.h"
#include "engine/data/ComponentRegistry.h"
#include "engine/data/Instantiate.h"
#include "engine/physics/LayerMask.h"
#include "engine/physics/PhysicsMaterial.h"
#include "engine/physics/PhysicsSettings.h"
#include "engine/physics/PhysicsTypes.h"

#include "support/TempContentRoot.h"

using namespace engine;
using physics::PhysicsSettings;
using physicstest::PhysicsTest;

// The "physics" section: gravity, named layers and the pairs that do not collide, by name or
// number. Bad entries are logged with the file and skipped; the rest still applies.
TEST(PhysicsSettingsTest, SectionSetsGravityLayersAndMatrix) {
    ScopedLogCapture log;
    const auto settings = PhysicsSettings::FromJson(nlohmann::json::parse(R"({
        "gravity": [0, -1.62, 0],
        "layers": {"8": "Ball", "9": "Player", "40": "Nowhere", "x": "Bad"},
        "ignoreCollisions": [["Ball", "Player"], [9, 9], ["Ball", "Missing"], ["Ball"]]
    })"), "Settings.json");
    EXPECT_EQ(settings.gravity, glm::vec3(0.f, -1.62f, 0.f));
    EXPECT_EQ(settings.NameToLayer("Ball"), 8);
    EXPECT_EQ(settings.NameToLayer("Default"), 0);
    EXPECT_EQ(settings.NameToLayer("Nowhere"), -1);
    EXPECT_FALSE(settings.LayersCollide(8, 9));
    EXPECT_FALSE(settings.LayersCollide(9, 8));
    EXPECT_FALSE(settings.LayersCollide(9, 9));
    EXPECT_TRUE(settings.LayersCollide(8, 8));
    EXPECT_TRUE(settings.LayersCollide(0, 9));
    EXPECT_EQ(log->Count(LogLevel::Error, "Settings.json"), 4u);  // two layers, one name, one lone layer

    ScopedLogCapture badLog;
    const auto fallback = PhysicsSettings::FromJson(nlohmann::json::parse(R"({"gravity": "down"})"), "Settings.json");
    EXPECT_EQ(fallback.gravity, glm::vec3(0.f, -9.81f, 0.f));
    EXPECT_TRUE(badLog->Contains(LogLevel::Error, "gravity"));
}

// The default material: read from the section when it can be used, else the built-in one (0.6
// friction, no bounce, average) with an error naming the file.
TEST(PhysicsSettingsTest, TheDefaultMaterialComesFromTheSectionWhenItCanBeUsed) {
    struct Case {
        const char* section;
        bool used;
    } cases[] = {
        {R"({"defaultMaterial": {"dynamicFriction": 0.3, "staticFriction": 0.4, "bounciness": 0.2, "bounceCombine": "Maximum"}})", true},
        {R"({"defaultMaterial": {"bounciness": 2}})", false},
        {R"({"defaultMaterial": {"frictionCombine": "Sometimes"}})", false},
        {R"({"defaultMaterial": "Materials/Default"})", false},
        {R"({})", false},
    };
    for (const Case& c : cases) {
        ScopedLogCapture log;
        const auto settings = PhysicsSettings::FromJson(nlohmann::json::parse(c.section), "Settings.json");
        ASSERT_NE(settings.defaultMaterial, nullptr) << c.section;
        const PhysicsMaterial& material = *settings.defaultMaterial;
        if (c.used) {
            EXPECT_FLOAT_EQ(material.DynamicFriction(), 0.3f);
            EXPECT_FLOAT_EQ(material.StaticFriction(), 0.4f);
            EXPECT_FLOAT_EQ(material.Bounciness(), 0.2f);
            EXPECT_EQ(material.BounceCombine(), PhysicsMaterialCombine::Maximum);
            EXPECT_EQ(material.FrictionCombine(), PhysicsMaterialCombine::Average);
            EXPECT_EQ(log->Count(LogLevel::Error), 0u);
        } else {
            EXPECT_FLOAT_EQ(material.DynamicFriction(), 0.6f) << c.section;
            EXPECT_FLOAT_EQ(material.Bounciness(), 0.f) << c.section;
            EXPECT_EQ(material.BounceCombine(), PhysicsMaterialCombine::Average) << c.section;
            const bool saysSo = log->Contains(LogLevel::Error, "Settings.json");
            EXPECT_EQ(saysSo, std::string(c.section) != "{}") << c.section;
        }
    }
}

// The shipped settings load without an error.
TEST(PhysicsSettingsTest, ShippedSettingsLoad) {
    ScopedLogCapture log;
    const auto settings = PhysicsSettings::Load();
    EXPECT_EQ(log->Count(LogLevel::Error), 0u);
    EXPECT_EQ(settings.gravity, glm::vec3(0.f, -9.81f, 0.f));
}

// The world's layer names reach LayerMask.
TEST_F(PhysicsTest, LayerMaskReadsTheWorldsNames) {
    EXPECT_EQ(LayerMask::NameToLayer("Water"), 4);
    EXPECT_EQ(LayerMask::GetMask({"Default", "Water", "Unknown"}), (1u << 0) | (1u << 4));
    EXPECT_EQ(LayerMask::LayerToName(5), "UI");
}

// Bodies and colliders load from templates; a malformed collider field is logged with the file
// and the field, and the rest of the template still loads and simulates.
TEST_F(PhysicsTest, TemplateWithAMalformedColliderLoadsTheRest) {
    testsupport::TempContentRoot content;
    RegisterPhysicsTypes();
    content.Write("Resources/Crate.prefab", R"({
        "name": "Crate",
        "components": [
            {"type": "Rigidbody", "fields": {"mass": 3, "useGravity": false, "isKinematic": false}},
            {"type": "BoxCollider", "fields": {"size": [1, 2, "wide"], "isTrigger": false}},
            {"type": "NoSuchCollider", "fields": {}}
        ],
        "children": [{"name": "Lid", "position": [0, 1, 0],
                      "components": [{"type": "SphereCollider", "fields": {"radius": 0.25, "isTrigger": true}}]}]
    })");
    ScopedLogCapture log;
    auto* crate = Instantiate("Crate");
    ASSERT_NE(crate, nullptr);
    EXPECT_TRUE(log->Contains(LogLevel::Error, "Crate.prefab"));
    EXPECT_TRUE(log->Contains(LogLevel::Error, "size"));
    EXPECT_TRUE(log->Contains(LogLevel::Error, "NoSuchCollider"));
    auto* body = crate->GetComponent<Rigidbody>();
    ASSERT_NE(body, nullptr);
    EXPECT_EQ(body->Mass(), 3.f);
    auto* lid = crate->GetTransform().Find("Lid");
    ASSERT_NE(lid, nullptr);
    EXPECT_TRUE(lid->GetGameObject().GetComponent<SphereCollider>()->IsTrigger());
    body->AddForce({3.f, 0.f, 0.f}, ForceMode::Impulse);
    FixedSteps(10);
    EXPECT_NEAR(crate->GetTransform().Position().x, 10 * Time::FixedDeltaTime(), 1e-4f);
    ComponentRegistry::Clear();
}
