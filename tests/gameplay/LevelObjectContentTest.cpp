// The goal, obstacle and target templates the game ships, and what a broken one does.
#include "LevelObjectScene.h"

#include "engine/core/Log.h"
#include "engine/data/Instantiate.h"
#include "engine/platform/Content.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "gameplay/CircularMovement.h"
#include "gameplay/FootballGoal.h"
#include "gameplay/MovingObstacle.h"
#include "gameplay/TargetCircle.h"
#include "support/TempContentRoot.h"

#include <glm/geometric.hpp>

#include <filesystem>
#include <string>
#include <vector>

namespace {

using engine::GameObject;

class LevelObjectContentTest : public levelobjecttest::LevelObjectScene {
protected:
    // Lists a folder's templates in the form Instantiate takes: Goal.prefab in Goals becomes
    // "Goals/Goal". Subfolders are not entered, the order is unspecified, and a folder that does
    // not exist throws.
    static std::vector<std::string> Templates(const char* folder) {
        std::vector<std::string> paths;
        const auto dir = std::filesystem::path(engine::Content::Path("Resources")) / folder;
        for (const auto& entry : std::filesystem::directory_iterator(dir)) {
            if (entry.path().extension() == ".prefab") paths.push_back(std::string(folder) + "/" + entry.path().stem().string());
        }
        return paths;
    }
};

TEST_F(LevelObjectContentTest, EveryShippedLevelObjectLoadsAndRunsWithoutAnError) {
    std::vector<std::string> paths;
    for (const char* folder : {"Goals", "Obstacles", "Targets"}) {
        for (auto& path : Templates(folder)) paths.push_back(path);
    }
    // Without a minimum, empty folders would let the loop below pass with nothing checked.
    ASSERT_GE(paths.size(), 6u);
    for (const std::string& path : paths) {
        SCOPED_TRACE(path);
        // A new capture for each template, so a warning is charged to the path in the trace.
        engine::ScopedLogCapture log;
        GameObject* object = engine::Instantiate(path);
        ASSERT_NE(object, nullptr);
        Run(1.f);
        EXPECT_EQ(log->Count(engine::LogLevel::Warning), 0u);
        // Removed at once, so the next template does not run in the same space as this one.
        engine::Lifecycle::DestroyImmediate(*object);
    }
}

TEST_F(LevelObjectContentTest, TheGoalHasItsFrameNetKeyAnchorAndEffects) {
    // The template itself is inspected, without placing a copy in the scene or running a frame.
    const GameObject* prototype = engine::Resources::LoadTemplate("Goals/Goal");
    ASSERT_NE(prototype, nullptr);
    const auto* goal = prototype->GetComponent<FootballGoal>();
    ASSERT_NE(goal, nullptr);
    ASSERT_NE(prototype->GetComponent<engine::Rigidbody>(), nullptr);  // so the parts' contacts reach the goal

    size_t frameParts = 0;
    size_t nets = 0;
    for (const engine::Collider* collider : prototype->GetComponentsInChildren<engine::Collider>(true)) {
        // The tag marks the frame's parts, which must be solid for a ball to bounce off; the net
        // is the one trigger. Untagged solid colliders are allowed and not counted.
        if (collider->GetGameObject().CompareTag("Barbells")) {
            ++frameParts;
            EXPECT_FALSE(collider->IsTrigger());
        }
        if (collider->IsTrigger()) ++nets;
    }
    EXPECT_EQ(frameParts, 3u);
    EXPECT_EQ(nets, 1u);
    ASSERT_NE(goal->KeyTransform(), nullptr);
    // The key hangs in the goal mouth, where a scoring shot can take it on its way in.
    const glm::vec3 key = goal->KeyTransform()->LocalPosition();
    // The limit is 3.26 to either side: a key at x = -3 passes and one at 3.5 fails.
    EXPECT_LT(std::fabs(key.x), 3.76f - 0.5f);
    EXPECT_GT(key.y, 0.3f);
    EXPECT_LT(key.y, 1.2f);
    EXPECT_LT(key.z, 0.f);
    // The net is drawn: a mesh behind the frame.
    const engine::Transform* net = prototype->GetTransform().Find("NetMesh");
    ASSERT_NE(net, nullptr);
    const auto* netMesh = net->GetGameObject().GetComponent<engine::MeshFilter>();
    ASSERT_NE(netMesh, nullptr);
    EXPECT_GT(netMesh->GetMesh().SubMeshCount(), 20u);
    EXPECT_NE(net->GetGameObject().GetComponent<engine::MeshRenderer>(), nullptr);
    EXPECT_FALSE(goal->goalBigTransforms.empty());
    // A list that is not empty is not enough, since an entry may still refer to nothing.
    for (const auto& point : goal->goalBigTransforms) EXPECT_TRUE(point);
    // Each effect must both load and carry its handler on the root object, as GetComponent does
    // not look at children.
    for (const auto* effect : {&goal->hitEffect, &goal->goalEffect, &goal->goalBigEffect}) {
        SCOPED_TRACE(effect->Path());
        ASSERT_NE(effect->Get(), nullptr);
        EXPECT_NE(effect->Get()->GetComponent<EffectHandler>(), nullptr);
    }
}

TEST_F(LevelObjectContentTest, TheShippedMoversMove) {
    for (const char* path : {"Obstacles/MovingObstacle", "Obstacles/RotatingObstacle", "Obstacles/CircularObstacle", "Obstacles/Car"}) {
        SCOPED_TRACE(path);
        GameObject* object = engine::Instantiate(path);
        ASSERT_NE(object, nullptr);
        // The moving body is on the child named Body, not on the root.
        engine::Rigidbody* body = object->GetTransform().Find("Body")->GetGameObject().GetComponent<engine::Rigidbody>();
        ASSERT_NE(body, nullptr);
        // One frame runs first, so the pose that is compared comes from a mover already started.
        Frame();
        const glm::vec3 position = body->Position();
        const glm::quat rotation = body->Rotation();
        Run(1.5f);
        // Either kind of motion counts, since a rotating obstacle may turn on the spot. The dot
        // product of two unit quaternions is the cosine of half the angle between them, so 0.999
        // stands for a turn of about 5 degrees; fabs is needed because q and -q are the same
        // rotation. An obstacle that made whole turns in exactly 1.5 s would look unmoved.
        const bool moved = glm::distance(body->Position(), position) > 0.1f ||
                           std::fabs(glm::dot(body->Rotation(), rotation)) < 0.999f;
        EXPECT_TRUE(moved);
        engine::Lifecycle::DestroyImmediate(*object);
    }
}

TEST_F(LevelObjectContentTest, ABrokenGoalTemplateNamesThePathAndFieldAndLoadsTheRest) {
    testsupport::TempContentRoot content;
    // One good field among three faults: keyTransform names the child Key, while the delay is text
    // instead of a number, the effect is a number, and the second component has an unknown type.
    content.Write("Resources/Goals/Broken.prefab", R"({
      "name": "Broken",
      "components": [
        {"type": "FootballGoal", "fields": {"keyTransform": "#Key", "goalBigEffectDelay": "soon", "goalEffect": 3}},
        {"type": "NoSuchComponent", "fields": {}}
      ],
      "children": [{"name": "Key", "position": [0, 3, 0]}]
    })");
    // The JSON stops after the name, so this file cannot be parsed at all.
    content.Write("Resources/Goals/Malformed.prefab", "{ \"name\": \"Malformed\", ");

