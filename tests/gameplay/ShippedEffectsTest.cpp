// The effect and emoji bubble templates the game ships load without an error, list every part
// they drive, and show something when played.
#include "GameplayFixture.h"

#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/data/Instantiate.h"
#include "engine/data/Resources.h"
#include "engine/platform/Content.h"
#include "engine/render/Camera.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/RenderTypes.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TrailRenderer.h"
#include "gameplay/EffectHandler.h"
#include "gameplay/Emoji.h"
#include "gameplay/PoolManager.h"
#include "gameplay/PoolObject.h"

#include <algorithm>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

namespace {

using engine::GameObject;

// Each test starts with the render types registered and an empty pool of its own, and drops the
// loaded resources at its end, so a template loaded by one test is not carried into the next.
class ShippedEffectsTest : public gameplaytest::GameplayScene {
protected:
    ShippedEffectsTest() {
        engine::RegisterRenderTypes();
        pool = scene->CreateGameObject("Pool")->AddComponent<PoolManager>();
    }
    ~ShippedEffectsTest() override { engine::Resources::UnloadAll(); }

    // Turns each file into the form LoadTemplate takes: a file Smoke.prefab in the folder becomes
    // "Effects/Smoke". Subfolders are not entered, and the order of the result is whatever the
    // file system gives, so a caller must not rely on it.
    static std::vector<std::string> EffectTemplates() {
        std::vector<std::string> paths;
        const auto folder = std::filesystem::path(engine::Content::Path("Resources")) / "Effects";
        for (const auto& entry : std::filesystem::directory_iterator(folder)) {
            if (entry.path().extension() == ".prefab") paths.push_back("Effects/" + entry.path().stem().string());
        }
        return paths;
    }

    PoolManager* pool = nullptr;
};

// Works on each template in two halves: first the authored object is compared with its handler's
// lists, then a pooled copy is played and must put something on screen.
TEST_F(ShippedEffectsTest, EveryEffectLoadsListsAllItsPartsAndShowsWhenPlayed) {
    const auto paths = EffectTemplates();
    // An empty or half-filled folder would let the loop below pass with little or nothing checked.
    ASSERT_GE(paths.size(), 10u);
    // Pool name to the template that claimed it first. It lives outside the loop because a clash
    // is between two files.
    std::map<std::string, std::string> poolOwners;
    for (const std::string& path : paths) {
        SCOPED_TRACE(path);
        // A new capture for each template, so the warning count at the end of the pass covers this
        // one's loading, popping and playing and nothing from its neighbours.
        engine::ScopedLogCapture log;
        const GameObject* prototype = engine::Resources::LoadTemplate(path);
        ASSERT_NE(prototype, nullptr);
        const auto* handler = prototype->GetComponent<EffectHandler>();
        ASSERT_NE(handler, nullptr);

        // Authored as the fill command does: every part of the object, none missing, none dangling.
        const auto systems = prototype->GetComponentsInChildren<engine::ParticleSystem>(true);
        const auto trails = prototype->GetComponentsInChildren<engine::TrailRenderer>(true);
        EXPECT_FALSE(systems.empty() && trails.empty());
        // The sizes must stop the test when they differ, since the loop below indexes both lists
        // with the same i. The comparison is by position, so the handler has to list its parts in
        // the order the search returns them.
        ASSERT_EQ(handler->ParticleSystems().size(), systems.size());
        for (size_t i = 0; i < systems.size(); ++i) EXPECT_EQ(handler->ParticleSystems()[i].Get(), systems[i]);
        ASSERT_EQ(handler->TrailsRenderer().size(), trails.size());
        for (size_t i = 0; i < trails.size(); ++i) EXPECT_EQ(handler->TrailsRenderer()[i].Get(), trails[i]);

        if (const auto* poolObject = prototype->GetComponent<PoolObject>()) {
            EXPECT_FALSE(poolObject->Name().empty());
            // When the name is taken, emplace leaves the old entry alone, so owner points at the
            // earlier template and the message can name both sides of the clash.
            auto [owner, added] = poolOwners.emplace(poolObject->Name(), path);
            EXPECT_TRUE(added) << "pool name \"" << poolObject->Name() << "\" is also used by " << owner->second;
        }

        EffectHandler* effect = pool->Pop(handler, {0, 0, 0}, nullptr);
        ASSERT_NE(effect, nullptr);
        effect->PlayLoopingEffect(false);
        // The effect moves 0.2 a frame, 3 units in all, because a trail that stays in one place
        // has no path to draw.
        for (int i = 0; i < 15; ++i) {
            effect->GetTransform().Translate({0.2f, 0, 0});
            Frame();
        }
        // Particles and trail points go into one sum, so an effect made of only one of the two
        // kinds can still pass.
        size_t shown = 0;
        for (const auto& system : effect->ParticleSystems()) shown += system->ParticleCount();
        for (const auto& trail : effect->TrailsRenderer()) shown += trail->PositionCount();
        EXPECT_GT(shown, 0u);
        EXPECT_EQ(log->Count(engine::LogLevel::Warning), 0u);
        pool->Push(&effect->GetGameObject());
    }
}

// Checks the authored values and sprite files first, then shows one face on a live copy. Only the
// goal face is played; the idle and collision faces are covered by their files alone.
TEST_F(ShippedEffectsTest, EmojiBubbleHasItsSpritesAndShowsAGoalFace) {
    engine::ScopedLogCapture log;
    GameObject* camera = scene->CreateGameObject("Main Camera");
    camera->SetTag("MainCamera");
    camera->AddComponent<engine::Camera>();
    const GameObject* prototype = engine::Resources::LoadTemplate("Emoji/Emoji");
    ASSERT_NE(prototype, nullptr);
    const auto* authored = prototype->GetComponent<Emoji>();
    ASSERT_NE(authored, nullptr);
    ASSERT_TRUE(authored->emojiImage);
    ASSERT_TRUE(authored->emojiBackImage);
    EXPECT_GT(authored->animTime, 0.f);
    // Equal minimum and maximum are allowed below and mean a range of one value; only a reversed
    // range fails.
    EXPECT_LE(authored->minDelayTime, authored->maxDelayTime);
    EXPECT_LE(authored->minDelayForStartShow, authored->maxDelayForStartShow);

    std::vector<std::string> sprites{authored->emojiBackImage->Sprite()};
    for (const auto* list : {&authored->idleSprites, &authored->goalSprites, &authored->collisionSprites}) {
        EXPECT_FALSE(list->empty());
        sprites.insert(sprites.end(), list->begin(), list->end());
    }
    for (const std::string& sprite : sprites) {
        // Looks on disk for every sprite, since the run below shows a single one and would not
        // notice another that is absent.
        EXPECT_TRUE(std::filesystem::is_regular_file(engine::Resources::FilePath(sprite, ".png"))) << sprite;
    }

    GameObject* bubble = engine::Instantiate(*prototype);
    ASSERT_NE(bubble, nullptr);
    auto* emoji = bubble->GetComponent<Emoji>();
    Frame();
    emoji->ShowOnGoal();
    // After one simulated second the bubble has to be up, neither still waiting nor already gone,
    // so the authored times must fit that.
    Run(1.f);
    EXPECT_TRUE(emoji->IsShow());
    const std::string shown = emoji->CurrentSprite();
    // Any sprite of the goal list will do, so the test does not depend on which one is picked.
    EXPECT_NE(std::find(authored->goalSprites.begin(), authored->goalSprites.end(), shown), authored->goalSprites.end())
        << shown;
    EXPECT_EQ(log->Count(engine::LogLevel::Warning), 0u);
}

}  // namespace
