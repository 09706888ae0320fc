// One stage's physics, run twice side by side: on raw Bullet and through the engine (objects,
// components, fixed steps and contact callbacks). Each version prints its five lines; the last
// line gives the engine's time over raw Bullet's. The scene: a floor, a kinematic goal with a net
// trigger, 20 obstacles, 6 kinematic ragdolls of 11 capsule bones that fall when touched, and a
// ball kicked ten times along a Bezier path until its sphere cast meets something.
//
// Command-line options of the other benchmark programs are accepted and ignored.

#include "engine/core/Clock.h"
#include "engine/core/Component.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Ref.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/BulletPhysicsWorld.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/CharacterJoint.h"
#include "engine/physics/Collision.h"
#include "engine/physics/Physics.h"
#include "engine/physics/PhysicsMaterial.h"
#include "engine/physics/PhysicsSettings.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"

#include <btBulletDynamicsCommon.h>

#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <cmath>
#include <memory>
#include <string>
#include <vector>

namespace {

// At 0.02 s a step, a kick of 150 steps lasts 3 s, and the path takes up at most its first 60
// steps, or 1.2 s. Ten kicks make 1500 steps a run.
constexpr float kStep = 0.02f;
constexpr int kKicks = 10;
constexpr int kStepsPerKick = 150;
constexpr int kFlightSteps = 60;
constexpr float kBallRadius = 0.11f;
constexpr float kBallMass = 0.45f;
constexpr int kOpponents = 6;
constexpr int kRuns = 9;  // each version runs this many times, alternating; the median time counts

// Both versions build their figures from this table, so a change here alters the two scenes alike.
struct BoneSpec {
    const char* name;
    float radius;
    // Bullet's capsule takes the length of this part, while the engine's takes the height with
    // both caps, so each version converts it in its own way.
    float halfHeight;  // of the cylinder part
    float mass;
    glm::vec3 centre;  // relative to the pelvis
    int parent;        // index of the bone it hangs from, -1 for the pelvis
};

// Entry 0 must stay the pelvis: the joint loops start at 1 and use each parent as an index into
// this array. The lowest point is the shins' at -0.72 - 0.18 - 0.06 = -0.96, so with the pelvis at
// height 1.0 a standing figure clears the floor by 0.04.
const std::array<BoneSpec, 11> kBones{{
    {"pelvis", 0.12f, 0.10f, 10.f, {0.f, 0.f, 0.f}, -1},
    {"spine", 0.12f, 0.12f, 8.f, {0.f, 0.30f, 0.f}, 0},
    {"head", 0.11f, 0.05f, 4.f, {0.f, 0.62f, 0.f}, 1},
    {"upperArmL", 0.05f, 0.12f, 2.f, {-0.28f, 0.42f, 0.f}, 1},
    {"upperArmR", 0.05f, 0.12f, 2.f, {0.28f, 0.42f, 0.f}, 1},
    {"lowerArmL", 0.045f, 0.12f, 1.5f, {-0.28f, 0.12f, 0.f}, 3},
    {"lowerArmR", 0.045f, 0.12f, 1.5f, {0.28f, 0.12f, 0.f}, 4},
    {"thighL", 0.07f, 0.18f, 5.f, {-0.10f, -0.30f, 0.f}, 0},
    {"thighR", 0.07f, 0.18f, 5.f, {0.10f, -0.30f, 0.f}, 0},
    {"shinL", 0.06f, 0.18f, 4.f, {-0.10f, -0.72f, 0.f}, 7},
    {"shinR", 0.06f, 0.18f, 4.f, {0.10f, -0.72f, 0.f}, 8},
}};

// Both spans are in radians, as Bullet takes them; the engine version converts them to degrees.
constexpr float kSwingSpan = 0.7f;
constexpr float kTwistSpan = 0.4f;

// The figures stand in a row across the pitch, 2 apart, from x = -5 to x = 5.
glm::vec3 Pelvis(int opponent) { return {-5.f + 2.f * opponent, 1.0f, 30.f}; }
// Four rows of five, filled row by row: i = 7 is column 2 of row 1, so it stands at x = 0, z = 14.
glm::vec3 Obstacle(int i) { return {-6.f + (i % 5) * 3.f, 1.f, 8.f + (i / 5) * 6.f}; }

// All kicks share both ends and differ in the middle control point, whose x runs from -8 for kick
// 0 to 8 for kick 9. The curve swings out half that far, so kick 0 reaches x = -4 at t = 0.5.
// Along z it moves evenly, z = 40t, which is about 0.67 per flight step. The start height equals
// the ball's radius, so the ball begins resting on the floor.
glm::vec3 Bezier(int kick, float t) {
    const float c = -8.f + 16.f * kick / 9.f;
    const glm::vec3 p0(0.f, 0.11f, 0.f), p1(c, 0.11f, 20.f), p2(0.f, 1.2f, 40.f);
    const float u = 1.f - t;
    return u * u * p0 + 2.f * u * t * p1 + t * t * p2;
}

struct Result {
    int steps = 0;
    double meanMicroseconds = 0.0;
    int netEnters = 0;
    int opponentsDown = 0;
    // Sum of the final x, y and z of the ball and of every bone of the fallen figures, so a
    // difference in motion between the versions shows up as a different number.
    double checksum = 0.0;
};

void Print(const char* version, const Result& r) {
    fmt::print("== {}\n", version);
    fmt::print("steps: {}\n", r.steps);
    fmt::print("mean_us_per_step: {:.2f}\n", r.meanMicroseconds);
    fmt::print("net_enters: {}\n", r.netEnters);
    fmt::print("opponents_down: {}\n", r.opponentsDown);
    fmt::print("checksum: {:.2f}\n", r.checksum);
}

using Clock = std::chrono::steady_clock;

// ---------------------------------------------------------------- raw Bullet

btVector3 Bt(const glm::vec3& v) { return btVector3(v.x, v.y, v.z); }

// The frame of every joint: its twist (x) axis along world y.
btMatrix3x3 JointBasis() { return btMatrix3x3(0, 1, 0, 1, 0, 0, 0, 0, -1); }

// Owns the whole Bullet scene. The world keeps only plain pointers to shapes, bodies and joints,
// so the vectors at the end of the class must hold them for as long as the world uses them.
class RawScene {
public:
    RawScene() : dispatcher_(&config_), world_(&dispatcher_, &broadphase_, &solver_, &config_) {
        world_.setGravity(btVector3(0, -9.81f, 0));
        // Bullet's boxes take half extents, so this floor is 20 by 1 by 60 with its top at y = 0.
        floor_ = AddStatic(std::make_unique<btBoxShape>(btVector3(10, 0.5f, 30)), {0, -0.5f, 25});
        for (int i = 0; i < 20; ++i) AddStatic(std::make_unique<btBoxShape>(btVector3(0.5f, 1, 0.5f)), Obstacle(i));

        // A compound shape does not own its children, which is why the post and bar go into
        // shapes_ as well. One post shape serves both sides.
        auto goalShape = std::make_unique<btCompoundShape>();
        auto post = std::make_unique<btBoxShape>(btVector3(0.06f, 1.2f, 0.06f));
        auto bar = std::make_unique<btBoxShape>(btVector3(3.66f, 0.06f, 0.06f));
        goalShape->addChildShape(btTransform(btQuaternion::getIdentity(), btVector3(-3.6f, 1.2f, 0)), post.get());
        goalShape->addChildShape(btTransform(btQuaternion::getIdentity(), btVector3(3.6f, 1.2f, 0)), post.get());
        goalShape->addChildShape(btTransform(btQuaternion::getIdentity(), btVector3(0, 2.4f, 0)), bar.get());
        btRigidBody* goal = AddBody(goalShape.get(), 0.f, {0, 0, 40});
        MakeKinematic(*goal);
        shapes_.push_back(std::move(goalShape));
        shapes_.push_back(std::move(post));
        shapes_.push_back(std::move(bar));
        auto netShape = std::make_unique<btBoxShape>(btVector3(3.5f, 1.15f, 0.8f));
        net_ = AddBody(netShape.get(), 0.f, {0, 1.15f, 40.9f});
        MakeKinematic(*net_);
        // With this flag the net still yields contact points, which Run reads to detect the ball,
        // but pushes nothing away.
        net_->setCollisionFlags(net_->getCollisionFlags() | btCollisionObject::CF_NO_CONTACT_RESPONSE);
        shapes_.push_back(std::move(netShape));

        for (int j = 0; j < kOpponents; ++j) {
            auto& bones = opponents_[j];
            for (size_t b = 0; b < kBones.size(); ++b) {
                const BoneSpec& spec = kBones[b];
                auto shape = std::make_unique<btCapsuleShape>(spec.radius, 2.f * spec.halfHeight);
                btRigidBody* bone = AddBody(shape.get(), 0.f, Pelvis(j) + spec.centre);
                MakeKinematic(*bone);
                // The figure's number on each of its bones lets Run tell from a contact which
                // figure was touched, and whether both bodies belong to the same one.
                bone->setUserIndex(j);
                btVector3 inertia;
                // The body is created with mass 0, so its real mass and inertia are worked out
                // here and stored for KnockDown.
                shape->calculateLocalInertia(spec.mass, inertia);
                bones.push_back({bone, spec.mass, inertia});
                shapes_.push_back(std::move(shape));
            }
        }

        auto ballShape = std::make_unique<btSphereShape>(kBallRadius);
        ballShape->calculateLocalInertia(kBallMass, ballInertia_);
        ball_ = AddBody(ballShape.get(), 0.f, Bezier(0, 0.f));
        MakeKinematic(*ball_);
        ballShape_ = ballShape.get();
        shapes_.push_back(std::move(ballShape));

        // Joints come after all bones are placed, because each joint frame is computed from the
        // world transforms of both bodies.
        for (int j = 0; j < kOpponents; ++j) {
            auto& bones = opponents_[j];
            for (size_t b = 1; b < kBones.size(); ++b) {
                const BoneSpec& spec = kBones[b];
                const BoneSpec& parent = kBones[spec.parent];
                // The joint sits halfway between the two bone centres. For the head that is (0.62
                // + 0.30) / 2 = 0.46 above the pelvis, or 1.46 in the world.
                const glm::vec3 anchor = Pelvis(j) + (spec.centre + parent.centre) * 0.5f;
                const btTransform frame(JointBasis(), Bt(anchor));
                btRigidBody& child = *bones[b].body;
                btRigidBody& up = *bones[spec.parent].body;
                // Multiplying by a body's inverse transform turns the shared world frame into that
                // body's own, so both sides of the joint coincide at the start and it has no error
                // to correct.
                auto joint = std::make_unique<btConeTwistConstraint>(child, up, child.getWorldTransform().inverse() * frame,
                                                                     up.getWorldTransform().inverse() * frame);
                joint->setLimit(kSwingSpan, kSwingSpan, kTwistSpan);
                // Passing true turns off collision between the two linked bones. Neighbours
                // overlap by design: the pelvis reaches up to 0.22 and the spine down to 0.06, so
                // contacts would push them apart against the joint.
                world_.addConstraint(joint.get(), true);
                joints_.push_back(std::move(joint));
            }
        }
    }

