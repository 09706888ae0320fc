/*
 * Exercises a pool that hands out copies of templates and takes them back for reuse, matching
 * copies to templates by pool name. Push switches a copy off and keeps it under the manager, at
 * once or after a delay; Pop takes the copy parked longest, or makes one when none is waiting,
 * then sets its place, parent and scale. The tests share one manager and one coin template, and
 * advance time with Run or Frame where a delay or a deferred destruction has to play out.
 */
#include "GameplayFixture.h"

#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "gameplay/BackgroundSuspender.h"
#include "gameplay/PoolManager.h"
#include "gameplay/PoolObject.h"

#include <memory>
#include <string>
#include <vector>

namespace {

using engine::GameObject;
using gameplaytest::GameplayScene;

// A poolable template: a prototype carrying a PoolObject of the given pool name.
std::unique_ptr<GameObject> MakeTemplate(const std::string& objectName, const std::string& poolName,
                                         glm::vec3 scale = glm::vec3(1.f)) {
    auto prototype = GameObject::CreatePrototype(objectName);
    prototype->AddComponent<PoolObject>()->SetName(poolName);
    prototype->GetTransform().SetLocalScale(scale);
    return prototype;
}

class PoolManagerTest : public GameplayScene {
protected:
    PoolManagerTest() {
        managerObject = scene->CreateGameObject("Pool");
        // Away from the origin, so that a local position of zero under the manager differs from a
        // world position of zero.
        managerObject->GetTransform().SetPosition({100, 0, 0});
        pool = managerObject->AddComponent<PoolManager>();
        coin = MakeTemplate("Coin", "coin");
    }

    PoolObject* PopCoin(glm::vec3 position = {}, engine::Transform* parent = nullptr) {
        return pool->Pop(coin->GetComponent<PoolObject>(), position, parent);
    }