    engine::ScopedLogCapture log;
    const GameObject* broken = engine::Resources::LoadTemplate("Goals/Broken");
    ASSERT_NE(broken, nullptr);
    const auto* goal = broken->GetComponent<FootballGoal>();
    ASSERT_NE(goal, nullptr);
    ASSERT_NE(goal->KeyTransform(), nullptr);  // the good field loaded
    EXPECT_EQ(goal->goalBigEffectDelay, 0.f);   // the bad ones kept their defaults
    EXPECT_TRUE(goal->goalEffect.Empty());
    // Each fault gets its own error, so one bad field does not hide the next.
    EXPECT_TRUE(log->Contains(engine::LogLevel::Error, "goalBigEffectDelay"));
    EXPECT_TRUE(log->Contains(engine::LogLevel::Error, "goalEffect"));
    EXPECT_TRUE(log->Contains(engine::LogLevel::Error, "unknown component type 'NoSuchComponent'"));
    EXPECT_TRUE(log->Contains(engine::LogLevel::Error, "Broken"));

    // Cleared so that errors from the first template cannot satisfy the checks below.
    log->Clear();
    // A bad field costs only that field, but a file that cannot be parsed or found gives null,
    // with an error naming it.
    EXPECT_EQ(engine::Resources::LoadTemplate("Goals/Malformed"), nullptr);
    EXPECT_TRUE(log->Contains(engine::LogLevel::Error, "Malformed"));
    EXPECT_EQ(engine::Resources::LoadTemplate("Goals/Missing"), nullptr);
    EXPECT_TRUE(log->Contains(engine::LogLevel::Error, "Goals/Missing"));
}

}  // namespace