    // Joints go first, since removing one also unregisters it from its two bodies, which must
    // still exist. Everything has to leave the world before the member vectors free it, as the
    // world is destroyed after them.
    ~RawScene() {
        for (auto& joint : joints_) world_.removeConstraint(joint.get());
        for (auto& body : bodies_) world_.removeRigidBody(body.get());
    }

    // Plays all kicks and measures only the kick loop, contact handling included. Figures that
    // fall stay down for the following kicks, so a scene is meant for one run.
    Result Run() {
        Result result;
        std::array<bool, kOpponents> down{};
        // Figures touched in one step fall at the start of the next. Switching a body removes it
        // from the world and discards its contact manifolds, which must not happen while the loop
        // below is walking over them.
        std::vector<int> toKnockDown;
        bool inNet = false;
        const auto start = Clock::now();
        for (int kick = 0; kick < kKicks; ++kick) {
            // Placed at the start of the path, kinematic, at rest.
            if (!ball_->isKinematicObject()) SetKinematic(*ball_, true, 0.f, btVector3(0, 0, 0));
            const btTransform startPose(btQuaternion::getIdentity(), Bt(Bezier(kick, 0.f)));
            ball_->setWorldTransform(startPose);
            // Bullet derives a kinematic body's velocity from the distance between its
            // interpolation transform and its world transform. Setting both keeps the jump back to
            // the start from counting as a very fast move.
            ball_->setInterpolationWorldTransform(startPose);
            bool flying = true;
            bool release = false;
            glm::vec3 releaseVelocity(0.f);
            for (int s = 1; s <= kStepsPerKick; ++s) {
                for (int j : toKnockDown) KnockDown(j);
                toKnockDown.clear();
                // The ball was moved to its last path point during the previous step; it becomes
                // dynamic only now and continues with the speed it had there.
                if (release) {
                    SetKinematic(*ball_, false, kBallMass, ballInertia_);
                    ball_->setLinearVelocity(Bt(releaseVelocity));
                    release = false;
                }
                if (flying && s <= kFlightSteps) {
                    // Step s covers the path from (s - 1) / 60 to s / 60, so step 1 starts at t =
                    // 0 and step 60 ends at t = 1.
                    const glm::vec3 from = Bezier(kick, (s - 1) / float(kFlightSteps));
                    const glm::vec3 to = Bezier(kick, s / float(kFlightSteps));
                    const bool hit = CastHits(from, to);
                    // The ball takes the full move even when the cast hit something; the hit only
                    // ends the flight.
                    ball_->setWorldTransform(btTransform(btQuaternion::getIdentity(), Bt(to)));
                    if (hit || s == kFlightSteps) {
                        flying = false;
                        release = true;
                        // Distance over time: 0.67 along z in 0.02 s gives about 33 units per
                        // second towards the goal.
                        releaseVelocity = (to - from) / kStep;
                    }
                }
                // With zero substeps allowed, Bullet advances exactly once by the given time, with
                // no accumulator or interpolation between steps.
                world_.stepSimulation(kStep, 0, kStep);
                ++result.steps;

                bool overlapsNet = false;
                const int manifolds = dispatcher_.getNumManifolds();
                for (int m = 0; m < manifolds; ++m) {
                    btPersistentManifold* manifold = dispatcher_.getManifoldByIndexInternal(m);
                    const btCollisionObject* a = manifold->getBody0();
                    const btCollisionObject* b = manifold->getBody1();
                    // A manifold may hold points whose surfaces are merely close, with a positive
                    // distance. Only a distance of zero or less counts as a touch.
                    bool touching = false;
                    for (int p = 0; p < manifold->getNumContacts() && !touching; ++p)
                        touching = manifold->getContactPoint(p).getDistance() <= 0.f;
                    if (!touching) continue;
                    // This test must precede the next line, which skips every contact with the
                    // net.
                    if ((a == ball_ && b == net_) || (a == net_ && b == ball_)) overlapsNet = true;
                    if (a == floor_ || b == floor_ || a == net_ || b == net_) continue;
                    // Either body may be the bone, so both sides are tried. For the ball against
                    // figure 2, the ball's index -1 is skipped and the bone's 2 is taken. When two
                    // figures touch each other, both fall.
                    for (const btCollisionObject* bone : {a, b}) {
                        const btCollisionObject* other = bone == a ? b : a;
                        const int j = bone->getUserIndex();
                        if (j < 0 || down[j]) continue;
                        if (other->getUserIndex() == j) continue;  // the same figure
                        // Marked at once, so further contacts in this step or later ones cannot
                        // queue the same figure again.
                        down[j] = true;
                        toKnockDown.push_back(j);
                    }
                }
                // Counts entries, not steps spent inside: overlap of no, yes, yes, no, yes gives
                // 2.
                if (overlapsNet && !inNet) ++result.netEnters;
                inNet = overlapsNet;
            }
        }
        const auto elapsed = std::chrono::duration<double, std::micro>(Clock::now() - start).count();
        result.meanMicroseconds = elapsed / result.steps;
        for (int j : toKnockDown) KnockDown(j);  // touched in the very last step
        double sum = 0.0;
        const btVector3 ball = ball_->getWorldTransform().getOrigin();
        sum += ball.x() + ball.y() + ball.z();
        for (int j = 0; j < kOpponents; ++j) {
            if (!down[j]) continue;
            ++result.opponentsDown;
            for (auto& bone : opponents_[j]) {
                const btVector3 o = bone.body->getWorldTransform().getOrigin();
                sum += o.x() + o.y() + o.z();
            }
        }
        result.checksum = std::round(sum * 100.0) / 100.0;
        return result;
    }

private:
    // Remembers the mass and inertia a bone gets when it falls, because its body holds zero mass
    // while kinematic.
    struct Bone {
        btRigidBody* body;
        float mass;
        btVector3 inertia;
    };

