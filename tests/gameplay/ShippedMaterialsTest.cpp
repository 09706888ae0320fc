// The shipped templates' surfaces: every collider that names a physics material names one that
// loads and can be used, none carries surface values of its own (the loader would pass over them
// without a word), and the ball flies continuous on its own material.
#include "BallScene.h"

#include "engine/anim/AnimTypes.h"
#include "engine/core/Log.h"
#include "engine/data/Resources.h"
#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsMaterial.h"
#include "engine/physics/Rigidbody.h"
#include "engine/platform/Content.h"
#include "game_data/GameDataTypes.h"

#include <nlohmann/json.hpp>

#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

namespace {
using namespace shottest;

// Every collider component of a template file's JSON, with the file's resource path.
void ForEachColliderInFile(const nlohmann::json& node, const std::function<void(const nlohmann::json&)>& visit) {
    // Walks the whole tree depth first. Numbers, strings and other plain values match neither
    // branch and end the descent.
    if (node.is_object()) {
        // The string check comes before the read because get would throw on a "type" that holds
        // something else.
        if (auto type = node.find("type"); type != node.end() && type->is_string()) {
            const std::string name = type->get<std::string>();
            // The length test keeps size() - 8 from wrapping below zero, and also leaves out a
            // bare "Collider". For "SphereCollider", 14 characters long, the compare starts at 6
            // and matches.
            if (name.size() > 8 && name.compare(name.size() - 8, 8, "Collider") == 0) visit(node);
        }
        // Goes on into the values of a collider too, so one nested deeper is also visited.
        for (const auto& [key, value] : node.items()) ForEachColliderInFile(value, visit);
    } else if (node.is_array()) {
        for (const auto& value : node) ForEachColliderInFile(value, visit);
    }
}

// Adds the game data and animation types to those of the ball scene before a test loads anything,
// and drops the loaded resources afterwards.
class ShippedMaterialsTest : public BallScene {
protected:
    ShippedMaterialsTest() {
        RegisterGameDataTypes();
        engine::anim::RegisterAnimTypes();
    }
    ~ShippedMaterialsTest() override { engine::Resources::UnloadAll(); }
};

// Runs in two passes: the raw JSON is read for field names, which a loaded component could no
// longer show, and then the material paths gathered on the way are loaded through the engine.
TEST_F(ShippedMaterialsTest, EveryColliderNamesAUsableMaterialOrNone) {
    const std::filesystem::path root = engine::Content::Path("Resources");
    std::vector<std::string> named;
    size_t colliders = 0;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(root)) {
        if (entry.path().extension() != ".prefab") continue;
        std::ifstream in(entry.path());
        // With the last argument false, bad syntax gives a discarded value instead of an
        // exception, so the next line can fail with the file's name.
        const auto document = nlohmann::json::parse(in, nullptr, false);
        ASSERT_FALSE(document.is_discarded()) << entry.path();
        ForEachColliderInFile(document, [&](const nlohmann::json& component) {
            ++colliders;
            const auto fields = component.find("fields");
            // Leaves only the visitor, not the test: a collider without a fields object is
            // counted, and the walk goes on.
            if (fields == component.end() || !fields->is_object()) return;
            for (const char* stale : {"friction", "bounciness", "dynamicFriction", "staticFriction"})
                EXPECT_FALSE(fields->contains(stale)) << entry.path() << ": a collider's \"" << stale
                                                      << "\" is no field of it; its material says that";
            // A collider with no material is fine and adds nothing here. Paths are kept as often
            // as they occur, so a shared material is simply checked again.
            if (auto material = fields->find("material"); material != fields->end() && material->is_string())
                named.push_back(material->get<std::string>());
        });
    }
    // If the walk matched nothing, every check above would have passed unseen; these two counts
    // rule that out.
    EXPECT_GT(colliders, 0u);
    ASSERT_FALSE(named.empty());
    engine::ScopedLogCapture log;
    for (const std::string& path : named) {
        const auto* material = engine::Resources::Load<engine::PhysicsMaterial>(path);
        ASSERT_NE(material, nullptr) << path;
        EXPECT_TRUE(material->Valid()) << path;
    }
    EXPECT_EQ(log->Count(engine::LogLevel::Warning), 0u);
}

// The skins are checked as loaded templates, so what counts is the value the engine ends up with
// rather than the text in the file.
TEST_F(ShippedMaterialsTest, EveryBallSkinFliesContinuousOnTheBallsMaterial) {
    const std::filesystem::path folder = engine::Content::Path("Resources/Skins/Balls");
    size_t balls = 0;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        if (entry.path().extension() != ".prefab") continue;
        const std::string path = "Skins/Balls/" + entry.path().stem().string();
        const engine::GameObject* ball = engine::Resources::LoadTemplate(path);
        ASSERT_NE(ball, nullptr) << path;
        ++balls;
        const auto* body = ball->GetComponent<engine::Rigidbody>();
        ASSERT_NE(body, nullptr) << path;
        EXPECT_EQ(body->GetCollisionDetectionMode(), engine::CollisionDetectionMode::Continuous) << path;
        const auto* collider = ball->GetComponent<engine::SphereCollider>();
        ASSERT_NE(collider, nullptr) << path;
        // Must stop the test on null, because the bounciness is read through this pointer on the
        // next line.
        ASSERT_NE(collider->Material(), nullptr) << path << " has the default material";
        EXPECT_GT(collider->Material()->Bounciness(), 0.f) << path << ": a ball bounces";
    }
    // At least two skins have to be found, so a wrong or nearly empty folder cannot pass.
    EXPECT_GT(balls, 1u);
}

}  // namespace
