// Choosing another character skin re-dresses the kicker and every opponent at once.
#include "game_data/StatisticsSceneFixture.h"

#include "engine/anim/AnimTypes.h"
#include "engine/anim/Animator.h"
#include "engine/data/Instantiate.h"
#include "engine/data/Resources.h"
#include "engine/physics/PhysicsTypes.h"
#include "engine/render/RenderTypes.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "game_data/GameDataTypes.h"
#include "game_data/remote_options/RemoteConfigManager.h"
#include "gameplay/Bone.h"
#include "gameplay/Enemy.h"
#include "gameplay/EnemyAnimation.h"
#include "gameplay/GameplayTypes.h"
#include "gameplay/HumanInfo.h"
#include "gameplay/Level.h"
#include "gameplay/Player.h"
#include "gameplay/PlayerAnimation.h"
#include "gameplay/Ragdoll.h"

namespace {

using engine::GameObject;

// Puts one kicker, one defender and one goalkeeper, built from their templates, in a scene wired
// to the user profile, so a skin change made through the profile can be watched on all three.
class SkinChangeTest : public gamedatatest::GameDataScene {
protected:
    SkinChangeTest() {
        RegisterGameDataTypes();
        RegisterGameplayTypes();
        engine::RegisterPhysicsTypes();
        engine::RegisterRenderTypes();
        engine::anim::RegisterAnimTypes();
        // The profile and the content read the same (shipped) goods table.
        goods = Shop::ZestoShop::ZestoShopGoods::LoadDefault();
    }
    // This body runs before any base-class member is destroyed, so the scene is torn down here
    // while the goods table still exists. The cached templates and the config singleton go after
    // it, so the next test starts without them.
    ~SkinChangeTest() override {
        DestroyScene();  // before the shipped table goes
        engine::Resources::UnloadAll();
        Managers::RemoteConfigManager::DestroyInstance();
    }
    void SetUp() override {
        ASSERT_NE(goods, nullptr);
        // The level sits on the scene root and is handed to the level manager by hand. It and the
        // content path are set before the first frame, and the humans are created only after that
        // frame.
        BuildScene([](GameObject& root) { root.AddComponent<Level>(); });
        levelManager->level = root()->GetComponent<Level>();
        levelManager->content.SetPath("Content/Conten");
        Frame();
        kicker = engine::Instantiate("Humans/Player");
        defender = engine::Instantiate("Humans/Enemy", {2, 0, 6}, glm::quat(1, 0, 0, 0));
        keeper = engine::Instantiate("Humans/GoalKeeper", {0, 0, 12}, glm::quat(1, 0, 0, 0));
        Frame();
    }
    // An owner without a Player must have an Enemy, since its result is used directly; the
    // goalkeeper takes that branch too. A human with no current model gives an empty name, so the
    // comparison fails instead of crashing.
    static std::string ModelName(GameObject* owner) {
        HumanInfo* model = owner->GetComponent<Player>() ? owner->GetComponent<Player>()->CurrentHumanInfo()
                                                         : owner->GetComponent<Enemy>()->CurrentHumanInfo();
        return model ? model->GetGameObject().Name() : "";
    }
    // Looks at direct children only. Right after a change the old model is still counted beside
    // the new one, so the number means something only once a frame has passed.
    static size_t ModelsUnder(GameObject* owner) {
        size_t count = 0;
        for (auto* child : owner->GetTransform().Children())
            if (child->GetGameObject().GetComponent<HumanInfo>()) ++count;
        return count;
    }

    GameObject* kicker = nullptr;
    GameObject* defender = nullptr;
    GameObject* keeper = nullptr;
};

TEST_F(SkinChangeTest, EveryHumanIsReDressedInTheNewSkin) {
    for (GameObject* owner : {kicker, defender, keeper}) EXPECT_EQ(ModelName(owner), "DefaultMan");

    ASSERT_TRUE(statistics->UserProfileModel()->SetCurrentSkinId("human_pirate"));
    // No frame runs between the change and this check, so the new model must be in place by the
    // time SetCurrentSkinId returns.
    for (GameObject* owner : {kicker, defender, keeper}) {
        SCOPED_TRACE(owner->Name());
        EXPECT_EQ(ModelName(owner), "Pirate");
    }
    Frame();  // the old models go at the end of the frame
    for (GameObject* owner : {kicker, defender, keeper}) EXPECT_EQ(ModelsUnder(owner), 1u);

    // The new models are wired as the first ones were: the kicker's animator runs its
    // controller, the opponents' ragdolls know the new bones and their drivers the new animator.
    HumanInfo* kickerModel = kicker->GetComponent<Player>()->CurrentHumanInfo();
    // The old animator goes with its model, so a PlayerAnimation still holding it would be driving
    // nothing.
    EXPECT_EQ(kicker->GetComponent<PlayerAnimation>()->GetAnimator(), kickerModel->GetAnimator());
    EXPECT_EQ(kickerModel->GetAnimator()->ControllerPath(), "Humans/Animations/Player");
    EXPECT_TRUE(kicker->GetComponent<PlayerAnimation>()->Enabled());
    HumanInfo* defenderModel = defender->GetComponent<Enemy>()->CurrentHumanInfo();
    EXPECT_EQ(defender->GetComponent<EnemyAnimation>()->GetAnimator(), defenderModel->GetAnimator());
    EXPECT_TRUE(defenderModel->GetAnimator()->Enabled());
    auto* ragdoll = defender->GetComponent<Ragdoll>();
    // An assertion rather than an expectation, because bones 0 and 2 are indexed below.
    ASSERT_EQ(ragdoll->Bones().size(), 7u);
    // Fails if the ragdoll kept its old bone list, whose bones hang under the former model.
    EXPECT_TRUE(ragdoll->Bones()[0]->GetTransform().IsChildOf(defenderModel->GetTransform()));
    EXPECT_FALSE(ragdoll->InRagdoll());
    EXPECT_NE(defenderModel->GetEmoji(), nullptr);
    // Compares colours and not pointers, so it holds whether the renderer draws the loaded
    // material itself or a copy.
    EXPECT_EQ(defenderModel->skinnedMesh->DrawnMaterial(0)->Color(),
              engine::Resources::Load<engine::Material>(defenderModel->enemyMaterials[0].Path())->Color());

    // A standing opponent's new bones still knock it down.
    ragdoll->Bones()[2]->OnBoneCollision.Raise(ragdoll->Bones()[2]->GetTransform().Position(), {0, 0, 6}, true);
    // The event was raised by hand on a new bone and InRagdoll was false before it, so the fall
    // shows that the ragdoll listens to the new bones.
    EXPECT_TRUE(ragdoll->InRagdoll());
}

}  // namespace