    btRigidBody* AddStatic(std::unique_ptr<btCollisionShape> shape, const glm::vec3& at) {
        btRigidBody* body = AddBody(shape.get(), 0.f, at);
        shapes_.push_back(std::move(shape));
        return body;
    }

    // Does not take over the shape: the caller must store it in shapes_. The returned pointer
    // stays valid as bodies_ grows, since the vector moves its unique_ptrs and not the bodies.
    btRigidBody* AddBody(btCollisionShape* shape, float mass, const glm::vec3& at) {
        btRigidBody::btRigidBodyConstructionInfo info(mass, nullptr, shape);
        auto body = std::make_unique<btRigidBody>(info);
        body->setWorldTransform(btTransform(btQuaternion::getIdentity(), Bt(at)));
        body->setInterpolationWorldTransform(body->getWorldTransform());
        // Marks a body as part of no figure; bones get their number afterwards.
        body->setUserIndex(-1);
        // Group 1 with a full mask lets kinematic bodies collide with each other. Bullet's
        // overload without these arguments filters such pairs out, and the kinematic ball would
        // then yield no contact with a standing figure or the net.
        world_.addRigidBody(body.get(), 1, -1);
        bodies_.push_back(std::move(body));
        return bodies_.back().get();
    }

    void MakeKinematic(btRigidBody& body) { SetKinematic(body, true, 0.f, btVector3(0, 0, 0)); }

