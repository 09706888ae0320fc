/*
 * Checks the ball component as a whole: the trail it carries, its placement on stages, the
 * announcement of a shot and the ball skins offered in the shop. Most tests build a level manager
 * first, then the ball from its template, and read the results from subscribed events and from the
 * ball's own state. None of them steps the engine, so each effect has to show as soon as the call
 * returns.
 */
#include "BallScene.h"

#include "engine/core/Log.h"
#include "engine/data/Resources.h"
#include "engine/render/MeshRenderer.h"
#include "game_data/GameDataTypes.h"
#include "game_data/shop/ZestoShopGoods.h"
#include "gameplay/EffectHandler.h"

#include <algorithm>
#include <string>
#include <vector>

namespace {
using namespace shottest;

class BallTest : public BallScene {
protected:
    Ball* CreateBall() {
        engine::GameObject* object = engine::Instantiate("Skins/Balls/DefaultBall");
        return object ? object->GetComponent<Ball>() : nullptr;
    }
    // Records each reported trail in order, true for fire. The subscription is made while the
    // fixture is built, so the report sent during a ball's creation is caught too; the vector is
    // declared first because the callback writes to it.
    std::vector<bool> trailChanges;
    engine::Subscription trailChanged =
        Ball::OnTrailChanged.Subscribe([this](bool isFire) { trailChanges.push_back(isFire); });
};

TEST_F(BallTest, ANewBallCarriesTheNormalTrailUnderItsTrailPoint) {
    // Opened before the manager and the ball exist, so that warnings from their creation are
    // counted at the end.
    engine::ScopedLogCapture log;
    AddLevelManager(3);
    Ball* ball = CreateBall();
    ASSERT_NE(ball, nullptr);
    EXPECT_EQ(trailChanges, std::vector<bool>{false});
    ASSERT_NE(ball->CurrentTrail(), nullptr);
    EXPECT_EQ(ball->CurrentTrail()->GetTransform().Parent(), ball->TrailTransform());
    // rfind with position 0 can match only at the start of the name, so this is a prefix test and
    // whatever follows the prefix is accepted.
    EXPECT_EQ(ball->CurrentTrail()->GetGameObject().Name().rfind("BallTrail", 0), 0u);
    ASSERT_NE(ball->BallPhysics(), nullptr);
    EXPECT_EQ(ball->BallPhysics()->CurrentBallState(), BallState::PrepareShot);
    EXPECT_EQ(log->Count(engine::LogLevel::Warning), 0u);
}

TEST_F(BallTest, TheFireTrailComesOnTheLastStageOfALongEnoughLevel) {
    struct Case {
        const char* name;
        int stagesCount;
        // Starts with the false from the ball's creation. With three stages only the last
        // placement adds a true; with two the last placement adds nothing, and a repeated false
        // would fail as well.
        std::vector<bool> trailsOverTheStages;
    };
    // Placements on stages 0, 1, 2 (the last of three), or 0, 1 (the last of two).
    const Case cases[] = {
        {"three stages", 3, {false, true}},
        {"two stages", 2, {false}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        LevelManager* manager = AddLevelManager(c.stagesCount);
        Ball* ball = CreateBall();
        ASSERT_NE(ball, nullptr);
        std::vector<Stage*> placedOn;
        auto placed = ball->OnBallOnNewStage.Subscribe([&](Stage* stage) { placedOn.push_back(stage); });
        std::vector<Stage*> stages;
        for (int i = 0; i < c.stagesCount; ++i) {
            stages.push_back(AddStage("Stages/PlainTestStage", {0.f, 0.f, 40.f * float(i)}));
            ASSERT_NE(stages.back(), nullptr);
        }
        // Drops what earlier cases left behind and puts back a single false, so each case compares
        // against the same starting list.
        trailChanges.clear();
        trailChanges.push_back(false);  // the creation's
        // The second argument is true only for the final stage: index 2 of three, or index 1 of
        // two.
        for (int i = 0; i < c.stagesCount; ++i) ball->SetBallOnNewStage(*stages[size_t(i)], i == c.stagesCount - 1);

        EXPECT_EQ(trailChanges, c.trailsOverTheStages);
        EXPECT_EQ(placedOn, stages);
        const glm::vec3 p = ball->GetTransform().Position();
        EXPECT_NEAR(p.z, 40.f * float(c.stagesCount - 1), 1e-4f);
        EXPECT_NEAR(p.y, 0.22f, 1e-4f);
        // The cases share one scene, so each removes its ball, manager and stages before the next
        // adds its own.
        engine::Lifecycle::DestroyImmediate(ball->GetGameObject());
        engine::Lifecycle::DestroyImmediate(manager->GetGameObject());
        for (Stage* stage : stages) engine::Lifecycle::DestroyImmediate(stage->GetGameObject());
    }
}

TEST_F(BallTest, AShotFliesAndIsAnnounced) {
    AddLevelManager(1);
    Stage* stage = AddStage("Stages/PlainTestStage", {0.f, 0.f, 0.f});
    Ball* ball = CreateBall();
    ASSERT_NE(ball, nullptr);
    ball->SetBallOnNewStage(*stage, true);
    int shots = 0;
    auto shot = Ball::OnShot.Subscribe([&] { ++shots; });
    ball->Shot({{0.f, 0.f, 3.f}, {0.f, 0.f, 6.f}, 0.5f});
    EXPECT_EQ(shots, 1);
    EXPECT_EQ(ball->BallPhysics()->CurrentBallState(), BallState::BeziePhysicsUpdate);
}

TEST_F(BallTest, EveryBallSkinOfTheShopIsAFlyingBallOfItsOwnColour) {
    RegisterGameDataTypes();
    engine::ScopedLogCapture log;
    auto* goods = engine::Resources::Load<Shop::ZestoShop::ZestoShopGoods>("Shop/ZestoShopGoods");
    ASSERT_NE(goods, nullptr);
    ASSERT_FALSE(goods->BallGoods().empty());
    std::vector<std::string> materials;
    for (const auto& row : goods->BallGoods()) {
        SCOPED_TRACE(row.skinPrefab);
        const engine::GameObject* skin = engine::Resources::LoadTemplate(row.skinPrefab);
        ASSERT_NE(skin, nullptr);
        EXPECT_NE(skin->GetComponent<Ball>(), nullptr);
        EXPECT_NE(skin->GetComponent<BallPhysics>(), nullptr);
        EXPECT_TRUE(skin->CompareTag("ball"));
        const auto* renderer = skin->GetComponent<engine::MeshRenderer>();
        ASSERT_NE(renderer, nullptr);
        ASSERT_NE(renderer->SharedMaterial(), nullptr);
        // Indexing the list is allowed here because the assertion above has found a first
        // material.
        materials.push_back(renderer->SharedMaterials()[0].Path());
    }
    // Sorting brings equal paths next to each other, the only place adjacent_find looks: b, a, b
    // becomes a, b, b and is reported, while a list without repeats gives end().
    std::sort(materials.begin(), materials.end());
    EXPECT_EQ(std::adjacent_find(materials.begin(), materials.end()), materials.end()) << "two skins share a material";
    for (auto& r : log->Records()) {
        if (r.level >= engine::LogLevel::Warning) ADD_FAILURE() << r.message;
    }
}

}  // namespace
