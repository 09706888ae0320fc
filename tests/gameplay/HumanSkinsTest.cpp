// The skins the goods table names: every template loads and can serve, and a skin model dresses
// for its role (materials, float ring, hat, emoji bubble) as the level's location asks.
#include "HumansScene.h"

#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"
#include "engine/data/Instantiate.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/Renderer.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "game_data/shop/ZestoShopGoods.h"
#include "gameplay/Ball.h"
#include "gameplay/Bone.h"
#include "gameplay/Emoji.h"
#include "gameplay/Enemy.h"
#include "gameplay/Equipment.h"
#include "gameplay/HumanInfo.h"
#include "gameplay/Player.h"
#include "gameplay/RandomDanceAnimation.h"
#include "gameplay/SantaHumanInfo.h"

#include <algorithm>
#include <map>
#include <set>
#include <string>
#include <vector>

namespace {

using engine::GameObject;
using Goods = Shop::ZestoShop::ZestoShopGoods;

class HumanSkinsTest : public gameplaytest::HumansScene {
protected:
    HumanSkinsTest() {
        GameObject* camera = Make("Main Camera", {0, 3, -8});
        camera->SetTag("MainCamera");
        camera->AddComponent<engine::Camera>();
    }
    static glm::vec4 Colour(const std::string& materialPath) {
        const auto* material = engine::Resources::Load<engine::Material>(materialPath);
        return material ? material->Color() : glm::vec4(-1.f);
    }
    static const engine::Material* Drawn(engine::Renderer* renderer) {
        return renderer ? renderer->DrawnMaterial(0) : nullptr;
    }
    bool HasChildNamed(engine::Transform* parent, const std::string& name) const {
        if (!parent) return false;
        for (auto* child : parent->Children())
            if (child->GetGameObject().Name() == name) return true;
        return false;
    }
};

// Every row's template loads without a problem. A character has its dressing parts, seven
// kinematic "character" bones and a dance driver; its two sides wear different colours. A ball
// is a "ball" with a collider, a Ball and a drawn material.
TEST_F(HumanSkinsTest, EverySkinOfTheGoodsTableLoadsAndCanServe) {
    Goods* goods = Goods::Load(Goods::DefaultPath);
    ASSERT_NE(goods, nullptr);
    ASSERT_EQ(goods->Goods().size(), static_cast<size_t>(Goods::GoodTypeCount));
    std::set<std::string> seen;
    for (const auto& row : goods->Goods()) {
        SCOPED_TRACE(row.skinPrefab);
        EXPECT_TRUE(seen.insert(row.skinPrefab).second) << "each skin has its own template";
        const GameObject* skin = engine::Resources::LoadTemplate(row.skinPrefab);
        ASSERT_NE(skin, nullptr);
        if (row.inventoryType == Shop::InventoryType::Ball) {
            EXPECT_TRUE(skin->CompareTag("ball"));
            EXPECT_NE(skin->GetComponent<Ball>(), nullptr);
            EXPECT_NE(skin->GetComponent<engine::Collider>(), nullptr);
            auto* renderer = skin->GetComponent<engine::Renderer>();
            ASSERT_NE(renderer, nullptr);
            EXPECT_NE(renderer->SharedMaterial(0), nullptr);
            continue;
        }
        const auto* info = skin->GetComponent<HumanInfo>();
        ASSERT_NE(info, nullptr);
        EXPECT_EQ(dynamic_cast<const SantaHumanInfo*>(info) != nullptr, row.goodType == Goods::GoodType::Santa);
        EXPECT_TRUE(skin->CompareTag("character"));
        EXPECT_NE(skin->GetComponent<RandomDanceAnimation>(), nullptr);
        ASSERT_NE(info->GetAnimator(), nullptr);
        EXPECT_NE(engine::anim::AnimatorController::Load(info->GetAnimator()->ControllerPath()), nullptr);
        EXPECT_NE(info->GetPlayerAnimationEvent(), nullptr);
        EXPECT_NE(info->GetEnemyAnimationEvent(), nullptr);
        EXPECT_NE(info->skinnedMesh.Get(), nullptr);
        EXPECT_NE(info->FlamingoTransform(), nullptr);
        EXPECT_NE(info->CosmosHatTransform(), nullptr);
        EXPECT_NE(skin->GetTransform().GetChild(1), nullptr) << "the emoji anchor";
        ASSERT_EQ(info->Bones().size(), 7u);
        for (const auto& bone : info->Bones()) {
            ASSERT_TRUE(bone);
            EXPECT_TRUE(bone->GetGameObject().CompareTag("character"));
            auto* collider = bone->GetGameObject().GetComponent<engine::Collider>();
            ASSERT_NE(collider, nullptr);
            EXPECT_FALSE(collider->IsTrigger());
            auto* body = bone->GetGameObject().GetComponent<engine::Rigidbody>();
            ASSERT_NE(body, nullptr);
            EXPECT_TRUE(body->IsKinematic());
        }
        ASSERT_FALSE(info->playerMaterials.empty());
        ASSERT_FALSE(info->enemyMaterials.empty());
        EXPECT_NE(Colour(info->playerMaterials[0].Path()), Colour(info->enemyMaterials[0].Path()));
        EXPECT_NE(Colour(info->enemyMaterials[0].Path()), glm::vec4(-1.f));
        for (const auto& entry : info->rendererMaterials) EXPECT_TRUE(entry.renderer);
        // The head sits on the torso, sunk into it a little as a neck, never floating above it.
        const engine::Transform* spine = skin->GetTransform().Find("Hips/Spine");
        const engine::Transform* head = skin->GetTransform().Find("Hips/Spine/Head");
        ASSERT_TRUE(spine && head);
        const float torsoTop = spine->GetGameObject().GetComponent<engine::MeshFilter>()->GetMesh().size.y * 0.5f;
        const float headBottom = head->LocalPosition().y - head->GetGameObject().GetComponent<engine::MeshFilter>()->GetMesh().size.y * 0.5f;
        EXPECT_LE(headBottom, torsoTop + 0.01f) << "the head floats above the body";
        EXPECT_GT(headBottom, torsoTop - 0.1f) << "the head sinks into the body";
    }
    EXPECT_TRUE(Problems().empty()) << Problems();
}

// Each character skin looks like itself as the kicker: no two wear the same colours on every
// part, and none is dark all over its torso, arms and legs, as a locked skin's silhouette is.
TEST_F(HumanSkinsTest, EveryCharacterSkinWearsItsOwnColoursAndNoneIsASilhouette) {
    Goods* goods = Goods::Load(Goods::DefaultPath);
    ASSERT_NE(goods, nullptr);
    const auto luminance = [](const glm::vec4& c) { return 0.3f * c.r + 0.59f * c.g + 0.11f * c.b; };
    std::map<std::vector<float>, std::string> looks;
    for (const auto& row : goods->Goods()) {
        if (row.inventoryType != Shop::InventoryType::Human) continue;
        SCOPED_TRACE(row.skinPrefab);
        const GameObject* skin = engine::Resources::LoadTemplate(row.skinPrefab);
        ASSERT_NE(skin, nullptr);
        const auto* info = skin->GetComponent<HumanInfo>();
        ASSERT_NE(info, nullptr);
        // The player's colour of every part, by the part's path: torso, head, arms, hips, legs.
        std::vector<float> look;
        float brightestLimbOrTorso = 0.f;
        for (const auto& entry : info->rendererMaterials) {
            ASSERT_TRUE(entry.renderer);
            ASSERT_FALSE(entry.playerMaterials.empty());
            const glm::vec4 colour = Colour(entry.playerMaterials[0].Path());
            look.insert(look.end(), {colour.r, colour.g, colour.b});
            if (entry.renderer->GetGameObject().Name() != "Head")
                brightestLimbOrTorso = std::max(brightestLimbOrTorso, luminance(colour));
        }
        EXPECT_GT(brightestLimbOrTorso, 0.15f) << "dark all over, like a locked skin's silhouette";
        const auto [at, fresh] = looks.emplace(look, row.inventoryId);
        EXPECT_TRUE(fresh) << row.inventoryId << " wears the colours of " << at->second;
    }
}

// The controllers define every parameter their drivers write.
TEST_F(HumanSkinsTest, ControllersDefineTheParametersTheirDriversUse) {
    struct Case {
        const char* controller;
        std::vector<std::string> parameters;
    };
    const Case cases[] = {
        {"Humans/Animations/Enemy", {"Forward", "Right", "Move", "Idle", "Dance", "DanceChance"}},
        {"Humans/Animations/Dance", {"Idle", "Dance", "DanceChance"}},
        {"Humans/Animations/GoalKeeper", {"Speed"}},
        {"Humans/Animations/Npc", {"Chance", "Animation"}},
        {"Humans/Animations/Player", {"IdleHit", "Hit", "RunBack"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.controller);
        auto controller = engine::anim::AnimatorController::Load(c.controller);
        ASSERT_NE(controller, nullptr);
        for (const std::string& name : c.parameters) EXPECT_GE(controller->FindParameter(name), 0) << name;
    }
    EXPECT_TRUE(Problems().empty()) << Problems();
}

// Dressed as an opponent a model wears the enemy materials (the body its own copies), gets the
// float ring at the waist, the hat (whose Equipment joins the breakable list) and an emoji bubble
// over its head; dressed as the kicker it wears the player materials and gets no bubble.
TEST_F(HumanSkinsTest, AModelDressesForItsRole) {
    GameObject* enemyModel = engine::Instantiate("Skins/Humans/Cowboy");
    GameObject* playerModel = engine::Instantiate("Skins/Humans/Cowboy");
    auto* enemy = enemyModel->GetComponent<HumanInfo>();
    auto* player = playerModel->GetComponent<HumanInfo>();
    const auto enemyBreakables = enemy->CreateHuman(false, true, true, true);
    const auto playerBreakables = player->CreateHuman(true, false, false, false);

    EXPECT_EQ(Drawn(enemy->skinnedMesh.Get())->Color(), Colour(enemy->enemyMaterials[0].Path()));
    EXPECT_NE(Drawn(enemy->skinnedMesh.Get()), enemy->skinnedMesh->SharedMaterial(0)) << "its own copy";
    EXPECT_EQ(Drawn(player->skinnedMesh.Get())->Color(), Colour(player->playerMaterials[0].Path()));
    for (size_t i = 0; i < enemy->rendererMaterials.size(); ++i) {
        EXPECT_EQ(enemy->rendererMaterials[i].renderer->SharedMaterials().at(0).Path(),
                  enemy->rendererMaterials[i].enemyMaterials.at(0).Path());
        EXPECT_EQ(player->rendererMaterials[i].renderer->SharedMaterials().at(0).Path(),
                  player->rendererMaterials[i].playerMaterials.at(0).Path());
    }

    EXPECT_TRUE(HasChildNamed(enemy->FlamingoTransform(), "Flamingo"));
    EXPECT_TRUE(HasChildNamed(enemy->CosmosHatTransform(), "CosmosHat"));
    EXPECT_FALSE(HasChildNamed(player->FlamingoTransform(), "Flamingo"));
    EXPECT_FALSE(HasChildNamed(player->CosmosHatTransform(), "CosmosHat"));
    ASSERT_EQ(enemyBreakables.size(), 2u) << "the cowboy's hat and the cosmos hat";
    EXPECT_EQ(enemyBreakables[1]->GetGameObject().Name(), "CosmosHat");
    EXPECT_EQ(playerBreakables.size(), 1u);

    ASSERT_NE(enemy->GetEmoji(), nullptr);
    EXPECT_EQ(enemy->GetEmoji()->GetTransform().Parent(), enemyModel->GetTransform().GetChild(1));
    EXPECT_EQ(player->GetEmoji(), nullptr);
    player->TryShowEmoji(EmojiShowType::OnGoal);  // ignored without a bubble
    enemy->TryShowEmoji(EmojiShowType::OnGoal);
    EXPECT_TRUE(enemy->GetEmoji()->IsGoal());
    EXPECT_TRUE(Problems().empty()) << Problems();
}

// The bag of the bag-carrying skin wears the side's own bag material.
TEST_F(HumanSkinsTest, TheBagWearsTheSidesBagMaterial) {
    GameObject* model = engine::Instantiate("Skins/Humans/Santa");
    auto* santa = dynamic_cast<SantaHumanInfo*>(model->GetComponent<HumanInfo>());
    ASSERT_NE(santa, nullptr);
    santa->CreateHuman(false, false, false, false);
    EXPECT_EQ(santa->bagRenderer->SharedMaterials().at(0).Path(), santa->enemyBagMaterial.Path());
    santa->SetMaterials(true);
    EXPECT_EQ(santa->bagRenderer->SharedMaterials().at(0).Path(), santa->playerBagMaterial.Path());
}

// On a beach an opponent wears the float unless its flags say no; forced, it wears it anywhere.
// On the Moon the kicker always wears the hat, an opponent only when allowed.
TEST_F(HumanSkinsTest, TheLocationDecidesTheFloatAndTheHat) {
    struct Case {
        const char* name;
        StageType location;
        bool allowed;
        bool stageAllowed;
        bool forced;
        bool hatAllowed;
        bool flamingo;
        bool hat;
    };
    const Case cases[] = {
        {"beach", StageType::Beach, true, true, false, true, true, false},
        {"beach, flag cleared", StageType::Beach, false, true, false, true, false, false},
        {"beach, stage says no", StageType::Beach, true, false, false, true, false, false},
        {"field", StageType::Field, true, true, false, true, false, false},
        {"field, forced", StageType::Field, true, true, true, true, true, false},
        {"moon", StageType::Moon, true, true, false, true, false, true},
        {"moon, no hat", StageType::Moon, true, true, false, false, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SetLocation(c.location);
        GameObject* object;
        {
            engine::LifecycleSuspension building;
            object = engine::Instantiate("Humans/Enemy");
            auto* enemy = object->GetComponent<Enemy>();
            enemy->isFlamingoAvailable = c.allowed;
            enemy->isStageFlamingoAvailable = c.stageAllowed;
            enemy->isForceFlamingo = c.forced;
            enemy->isCosmosHatAvailable = c.hatAllowed;
        }
        Frame();
        HumanInfo* model = object->GetComponent<Enemy>()->CurrentHumanInfo();
        ASSERT_NE(model, nullptr);
        EXPECT_EQ(HasChildNamed(model->FlamingoTransform(), "Flamingo"), c.flamingo);
        EXPECT_EQ(HasChildNamed(model->CosmosHatTransform(), "CosmosHat"), c.hat);
        engine::Lifecycle::DestroyImmediate(*object);
    }
    for (StageType location : {StageType::Moon, StageType::Beach}) {
        SetLocation(location);
        GameObject* kicker = engine::Instantiate("Humans/Player");
        HumanInfo* model = kicker->GetComponent<Player>()->CurrentHumanInfo();
        ASSERT_NE(model, nullptr);
        EXPECT_EQ(HasChildNamed(model->CosmosHatTransform(), "CosmosHat"), location == StageType::Moon);
        EXPECT_FALSE(HasChildNamed(model->FlamingoTransform(), "Flamingo"));
        engine::Lifecycle::DestroyImmediate(*kicker);
    }
}

// Without the player's profile the content gives the default skin; an unknown skin id logs
// "Not find human" and gives none, and the opponent then stands without a model.
TEST_F(HumanSkinsTest, AnUnknownSkinIsLoggedAndLeavesTheOpponentWithoutAModel) {
    const Conten* content = Conten::Find();
    ASSERT_NE(content, nullptr);
    const HumanInfo* skin = content->GetHuman();
    ASSERT_NE(skin, nullptr);
    EXPECT_EQ(skin->GetGameObject().Name(), "DefaultMan");
    EXPECT_NE(content->GetBall(), nullptr);

    auto* broken = engine::Resources::Load<Conten>("Content/Conten");
    broken->zestoShopGoods = "Shop/NoSuchTable";
    EXPECT_EQ(content->GetHuman(), nullptr);
    EXPECT_TRUE(log->Contains(engine::LogLevel::Error, "Not find human"));
    GameObject* object = engine::Instantiate("Humans/Enemy");
    Frame();
    EXPECT_EQ(object->GetComponent<Enemy>()->CurrentHumanInfo(), nullptr);
    object->GetComponent<Enemy>()->ShowEmojiOnGoal();  // nothing to show it on
    broken->zestoShopGoods = "Shop/ZestoShopGoods";
}

}  // namespace