    // Taking the body out and adding it again makes the world set it up for its new state. Gravity
    // in particular is applied to a body on adding, and only to a dynamic one. Joints stay
    // attached throughout.
    void SetKinematic(btRigidBody& body, bool kinematic, float mass, const btVector3& inertia) {
        world_.removeRigidBody(&body);
        if (kinematic) {
            body.setMassProps(0.f, btVector3(0, 0, 0));
            // Zero mass makes setMassProps raise the static flag, so the flag has to be cleared
            // after that call.
            body.setCollisionFlags((body.getCollisionFlags() & ~btCollisionObject::CF_STATIC_OBJECT) |
                                   btCollisionObject::CF_KINEMATIC_OBJECT);
            body.setLinearVelocity(btVector3(0, 0, 0));
            body.setAngularVelocity(btVector3(0, 0, 0));
            // A sleeping kinematic body would not have its motion followed by the world, so it is
            // kept awake.
            body.forceActivationState(DISABLE_DEACTIVATION);
        } else {
            body.setMassProps(mass, inertia);
            body.setCollisionFlags(body.getCollisionFlags() &
                                   ~(btCollisionObject::CF_STATIC_OBJECT | btCollisionObject::CF_KINEMATIC_OBJECT));
            // setMassProps stores the inertia in the body's own axes; this brings the world-space
            // tensor up to date with the current rotation.
            body.updateInertiaTensor();
            // The plain setter leaves a body in DISABLE_DEACTIVATION, so the state must be forced
            // for the body to be able to sleep again.
            body.forceActivationState(ACTIVE_TAG);
            body.setDeactivationTime(0.f);
        }
        world_.addRigidBody(&body, 1, -1);
    }

