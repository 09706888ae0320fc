// The people of a shipped level as the game camera shows them: heads on their bodies, and the
// opponents' bubbles showing their faces the right way round, in front of the bubble.
#include "ShippedGame.h"

#include "engine/core/Log.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/SpriteRenderer.h"
#include "game_data/profile/IUserProfileModel.h"
#include "game_data/statistics/StatisticsManager.h"
#include "gameplay/Emoji.h"
#include "gameplay/Enemy.h"
#include "gameplay/HumanInfo.h"
#include "gameplay/Player.h"

#include <algorithm>
#include <vector>

namespace {
using namespace e2etest;

template <class T>
std::vector<T*> AllInScenes() {
    std::vector<T*> out;
    for (engine::Scene* scene : engine::SceneManager::LoadedScenes()) {
        for (const auto& object : scene->Objects()) {
            if (!object->ActiveInHierarchy()) continue;
            if (T* component = object->GetComponent<T>()) out.push_back(component);
        }
    }
    return out;
}

// The lowest point of the head and the highest point of the torso, in world height, from the
// shapes that are drawn.
struct NeckGap {
    float headBottom = 0.f;
    float torsoTop = 0.f;
};
NeckGap Neck(const HumanInfo& model) {
    const engine::Transform* head = model.GetTransform().Find("Hips/Spine/Head");
    const engine::Transform* spine = model.GetTransform().Find("Hips/Spine");
    if (!head || !spine) {
        ADD_FAILURE() << model.GetGameObject().Name() << " has no head or spine";
        return {};
    }
    const float headRadius = head->GetGameObject().GetComponent<engine::MeshFilter>()->GetMesh().size.y * 0.5f *
                             head->LossyScale().y;
    const float torsoHalf = spine->GetGameObject().GetComponent<engine::MeshFilter>()->GetMesh().size.y * 0.5f *
                            spine->LossyScale().y;
    return {head->Position().y - headRadius, spine->Position().y + torsoHalf};
}

// A player two levels in meets an opponent (the third level of the generator holds one); the
// kicker and every opponent wear the default skin, then another one.
TEST(PeopleOnScreenTest, HeadsSitOnTheirBodiesAndBubblesShowTheirFacesToTheCamera) {
    engine::ScopedLogCapture log;
    ShippedGame game;
    game.StartGame([] { engine::PlayerPrefs::SetInt("LastCompletedLevel", 2); });
    game.AnswerPopups();
    ASSERT_TRUE(game.WaitForMenu());
    const engine::Camera* camera = ShippedGame::GameCamera();
    ASSERT_NE(camera, nullptr);

    // Every bubble that shows has its face nearer the camera than the bubble (the painter draws
    // see-through things farthest first) and reads left to right on the screen.
    const auto bubbles = AllInScenes<Emoji>();
    ASSERT_FALSE(bubbles.empty());
    std::vector<const Emoji*> seen;
    const auto look = [&] {
        const glm::vec3 eye = camera->GetTransform().Position();
        for (const Emoji* bubble : bubbles) {
            const engine::SpriteRenderer* face = bubble->emojiImage.Get();
            const engine::SpriteRenderer* back = bubble->emojiBackImage.Get();
            if (!face || !back || !bubble->IsShow() || back->GetTransform().LocalScale().x < 0.9f) continue;
            if (std::find(seen.begin(), seen.end(), bubble) != seen.end()) continue;
            seen.push_back(bubble);
            EXPECT_LT(glm::distance(face->GetTransform().Position(), eye), glm::distance(back->GetTransform().Position(), eye))
                << "the face is behind its bubble";
            for (const engine::SpriteRenderer* sprite : {face, back}) {
                const engine::Transform& t = sprite->GetTransform();
                const glm::vec3 pictureRight = t.Right() * (sprite->FlipX() ? -1.f : 1.f);
                const float left = camera->WorldToScreenPoint(t.Position()).x;
                const float right = camera->WorldToScreenPoint(t.Position() + pictureRight * 0.1f).x;
                EXPECT_GT(right, left) << sprite->GetGameObject().Name() << " is drawn mirrored";
            }
        }
        return false;
    };
    game.StepUntil(look, 60 * 8);
    EXPECT_FALSE(seen.empty()) << "no opponent's bubble showed a face";

    for (const char* skin : {"default_skin_id", "human_pirate"}) {
        SCOPED_TRACE(skin);
        ASSERT_TRUE(StatisticsManager::Instance()->UserProfileModel()->SetCurrentSkinId(skin));
        game.Step(2);
        std::vector<const HumanInfo*> people;
        for (const Player* kicker : AllInScenes<Player>()) people.push_back(kicker->CurrentHumanInfo());
        const auto opponents = AllInScenes<Enemy>();
        ASSERT_FALSE(opponents.empty()) << "the level holds no opponent to look at";
        for (const Enemy* enemy : opponents) people.push_back(enemy->CurrentHumanInfo());
        ASSERT_GE(people.size(), 2u);
        for (const HumanInfo* model : people) {
            ASSERT_NE(model, nullptr);
            SCOPED_TRACE(model->GetGameObject().Name());
            const NeckGap neck = Neck(*model);
            EXPECT_LE(neck.headBottom, neck.torsoTop + 0.01f) << "the head floats above the body";
            EXPECT_GT(neck.headBottom, neck.torsoTop - 0.1f) << "the head sinks into the body";
        }
    }

    for (const auto& record : log->Records()) {
        if (record.level >= engine::LogLevel::Error) ADD_FAILURE() << record.message;
    }
}

}  // namespace