    GameObject* managerObject;
    PoolManager* pool;
    // The fixture owns the template; the pool is handed a plain pointer to its component at each
    // Pop.
    std::unique_ptr<GameObject> coin;
};

TEST_F(PoolManagerTest, ParkedObjectsComeBackOldestFirst) {
    GameObject& a = PopCoin()->GetGameObject();
    GameObject& b = PopCoin()->GetGameObject();
    ASSERT_NE(&a, &b);
    // Moved first, so the zero local position checked below must come from parking.
    a.GetTransform().SetPosition({5, 5, 5});

    pool->Push(&a);
    pool->Push(&b);

    EXPECT_FALSE(a.ActiveSelf());
    EXPECT_EQ(a.GetTransform().Parent(), &managerObject->GetTransform());
    EXPECT_EQ(a.GetTransform().LocalPosition(), glm::vec3(0.f));
    EXPECT_EQ(pool->Parked("coin"), (std::vector<GameObject*>{&a, &b}));
    EXPECT_TRUE(pool->HasPools(coin.get()));

    EXPECT_EQ(&PopCoin()->GetGameObject(), &a);
    EXPECT_EQ(&PopCoin()->GetGameObject(), &b);
    EXPECT_TRUE(a.ActiveSelf());
    // Asks whether copies are waiting, not whether the name was ever used: with both coins out
    // again the answer is no.
    EXPECT_FALSE(pool->HasPools(coin.get()));
    EXPECT_NE(&PopCoin()->GetGameObject(), &a);  // an empty pool makes a new copy
}

TEST_F(PoolManagerTest, TemplatesSharingAPoolNameShareParkedCopies) {
    auto bigCoin = MakeTemplate("BigCoin", "coin", glm::vec3(3.f));
    GameObject& small = PopCoin()->GetGameObject();
    pool->Push(&small);

    PoolObject* popped = pool->Pop(bigCoin->GetComponent<PoolObject>(), {}, nullptr);

    EXPECT_EQ(&popped->GetGameObject(), &small);
    EXPECT_EQ(small.GetTransform().LocalScale(), glm::vec3(3.f));  // the template asked for decides
}

TEST_F(PoolManagerTest, PoppedCopyIsPlacedUnderItsParentWithTheTemplateScale) {
    auto scaled = MakeTemplate("Spark", "spark", glm::vec3(2.f, 2.f, 2.f));
    GameObject* holder = scene->CreateGameObject("Holder");
    holder->GetTransform().SetPosition({10, 0, 0});
    holder->GetTransform().SetLocalScale(glm::vec3(4.f));

    PoolObject* first = pool->Pop(scaled->GetComponent<PoolObject>(), {1, 2, 3}, nullptr);
    first->GetTransform().SetLocalScale(glm::vec3(0.25f));  // its user shrank it
    pool->Push(&first->GetGameObject());
    // The position is in world space: under a holder at x = 10 with scale 4, the copy's local
    // place is (0.5, 0.25, 0), giving 10 + 4 x 0.5 = 12 and 4 x 0.25 = 1. The scale is local, so
    // it stays 2 and is not divided by the holder's 4.
    PoolObject* again = pool->Pop(scaled->GetComponent<PoolObject>(), {12, 1, 0}, &holder->GetTransform());

    ASSERT_EQ(again, first);
    EXPECT_EQ(again->GetTransform().Parent(), &holder->GetTransform());
    const glm::vec3 world = again->GetTransform().Position();
    EXPECT_NEAR(world.x, 12.f, 1e-4f);
    EXPECT_NEAR(world.y, 1.f, 1e-4f);
    EXPECT_EQ(again->GetTransform().LocalScale(), glm::vec3(2.f));
    EXPECT_TRUE(again->GetGameObject().ActiveInHierarchy());

    // The one copy is in use, so this makes a new one, and without a parent it must land at the
    // scene root and not under the manager.
    PoolObject* root = pool->Pop(scaled->GetComponent<PoolObject>(), {7, 0, 0}, nullptr);
    EXPECT_EQ(root->GetTransform().Parent(), nullptr);
    EXPECT_EQ(root->GetTransform().Position(), glm::vec3(7, 0, 0));
}

TEST_F(PoolManagerTest, ObjectWithoutPoolNameIsDestroyedInsteadOfParked) {
    struct Case {
        const char* label;
        bool withPoolObject;
        std::string poolName;
    };
    for (const Case& c : {Case{"no PoolObject", false, ""}, Case{"empty name", true, ""}}) {
        SCOPED_TRACE(c.label);
        GameObject* object = scene->CreateGameObject("Loose");
        if (c.withPoolObject) object->AddComponent<PoolObject>()->SetName(c.poolName);
        // Tracks the object's life without owning it, so it can be asked after the object is gone.
        engine::Ref<GameObject> ref(object);

        EXPECT_FALSE(pool->HasPools(object));
        pool->Push(object);
        // Destruction is deferred, so a frame has to pass before the reference reads as dead.
        Frame();

        EXPECT_FALSE(ref.IsAlive());
    }
}

TEST_F(PoolManagerTest, NullTemplateAndNullObjectAreHarmless) {
    // The casts choose between the component and the object overloads, which a bare nullptr could
    // not do.
    EXPECT_EQ(pool->Pop(static_cast<const PoolObject*>(nullptr), {}, nullptr), nullptr);
    EXPECT_EQ(pool->Pop<PoolObject>(static_cast<const GameObject*>(nullptr), {}, nullptr), nullptr);
    pool->Push(nullptr);
    pool->Push(nullptr, 1.f);
    EXPECT_FALSE(pool->HasPools(nullptr));
    // Runs past the 1 s delay, so a delayed push of null is also covered at the moment it would
    // fall due.
    Run(1.5f);
}

// Parking puts an object under the manager, so parking the manager or its ancestor would make a
// loop in the hierarchy. The pool logs an error for each and leaves it active.
TEST_F(PoolManagerTest, TheManagerOrAnObjectAboveItIsNeverParked) {
    engine::ScopedLogCapture log;
    GameObject* holder = scene->CreateGameObject("Systems");
    managerObject->GetTransform().SetParent(&holder->GetTransform());
    for (GameObject* object : {managerObject, holder}) {
        object->AddComponent<PoolObject>()->SetName("systems");
        pool->Push(object);
        EXPECT_TRUE(object->ActiveSelf());
    }
    EXPECT_TRUE(pool->Parked("systems").empty());
    EXPECT_EQ(log->Count(engine::LogLevel::Error, "cannot be parked"), 2u);
}

// A second entry for the same object would let two later pops hand it to two users at once.
TEST_F(PoolManagerTest, PushingAParkedObjectAgainParksItOnce) {
    GameObject& a = PopCoin()->GetGameObject();
    pool->Push(&a);
    pool->Push(&a);

    EXPECT_EQ(pool->Parked("coin").size(), 1u);
    EXPECT_EQ(&PopCoin()->GetGameObject(), &a);
    EXPECT_NE(&PopCoin()->GetGameObject(), &a);  // not handed out a second time while in use
}

TEST_F(PoolManagerTest, InstanceFollowsTheLatestLiveManager) {
    EXPECT_EQ(PoolManager::Instance(), pool);

    GameObject* secondObject = scene->CreateGameObject("Pool2");
    auto* second = secondObject->AddComponent<PoolManager>();
    EXPECT_EQ(PoolManager::Instance(), second);

    // Destroyed immediately, so the instance can be checked with no frame in between.
    engine::Lifecycle::DestroyImmediate(*managerObject);  // an earlier one going does not clear it
    EXPECT_EQ(PoolManager::Instance(), second);

    engine::Lifecycle::DestroyImmediate(*secondObject);
    EXPECT_EQ(PoolManager::Instance(), nullptr);
}

TEST_F(PoolManagerTest, DelayedPushParksAfterItsDelay) {
    GameObject& a = PopCoin()->GetGameObject();
    pool->Push(&a, 1.5f);

    Run(1.4f);
    EXPECT_TRUE(a.ActiveSelf());
    Run(0.2f);
    EXPECT_FALSE(a.ActiveSelf());
    EXPECT_EQ(pool->Parked("coin"), std::vector<GameObject*>{&a});
}

TEST_F(PoolManagerTest, DelayedPushOfADestroyedObjectDoesNothing) {
    GameObject& a = PopCoin()->GetGameObject();
    pool->Push(&a, 0.5f);
    engine::Lifecycle::Destroy(a);
    // Long enough for both the deferred destruction and the 0.5 s push to come due.
    Run(1.f);

    EXPECT_TRUE(pool->Parked("coin").empty());
    EXPECT_FALSE(pool->HasPools(coin.get()));
}

// The delayed push, due at 1 s, belongs to the first use of the coin. By then the coin has been
// parked and taken again at 0.5 s, and parking it now would pull it away from its new user.
TEST_F(PoolManagerTest, DelayedPushDoesNotParkAnObjectThatWasParkedAndHandedOutMeanwhile) {
    GameObject& a = PopCoin()->GetGameObject();
    pool->Push(&a, 1.f);
    pool->Push(&a);  // its user parks it early
    Run(0.5f);
    ASSERT_EQ(&PopCoin()->GetGameObject(), &a);  // and someone else takes it

    Run(1.f);

    EXPECT_TRUE(a.ActiveSelf());
    EXPECT_TRUE(pool->Parked("coin").empty());
}

TEST_F(PoolManagerTest, DestroyedManagerCancelsItsDelayedPushesAndTakesItsParkedObjects) {
    GameObject& out = PopCoin()->GetGameObject();
    GameObject& parked = PopCoin()->GetGameObject();
    engine::Ref<GameObject> parkedRef(&parked);
    pool->Push(&parked);
    pool->Push(&out, 0.5f);

    engine::Lifecycle::Destroy(*managerObject);
    // Covers the 0.5 s at which the push would have come due. The parked coin dies as the
    // manager's child, while the one in use has no parent and survives.
    Run(1.f);

    EXPECT_FALSE(parkedRef.IsAlive());
    EXPECT_TRUE(out.ActiveSelf());
    EXPECT_EQ(out.GetTransform().Parent(), nullptr);
}

TEST_F(PoolManagerTest, LosingFocusHoldsADelayedPushUntilFocusReturns) {
    managerObject->AddComponent<BackgroundSuspender>();
    GameObject& a = PopCoin()->GetGameObject();
    pool->Push(&a, 1.f);
    Run(0.5f);

    engine.SetApplicationFocused(false);
    // Frames go on while the time scale is 0, so these 2 s add nothing to the delay. Half a second
    // had passed before; 0.4 more makes 0.9, still short of 1, and the last 0.2 brings it to 1.1.
    Run(2.f);
    EXPECT_EQ(engine::Time::TimeScale(), 0.f);
    EXPECT_TRUE(a.ActiveSelf());

    engine.SetApplicationFocused(true);
    EXPECT_EQ(engine::Time::TimeScale(), 1.f);
    Run(0.4f);
    EXPECT_TRUE(a.ActiveSelf());
    Run(0.2f);
    EXPECT_FALSE(a.ActiveSelf());
}

}  // namespace