    void KnockDown(int j) {
        for (auto& bone : opponents_[j]) SetKinematic(*bone.body, false, bone.mass, bone.inertia);
    }

    // Its filter replaces Bullet's group and mask test: the sweep skips the ball itself, which
    // sits at the starting point, and bodies without contact response, here the net.
    struct CastCallback : btCollisionWorld::ConvexResultCallback {
        const btCollisionObject* ignore = nullptr;
        bool hit = false;
        bool needsCollision(btBroadphaseProxy* proxy) const override {
            auto* object = static_cast<const btCollisionObject*>(proxy->m_clientObject);
            return object != ignore && !(object->getCollisionFlags() & btCollisionObject::CF_NO_CONTACT_RESPONSE);
        }
        btScalar addSingleResult(btCollisionWorld::LocalConvexResult&, bool) override {
            hit = true;
            // Only whether anything was hit matters, so the fraction is handed back unchanged and
            // the sweep is not shortened.
            return m_closestHitFraction;
        }
    };

    bool CastHits(const glm::vec3& from, const glm::vec3& to) {
        CastCallback cast;
        cast.ignore = ball_;
        world_.convexSweepTest(ballShape_, btTransform(btQuaternion::getIdentity(), Bt(from)),
                               btTransform(btQuaternion::getIdentity(), Bt(to)), cast);
        return cast.hit;
    }

