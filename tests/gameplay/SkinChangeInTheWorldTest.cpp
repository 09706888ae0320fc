// A character skin change in a level in play, over the Bullet world: the kicker and the
// opponents are re-dressed without a word from the physics world.
#include "LevelScene.h"

namespace {
using namespace leveltest;

class SkinChangeInTheWorldTest : public LevelScene {
protected:
    std::string Errors() {
        std::string lines;
        for (const auto& record : log->Records()) {
            if (record.level >= engine::LogLevel::Error) lines += record.message + "\n";
        }
        return lines;
    }
};

TEST_F(SkinChangeInTheWorldTest, ReDressingEveryoneLogsNoError) {
    Stage* stage = MakeStage(0.f);
    engine::Instantiate("Humans/Enemy", {2, 0, 6}, glm::quat(1, 0, 0, 0), &stage->GetTransform());
    engine::Instantiate("Humans/GoalKeeper", {0, 0, 18}, glm::quat(1, 0, 0, 0), &stage->GetTransform());
    StartLevel({stage}, LevelType::Game);
    Run(0.5f);
    ASSERT_EQ(Errors(), "");
    for (const char* skin : {"human_pirate", "default_skin_id"}) {
        ASSERT_TRUE(Profile().SetCurrentSkinId(skin));
        Run(0.5f);
    }
    EXPECT_EQ(Errors(), "");
}

// The gift's skin is put on as its popup closes, and the same call builds the next level: the
// opponents are re-dressed just before their stage is thrown away with them.
TEST_F(SkinChangeInTheWorldTest, ASkinChangeRightBeforeTheLevelIsClearedLogsNoError) {
    Stage* stage = MakeStage(0.f);
    engine::Instantiate("Humans/Enemy", {2, 0, 6}, glm::quat(1, 0, 0, 0), &stage->GetTransform());
    engine::Instantiate("Humans/GoalKeeper", {0, 0, 18}, glm::quat(1, 0, 0, 0), &stage->GetTransform());
    StartLevel({stage}, LevelType::Game);
    Run(0.5f);
    ASSERT_EQ(Errors(), "");

    Stage* next = MakeStage(0.f);
    engine::Instantiate("Humans/GoalKeeper", {0, 0, 18}, glm::quat(1, 0, 0, 0), &next->GetTransform());
    ASSERT_TRUE(Profile().SetCurrentSkinId("human_pirate"));
    engine::Lifecycle::Destroy(stage->GetGameObject());
    levelManager->CreateNewLevel({next}, LevelType::Game);
    Run(0.5f);
    EXPECT_EQ(Errors(), "");
}

}  // namespace
