/*
 * Checks how hard a ball must hit a tree to break it and what happens to the ornaments then. The
 * tests call the physics callbacks of the trunk or the crown themselves; the part relays the hit,
 * and the tree decides from the ball's speed whether to break. A break reaches all the ornaments
 * together and happens once. Frames only run where ornaments have to be seen moving.
 */
#include "LevelObjectScene.h"

#include "gameplay/ChristmasTree.h"
#include "gameplay/Equipment.h"
#include "gameplay/PhysicsPart.h"

#include <glm/geometric.hpp>

#include <vector>

namespace {

using engine::GameObject;

// A tree with a solid trunk and a trigger crown (each a part), two ornaments, breaking at 5.
class ChristmasTreeTest : public levelobjecttest::LevelObjectScene {
protected:
    // Plain pointers into the scene, which do not keep the objects alive; they must not be used
    // once the tree has been destroyed.
    struct Tree {
        ChristmasTree* tree = nullptr;
        PhysicsPart* trunk = nullptr;
        PhysicsPart* crown = nullptr;
        std::vector<Equipment*> ornaments;
    };
    Tree MakeTree() {
        Tree t;
        // Stays in force until MakeTree returns, so the part lists, the ornaments and the break
        // speed are all set while the lifecycle is still held back.
        engine::LifecycleSuspension building;
        GameObject* root = Make("Tree");
        GameObject* trunk = Make("Trunk", {0.f, 1.f, 0.f}, &root->GetTransform());
        trunk->AddComponent<engine::BoxCollider>()->SetSize({0.4f, 2.f, 0.4f});
        t.trunk = trunk->AddComponent<PhysicsPart>();
        GameObject* crown = Make("Crown", {0.f, 3.f, 0.f}, &root->GetTransform());
        auto* crownCollider = crown->AddComponent<engine::SphereCollider>();
        crownCollider->SetRadius(1.f);
        crownCollider->SetIsTrigger(true);
        t.crown = crown->AddComponent<PhysicsPart>();
        for (float x : {-0.6f, 0.6f}) {
            GameObject* ornament = Make("Ornament", {x, 3.f, 0.f}, &root->GetTransform());
            auto* body = ornament->AddComponent<engine::Rigidbody>();
            // Forces do not move a kinematic body, so the ornaments hang in place until the tree
            // breaks.
            body->SetIsKinematic(true);
            ornament->AddComponent<engine::SphereCollider>()->SetRadius(0.1f);
            t.ornaments.push_back(ornament->AddComponent<Equipment>());
        }
        t.tree = root->AddComponent<ChristmasTree>();
        t.tree->collisionParts = {t.trunk};
        t.tree->triggerParts = {t.crown};
        for (Equipment* ornament : t.ornaments) t.tree->equipments.emplace_back(ornament);
        t.tree->minVelocityForBreak = 5.f;
        return t;
    }
};

// The two ways in treat the limit differently: a contact breaks the tree at exactly 5, while a
// trigger needs more than 5, so 5 fails and 5.01 works. A ball without flight breaks nothing, even
// at 50.
TEST_F(ChristmasTreeTest, BreaksOnAHardEnoughHitThroughEitherPartOnce) {
    enum class Through { Contact, Trigger };
    struct Case {
        const char* name;
        Through through;
        float speed;
        bool withFlight;
        bool breaks;
    } cases[] = {
        {"contact just below", Through::Contact, 4.99f, true, false},
        {"contact exactly at", Through::Contact, 5.f, true, true},
        {"trigger exactly at", Through::Trigger, 5.f, true, false},
        {"trigger above", Through::Trigger, 5.01f, true, true},
        {"contact by a ball without flight", Through::Contact, 50.f, false, false},
        {"trigger by a ball without flight", Through::Trigger, 50.f, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Tree t = MakeTree();
        TestBall ball = MakeBall({0.f, 3.f, -1.f}, true, c.withFlight);
        // The speed is set on the body as well as in the contact, because OnTriggerEnter receives
        // only the collider and no hit velocity.
        ball.body->SetVelocity({0.f, 0.f, c.speed});
        if (c.through == Through::Contact) {
            engine::Collision contact = Contact(ball.collider, t.trunk->GetGameObject().GetComponent<engine::Collider>(),
                                                {0.f, 1.f, -0.2f}, {0.f, 0.f, c.speed});
            t.trunk->OnCollisionEnter(contact);
        } else {
            t.crown->OnTriggerEnter(*ball.collider);
        }
        EXPECT_EQ(t.tree->IsBreaking(), c.breaks);
        // The ornaments must agree with the tree in both directions: all broken when it breaks,
        // none when it holds.
        for (Equipment* ornament : t.ornaments) EXPECT_EQ(ornament->WasBreak(), c.breaks);
        // Tree and ball are both removed, so the next case starts without leftovers that could
        // touch its own.
        engine::Lifecycle::DestroyImmediate(t.tree->GetGameObject());
        engine::Lifecycle::DestroyImmediate(*ball.object);
    }
}

TEST_F(ChristmasTreeTest, OrnamentsFlyOffAlongTheHitAndTheTreeNeverReactsAgain) {
    Tree t = MakeTree();
    TestBall ball = MakeBall({0.f, 3.f, -1.f});
    ball.body->SetVelocity({0.f, 0.f, 8.f});
    t.crown->OnTriggerEnter(*ball.collider);
    ASSERT_TRUE(t.tree->IsBreaking());
    // Taken before any frame runs. The ball flew along +z, so a larger z afterwards shows that the
    // ornament left in the direction of the hit.
    const glm::vec3 before = t.ornaments[0]->GetTransform().Position();
    Run(0.2f);
    EXPECT_GT(t.ornaments[0]->GetTransform().Position().z, before.z);

    int hits = 0;
    auto counting = t.trunk->OnCollision.Subscribe([&](engine::Collision&) { ++hits; });
    // Ten times the break speed, so the tree cannot be ignoring this hit for being too weak.
    engine::Collision again = Contact(ball.collider, t.trunk->GetGameObject().GetComponent<engine::Collider>(), {},
                                      {0.f, 0.f, 50.f});
    t.trunk->OnCollisionEnter(again);
    EXPECT_EQ(hits, 1);  // the part still relays; the tree does nothing more
    EXPECT_TRUE(t.tree->IsBreaking());
}

}  // namespace