    // Declaration order matters: the world is built from the four members above it and destroyed
    // before them, while the shapes, bodies and joints below go before the world.
    btDefaultCollisionConfiguration config_;
    btCollisionDispatcher dispatcher_;
    btDbvtBroadphase broadphase_;
    btSequentialImpulseConstraintSolver solver_;
    btDiscreteDynamicsWorld world_;
    std::vector<std::unique_ptr<btCollisionShape>> shapes_;
    std::vector<std::unique_ptr<btRigidBody>> bodies_;
    std::vector<std::unique_ptr<btTypedConstraint>> joints_;
    std::array<std::vector<Bone>, kOpponents> opponents_;
    btRigidBody* floor_ = nullptr;
    btRigidBody* net_ = nullptr;
    btRigidBody* ball_ = nullptr;
    // A plain pointer to the shape owned by shapes_, kept with its exact type because the sweep
    // needs a convex shape.
    btSphereShape* ballShape_ = nullptr;
    btVector3 ballInertia_{0, 0, 0};
};

// ---------------------------------------------------------------- through the engine

// An opponent: knocked down by the first touch of any of its bones by anything but the floor and
// the net; then every bone becomes dynamic and stays so.
class BenchOpponent : public engine::Component {
public:
    void KnockDown() {
        if (down) return;
        down = true;
        for (auto* body : GetGameObject().GetComponentsInChildren<engine::Rigidbody>()) body->SetIsKinematic(false);
    }
    bool down = false;
};

// Sits on every bone and passes a touch on to the figure's BenchOpponent. The names compared here
// must match those EngineScene gives its floor and net.
class BenchBone : public engine::Component {
public:
    void OnCollisionEnter(engine::Collision& collision) override {
        const std::string& other = collision.collider->GetGameObject().Name();
        if (other == "Floor" || other == "Net") return;
        if (auto* owner = opponent.Get(); owner && !owner->down) owner->KnockDown();
    }
    engine::Ref<BenchOpponent> opponent;
};

// Counts over the scene's whole life; EngineScene reads the total after the last kick.
class BenchNet : public engine::Component {
public:
    void OnTriggerEnter(engine::Collider& other) override {
        if (other.GetGameObject().Name() == "Ball") ++enters;
    }
    int enters = 0;
};

// The ball's kicks: flies the path kinematically, casting ahead each step, and turns dynamic the
// step after its cast meets something or the path ends.
class BenchBall : public engine::Component {
public:
    // StartKick and FixedUpdate rely on these pointers, so Awake has to run before the first kick,
    // and the rigidbody and collider must already be on the object.
    void Awake() override {
        body = GetGameObject().GetComponent<engine::Rigidbody>();
        collider = GetGameObject().GetComponent<engine::SphereCollider>();
    }
    // Call before the first step of a kick: it sets the counter to 0, and the first FixedUpdate
    // raises it to 1, matching s in the raw version.
    void StartKick(int k) {
        kick = k;
        step = 0;
        flying = true;
        release = false;
        body->SetIsKinematic(true);
        body->SetPosition(Bezier(kick, 0.f));
        body->SetRotation(glm::quat(1.f, 0.f, 0.f, 0.f));
    }
    // Follows the raw loop's order: release a ball whose flight ended in the previous step, then
    // cast, move and decide whether this step ends the flight.
    void FixedUpdate() override {
        ++step;
        if (release) {
            body->SetIsKinematic(false);
            body->SetVelocity(releaseVelocity);
            release = false;
        }
        if (!flying || step > kFlightSteps) return;
        const glm::vec3 from = Bezier(kick, (step - 1) / float(kFlightSteps));
        const glm::vec3 to = Bezier(kick, step / float(kFlightSteps));
        const glm::vec3 motion = to - from;
        bool hit = false;
        // The results can include the ball's own collider, so that is skipped below. Ignoring
        // triggers leaves out the net, as the raw cast's filter does.
        for (const auto& h : engine::Physics::SphereCastAll(from, kBallRadius, motion, glm::length(motion),
                                                            engine::Physics::kAllLayers,
                                                            engine::QueryTriggerInteraction::Ignore)) {
            if (h.collider == collider) continue;
            hit = true;
            break;
        }
        body->MovePosition(to);
        if (hit || step == kFlightSteps) {
            flying = false;
            release = true;
            releaseVelocity = motion / kStep;
        }
    }

    engine::Rigidbody* body = nullptr;
    engine::SphereCollider* collider = nullptr;
    int kick = 0;
    int step = 0;
    bool flying = false;
    bool release = false;
    glm::vec3 releaseVelocity{0.f};
};

// Builds the same scene as RawScene out of game objects. Contacts are handled by the components
// above during the step, so Run only starts kicks and steps the engine.
class EngineScene {
public:
    EngineScene() : engine_(clock_, Options()), scene_(engine_.CreateScene("stage")) {
        auto* floor = scene_.CreateGameObject("Floor");
        floor->GetTransform().SetPosition({0.f, -0.5f, 25.f});
        // The engine's boxes take full sizes, so these are twice the half extents of the raw
        // version.
        floor->AddComponent<engine::BoxCollider>()->SetSize({20.f, 1.f, 60.f});
        for (int i = 0; i < 20; ++i) {
            auto* obstacle = scene_.CreateGameObject("Obstacle");
            obstacle->GetTransform().SetPosition(Obstacle(i));
            obstacle->AddComponent<engine::BoxCollider>()->SetSize({1.f, 2.f, 1.f});
        }

        auto* goal = scene_.CreateGameObject("Goal");
        goal->GetTransform().SetPosition({0.f, 0.f, 40.f});
        goal->AddComponent<engine::Rigidbody>()->SetIsKinematic(true);
        // Takes half extents as in the raw version and doubles them. Positions are relative to the
        // goal at z = 40, so the net at 0.9 stands at 40.9.
        auto part = [&](const char* name, const glm::vec3& at, const glm::vec3& half) {
            auto* object = scene_.CreateGameObject(name, &goal->GetTransform());
            object->GetTransform().SetLocalPosition(at);
            auto* box = object->AddComponent<engine::BoxCollider>();
            box->SetSize(half * 2.f);
            return box;
        };
        part("PostL", {-3.6f, 1.2f, 0.f}, {0.06f, 1.2f, 0.06f});
        part("PostR", {3.6f, 1.2f, 0.f}, {0.06f, 1.2f, 0.06f});
        part("Bar", {0.f, 2.4f, 0.f}, {3.66f, 0.06f, 0.06f});
        auto* netBox = part("Net", {0.f, 1.15f, 0.9f}, {3.5f, 1.15f, 0.8f});
        netBox->SetIsTrigger(true);
        net_ = netBox->GetGameObject().AddComponent<BenchNet>();

        for (int j = 0; j < kOpponents; ++j) {
            // The root has no body of its own. The bones are all its direct children, not nested
            // in one another, so only the joints link them, and KnockDown finds their bodies
            // through the root.
            auto* root = scene_.CreateGameObject("Opponent");
            root->GetTransform().SetPosition(Pelvis(j));
            auto* opponent = root->AddComponent<BenchOpponent>();
            opponents_.push_back(opponent);
            std::vector<engine::GameObject*> bones;
            for (const BoneSpec& spec : kBones) {
                auto* bone = scene_.CreateGameObject(spec.name, &root->GetTransform());
                bone->GetTransform().SetLocalPosition(spec.centre);
                auto* capsule = bone->AddComponent<engine::CapsuleCollider>();
                capsule->SetRadius(spec.radius);
                // Full height including the caps: the pelvis gets 2 * (0.10 + 0.12) = 0.44, where
                // the raw capsule is given 0.20 for the same shape.
                capsule->SetHeight(2.f * (spec.halfHeight + spec.radius));
                auto* body = bone->AddComponent<engine::Rigidbody>();
                body->SetMass(spec.mass);
                body->SetIsKinematic(true);
                // Raw Bullet bodies have no angular damping by default, so it is set to zero here
                // to match.
                body->SetAngularDrag(0.f);
                bone->AddComponent<BenchBone>()->opponent = engine::Ref<BenchOpponent>(opponent);
                bones.push_back(bone);
            }
            for (size_t b = 1; b < kBones.size(); ++b) {
                const BoneSpec& spec = kBones[b];
                auto* joint = bones[b]->AddComponent<engine::CharacterJoint>();
                joint->SetConnectedBody(bones[spec.parent]->GetComponent<engine::Rigidbody>());
                // Relative to the child bone: for the head (0.30 - 0.62) / 2 = -0.16, which is the
                // same point, 0.46 above the pelvis, as in the raw version.
                joint->SetAnchor((kBones[spec.parent].centre - spec.centre) * 0.5f);
                // Bones start unrotated, so the local y axis is also world y, the twist axis of
                // the raw joints.
                joint->SetAxis({0.f, 1.f, 0.f});
                constexpr float kDegrees = 180.f / 3.14159265358979f;
                // 0.7 radians is about 40.1 degrees and 0.4 about 22.9.
                joint->SetLimits(kSwingSpan * kDegrees, kSwingSpan * kDegrees, kTwistSpan * kDegrees);
            }
        }

        auto* ball = scene_.CreateGameObject("Ball");
        ball->GetTransform().SetPosition(Bezier(0, 0.f));
        ball->AddComponent<engine::SphereCollider>()->SetRadius(kBallRadius);
        auto* body = ball->AddComponent<engine::Rigidbody>();
        body->SetMass(kBallMass);
        body->SetIsKinematic(true);
        body->SetAngularDrag(0.f);
        ball_ = ball->AddComponent<BenchBall>();
        engine_.Step(0.f);  // Awake and Start run; no fixed step yet
    }

    Result Run() {
        Result result;
        const auto start = Clock::now();
        for (int kick = 0; kick < kKicks; ++kick) {
            ball_->StartKick(kick);
            for (int s = 1; s <= kStepsPerKick; ++s) {
                engine_.Step(kStep);
                ++result.steps;
            }
        }
        const auto elapsed = std::chrono::duration<double, std::micro>(Clock::now() - start).count();
        result.meanMicroseconds = elapsed / result.steps;
        // Read after the clock has stopped, like the checksum, so gathering results adds nothing
        // to the time.
        result.netEnters = net_->enters;
        double sum = 0.0;
        const glm::vec3 ball = ball_->body->Position();
        sum += ball.x + ball.y + ball.z;
        for (auto* opponent : opponents_) {
            if (!opponent->down) continue;
            ++result.opponentsDown;
            for (auto* bone : opponent->GetGameObject().GetComponentsInChildren<engine::Rigidbody>()) {
                const glm::vec3 p = bone->Position();
                sum += p.x + p.y + p.z;
            }
        }
        result.checksum = std::round(sum * 100.0) / 100.0;
        return result;
    }

private:
    // The scene names no materials and asks for no continuous bodies, so every collider has the
    // default material (average combine) and every body discrete detection. That default is set
    // to what raw Bullet's contacts get from its own defaults (friction 0.5 times 0.5, no bounce),
    // so that both versions run the same motion.
    static engine::Engine::Options Options() {
        engine::physics::PhysicsSettings settings;
        auto material = std::make_shared<engine::PhysicsMaterial>();
        material->SetDynamicFriction(0.25f);
        material->SetStaticFriction(0.25f);
        material->SetBounciness(0.f);
        settings.defaultMaterial = material;
        engine::Engine::Options options;
        options.physics = std::make_shared<engine::physics::BulletPhysicsWorld>(settings);
        return options;
    }

    // The engine is constructed with this clock and the scene comes from the engine, so the three
    // must stay in this order.
    engine::ManualClock clock_;
    engine::Engine engine_;
    engine::Scene& scene_;
    BenchNet* net_ = nullptr;
    BenchBall* ball_ = nullptr;
    std::vector<BenchOpponent*> opponents_;
};

// Needs at least one value. It sorts its own copy and takes the middle: of 9 times, the fifth
// smallest. An even count would give the upper of the two middle values.
double Median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

}  // namespace

int main(int argc, char** argv) {
    engine::Log::SetConsoleEnabled(false);
    // "--only=raw" or "--only=engine" runs one version (for profiling); other options are ignored.
    std::string only;
    // The last matching option wins. A value that is neither name, such as "--only=both", leaves
    // both versions running.
    for (int i = 1; i < argc; ++i)
        if (std::string(argv[i]).rfind("--only=", 0) == 0) only = std::string(argv[i]).substr(7);
    Result raw, ours;
    std::vector<double> rawTimes, ourTimes;
    // Every run gets a fresh scene, built and destroyed outside the measured time. The result
    // variables are overwritten, so apart from the time the printed figures are those of the last
    // run.
    for (int run = 0; run < kRuns; ++run) {
        if (only != "engine") {
            RawScene scene;
            raw = scene.Run();
            rawTimes.push_back(raw.meanMicroseconds);
        }
        if (only != "raw") {
            EngineScene scene;
            ours = scene.Run();
            ourTimes.push_back(ours.meanMicroseconds);
        }
    }
    // With only one version run there is nothing to compare, so the program ends without printing
    // any results.
    if (rawTimes.empty() || ourTimes.empty()) return 0;
    raw.meanMicroseconds = Median(rawTimes);
    ours.meanMicroseconds = Median(ourTimes);
    Print("raw Bullet", raw);
    Print("engine", ours);
    // Above 1 the engine is slower: 12 against 10 microseconds gives 1.200.
    fmt::print("engine_over_raw: {:.3f}\n", ours.meanMicroseconds / raw.meanMicroseconds);
    return 0;
}
