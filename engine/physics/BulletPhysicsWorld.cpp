/*
 * Runs Bullet behind the engine's physics components. Colliders, bodies and joints register here
 * and only mark the structure dirty; the next flush, made by a step, a query or an access to a
 * body, builds the Bullet objects. A step then copies transforms into Bullet, simulates once,
 * copies the results back, compares the contacts with those of the last step and sends enter and
 * exit events. Local transform values are remembered after each copy, which is how a move made by
 * hand is told from one made by the simulation.
 */
#include "engine/physics/BulletPhysicsWorld.h"

#include "engine/core/GameObject.h"
#include "engine/core/Lifecycle.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/physics/CharacterJoint.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Collision.h"
#include "engine/physics/HingeJoint.h"
#include "engine/physics/Joint.h"
#include "engine/physics/PhysicsMaterial.h"
#include "engine/physics/Rigidbody.h"

#include <btBulletDynamicsCommon.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>
#include <functional>
#include <optional>
#include <unordered_map>
#include <unordered_set>

namespace engine::physics {
namespace {

btVector3 ToBt(const glm::vec3& v) { return btVector3(v.x, v.y, v.z); }
glm::vec3 ToGlm(const btVector3& v) { return glm::vec3(v.x(), v.y(), v.z()); }
// The two quaternion types order their parts differently: btQuaternion takes x, y, z, w, while
// glm::quat's constructor takes w first. Identity is (0, 0, 0, 1) on one side and (1, 0, 0, 0) on
// the other.
btQuaternion ToBt(const glm::quat& q) { return btQuaternion(q.x, q.y, q.z, q.w); }
glm::quat ToGlm(const btQuaternion& q) { return glm::quat(q.w(), q.x(), q.y(), q.z()); }
btTransform ToBt(const glm::vec3& p, const glm::quat& q) { return btTransform(ToBt(q), ToBt(p)); }

bool Finite(const glm::vec3& v) { return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z); }
bool Finite(const glm::quat& q) {
    return std::isfinite(q.x) && std::isfinite(q.y) && std::isfinite(q.z) && std::isfinite(q.w);
}

// The pose last written or read is kept exactly, so any difference means someone moved it.
bool SamePose(const glm::vec3& p1, const glm::quat& q1, const glm::vec3& p2, const glm::quat& q2) {
    // Exact, with no tolerance. A NaN compares unequal to everything, itself included, so a pose
    // that holds one never counts as unchanged and goes on to the finite test in SyncStatic.
    return p1 == p2 && q1 == q2;
}

// A rotation whose x axis is `primary` and whose y axis is `secondary` made square to it.
btMatrix3x3 BasisFromAxes(glm::vec3 primary, glm::vec3 secondary) {
    primary = glm::length(primary) > 1e-6f ? glm::normalize(primary) : glm::vec3(1, 0, 0);
    secondary = secondary - primary * glm::dot(primary, secondary);
    // Parallel axes leave nothing after the projection, so a substitute is made from x, or from y
    // when `primary` is itself close to x. With both inputs (0, 1, 0) the remainder is zero, x is
    // taken, and the third axis becomes (0, 0, -1).
    if (glm::length(secondary) < 1e-6f) {
        secondary = std::abs(primary.x) < 0.9f ? glm::vec3(1, 0, 0) : glm::vec3(0, 1, 0);
        secondary = secondary - primary * glm::dot(primary, secondary);
    }
    secondary = glm::normalize(secondary);
    const glm::vec3 third = glm::cross(primary, secondary);
    // btMatrix3x3 takes its numbers row by row, so the three axes end up as the columns, which is
    // what maps the frame's x, y and z onto them.
    return btMatrix3x3(primary.x, secondary.x, third.x, primary.y, secondary.y, third.y, primary.z, secondary.z,
                       third.z);
}

// The world position and rotation of a transform, composed up its parents in one walk (cheaper
// than the transform's matrices, which each query rebuilds for every parent).
struct Pose {
    glm::vec3 position{0.f};
    glm::quat rotation{1.f, 0.f, 0.f, 0.f};
};
Pose WorldPose(const Transform& t) {
    // Starts with the local values and applies each parent in turn: scale, rotate, then shift. A
    // child at local (1, 0, 0) under an unrotated parent at (10, 0, 0) with scale 2 comes out at
    // (12, 0, 0). Scale affects the position only; it does not enter the rotation.
    Pose pose{t.LocalPosition(), t.LocalRotation()};
    for (const Transform* parent = t.Parent(); parent; parent = parent->Parent()) {
        const glm::quat r = parent->LocalRotation();
        pose.position = r * (parent->LocalScale() * pose.position) + parent->LocalPosition();
        pose.rotation = r * pose.rotation;
    }
    return pose;
}

// Remembers the local values a world pose was composed from, so that an unmoved transform (the
// common case, every step) is seen without composing its pose again.
class PoseWatch {
public:
    // True, with the new world pose in `pose`, when the transform or one of its parents changed
    // since the last call (or on the first call).
    bool Changed(const Transform& t, Pose& pose) {
        // On false `pose` is left as the caller passed it. The new local values are remembered
        // before the caller acts on them, so for a chain that fits in the levels a change is
        // reported once; a caller that could not use the pose has to reset the watch to see it
        // again.
        if (Same(t)) return false;
        Remember(t);
        pose = WorldPose(t);
        return true;
    }

private:
    static constexpr int kDepth = 3;  // deeper objects are composed every time
    struct Level {
        const Transform* node = nullptr;
        glm::vec3 position{0.f};
        glm::quat rotation{1.f, 0.f, 0.f, 0.f};
        glm::vec3 scale{1.f};
    };
    bool Same(const Transform& t) const {
        if (depth_ < 0) return false;
        const Transform* node = &t;
        for (int i = 0; i < depth_; ++i, node = node->Parent()) {
            const Level& level = levels_[i];
            // Catches reparenting, and also a chain that became shorter: `node` is then null,
            // which differs from every remembered level, so it is not dereferenced.
            if (node != level.node) return false;
            const glm::vec3 p = node->LocalPosition();
            const glm::quat q = node->LocalRotation();
            const glm::vec3 s = node->LocalScale();
            // Bit for bit: any write that changes a value counts as a move.
            if (std::memcmp(&p, &level.position, sizeof p) != 0 || std::memcmp(&q, &level.rotation, sizeof q) != 0 ||
                std::memcmp(&s, &level.scale, sizeof s) != 0)
                return false;
        }
        // The remembered chain matched, but it must also end here. If the top object was put under
        // a new parent since, `node` is that parent and the pose has changed.
        return node == nullptr;
    }
    void Remember(const Transform& t) {
        depth_ = 0;
        for (const Transform* node = &t; node; node = node->Parent()) {
            // An object, its parent and its grandparent fill the three levels. A fourth sets the
            // depth to -1, and Same then answers false on every call, which costs time but misses
            // no move.
            if (depth_ == kDepth) {
                depth_ = -1;
                return;
            }
            levels_[depth_++] = {node, node->LocalPosition(), node->LocalRotation(), node->LocalScale()};
        }
    }
    std::array<Level, kDepth> levels_{};
    int depth_ = -1;
};

// Places a transform at a world pose through its local values.
void SetWorldPose(Transform& t, const glm::vec3& position, const glm::quat& rotation) {
    const Transform* parent = t.Parent();
    if (!parent) {
        t.SetLocalPosition(position);
        t.SetLocalRotation(rotation);
        return;
    }
    // The parent's world pose and scale, in one walk up.
    Pose parentPose{parent->LocalPosition(), parent->LocalRotation()};
    glm::vec3 scale = parent->LocalScale();
    for (const Transform* up = parent->Parent(); up; up = up->Parent()) {
        const glm::quat r = up->LocalRotation();
        parentPose.position = r * (up->LocalScale() * parentPose.position) + up->LocalPosition();
        parentPose.rotation = r * parentPose.rotation;
        scale *= up->LocalScale();
    }
    // Undoes what WorldPose does, in reverse: take off the parent's position, its rotation, then
    // its scale. World (12, 0, 0) under an unrotated parent at (10, 0, 0) with scale 2 gives 2 and
    // then local 1.
    const glm::quat inverse = glm::inverse(parentPose.rotation);
    glm::vec3 local = inverse * (position - parentPose.position);
    // A parent flattened to zero on an axis cannot be divided out there; the local value becomes 0
    // instead of an infinity or NaN.
    for (int i = 0; i < 3; ++i) local[i] = scale[i] != 0.f ? local[i] / scale[i] : 0.f;
    t.SetLocalPosition(local);
    t.SetLocalRotation(inverse * rotation);
}

float Radians(float degrees) { return degrees * float(SIMD_PI) / 180.f; }

// Below this speed of one surface over the other at a contact point, the two stick: the contact
// takes their static friction.
constexpr float kSlidingSpeed = 0.05f;

// A continuous body sweeps a sphere this much smaller than the largest sphere inside its shape,
// so that the surfaces it already rests on do not stop it.
constexpr float kSweptSphereShare = 0.9f;

// The radius of the largest sphere about the shape's origin that lies inside it (for a compound,
// the smallest of its children's, as a safe guess).
float InscribedRadius(const btCollisionShape& shape) {
    // Used to size the swept sphere of continuous bodies. A compound of a box with half extents
    // 0.5 and a sphere of radius 0.2 gives 0.2. A kind not listed gives 0, which leaves the sweep
    // switched off.
    switch (shape.getShapeType()) {
        case SPHERE_SHAPE_PROXYTYPE: return float(static_cast<const btSphereShape&>(shape).getRadius());
        case BOX_SHAPE_PROXYTYPE: {
            const btVector3 half = static_cast<const btBoxShape&>(shape).getHalfExtentsWithMargin();
            return float(std::min({half.x(), half.y(), half.z()}));
        }
        case CAPSULE_SHAPE_PROXYTYPE: return float(static_cast<const btCapsuleShape&>(shape).getRadius());
        case COMPOUND_SHAPE_PROXYTYPE: {
            const auto& compound = static_cast<const btCompoundShape&>(shape);
            float radius = 0.f;
            for (int i = 0; i < compound.getNumChildShapes(); ++i) {
                const float child = InscribedRadius(*compound.getChildShape(i));
                radius = i == 0 ? child : std::min(radius, child);
            }
            return radius;
        }
        default: return 0.f;
    }
}

// The collider's frame (its object's position and rotation, moved by its scaled centre).
btTransform ColliderWorldPose(const Collider& collider, const ColliderShape& shape) {
    // Bullet's basic shapes are centred on their own origin, so the collider's centre has to go
    // into the pose. It is scaled by the object's world scale and turned by its rotation: centre
    // (0, 1, 0) at scale 2 lands two units along the object's own y axis. The scale itself is not
    // in the result; MakeShape puts it into the shape's size.
    const Transform& t = collider.GetTransform();
    const Pose pose = WorldPose(t);
    if (shape.center == glm::vec3(0.f)) return ToBt(pose.position, pose.rotation);
    return ToBt(pose.position + pose.rotation * (shape.center * t.LossyScale()), pose.rotation);
}

}  // namespace

// Owns the Bullet world and all that is in it. Components are held by plain pointer, so they must
// unregister before they die; the destructor clears their back pointers when the world goes first.
// Entries and records are held by unique_ptr, so their addresses stay put while the vectors grow,
// and the indexes, user pointers and contact pairs can keep raw pointers to them.
class BulletPhysicsWorld::Impl {
public:
    struct Record;

    // Bullet's world with the two changes this engine makes to its step: each contact's friction
    // and bounciness come from the two colliders' materials and combine modes, and a continuous
    // body is stopped by the sweep at the first solid in its way (its motion clamped there, with
    // its velocity kept, so that the next step's contact bounces it by the materials). Bullet's
    // predictive contacts are left out: it gives them no bounciness, so a fast ball meeting a
    // wall would lose all its speed there instead of bouncing.
    class DynamicsWorld : public btDiscreteDynamicsWorld {
    public:
        DynamicsWorld(Impl& owner, btDispatcher* dispatcher, btBroadphaseInterface* broadphase,
                      btConstraintSolver* solver, btCollisionConfiguration* configuration)
            : btDiscreteDynamicsWorld(dispatcher, broadphase, solver, configuration), owner_(owner) {}

    protected:
        void createPredictiveContacts(btScalar) override { releasePredictiveContacts(); }

    public:
        void solveConstraints(btContactSolverInfo& info) override {
            // Must come between collision detection, which fills the contact points, and the
            // solver, which reads their friction and restitution.
            owner_.CombineMaterials();
            btDiscreteDynamicsWorld::solveConstraints(info);
        }

    private:
        Impl& owner_;
    };

    // The material values of a collider, as its contacts combine them.
    struct Surface {
        // Copied from the material when the collider is attached, so the contact loop need not go
        // back to the component. A material changed later takes effect once the collider is
        // detached and built again, as after ColliderChanged.
        float dynamicFriction = 0.6f;
        float staticFriction = 0.6f;
        float bounciness = 0.f;
        PhysicsMaterialCombine frictionCombine = PhysicsMaterialCombine::Average;
        PhysicsMaterialCombine bounceCombine = PhysicsMaterialCombine::Average;
    };

    // One registered collider and the Bullet shape made for it.
    struct ColliderEntry {
        Collider* collider = nullptr;
        Ref<Collider> ref;
        std::unique_ptr<btCollisionShape> shape;
        ColliderShape built;
        uint64_t serial = 0;             // registration order, for a stable order of contact sides
        bool trigger = false;
        Record* body = nullptr;          // the body it belongs to, null when static
        std::unique_ptr<Record> own;     // its own Bullet object: a static collider or a trigger
        btTransform offset = btTransform::getIdentity();  // its frame in its body's frame
        bool onBodyObject = true;        // on the body's own object (its offset moves only with the centre)
        PoseWatch watch;                 // a child's transform, whose moves change its offset
        Surface surface;
    };

    // One Bullet object: a body, a static collider or a trigger.
    struct Record {
        // A solid collider under a body gets no record of its own; it becomes a child of the
        // body's. A trigger keeps its own object even under a body, because Bullet switches
        // contact response off for a whole object, not for one child.
        enum class Kind { Body, Static, Trigger };
        Kind kind = Kind::Body;
        uint64_t serial = 0;                      // registration order: the order it joins the world
        Rigidbody* rigidbody = nullptr;           // Body only
        Ref<Rigidbody> rigidbodyRef;
        // The order equals the compound's child indexes, which Bullet reports in contacts and
        // sweeps, so a change to this list calls for a rebuild of the compound.
        std::vector<ColliderEntry*> children;     // the colliders in its shape, by child index
        std::unique_ptr<btCompoundShape> compound;
        std::unique_ptr<btCollisionShape> placeholder;  // a body with no solid collider
        std::unique_ptr<btRigidBody> object;
        bool inWorld = false;
        int layer = 0;
        bool kinematic = false;
        Record* follows = nullptr;                // a trigger on a body: the body it rides with
        // Targets set by MovePosition and MoveRotation on a kinematic body. They wait for the next
        // step, are applied by SyncBody and cleared by SyncToTransforms; either may be set without
        // the other.
        std::optional<glm::vec3> movePosition;
        std::optional<glm::quat> moveRotation;
        Transform* transform = nullptr;           // its object's (a body's, or the collider's)
        PoseWatch watch;
        glm::vec3 lastPosition{0.f};
        glm::quat lastRotation{1.f, 0.f, 0.f, 0.f};
        glm::vec3 stepVelocity{0.f};              // velocity as the step began
        bool reportedBadPose = false;

        // The collider of a child shape (Bullet's child index; -1 for a shape that is not compound).
        ColliderEntry* EntryAt(int index) const {
            // A single child is returned whatever the index, because its shape may sit directly on
            // the object, where the index does not name a compound child. With several children an
            // index such as -1 gives null.
            if (children.size() == 1) return children.front();
            if (index >= 0 && index < static_cast<int>(children.size())) return children[index];
            return nullptr;
        }
        Collider* ColliderAt(int index) const {
            ColliderEntry* entry = EntryAt(index);
            return entry ? entry->collider : nullptr;
        }
    };

    // A joint stays listed with a null `constraint` while it cannot be built, and AttachJoint is
    // tried again at the next flush. `a` and `b` tell RemoveRigidbody which joints hold on to a
    // body; `b` is null for a joint to the world.
    struct JointEntry {
        Joint* joint = nullptr;
        std::unique_ptr<btTypedConstraint> constraint;
        Record* a = nullptr;
        Record* b = nullptr;
        bool reportedMissingBody = false;
    };

    // The contact of two colliders in one step; points are kept as seen from `entryA`, the
    // earlier registered of the two.
    struct Pair {
        ColliderEntry* entryA = nullptr;
        ColliderEntry* entryB = nullptr;
        Record* recordA = nullptr;
        Record* recordB = nullptr;
        const btPersistentManifold* manifold = nullptr;
        bool swapped = false;  // entryA is the manifold's second object
        bool trigger = false;
        bool touching = false;
    };
    struct Velocities {
        glm::vec3 a{0.f}, b{0.f};
    };
    // A pair with points at the last step: in contact (present) or still approaching.
    struct Tracked {
        // These raw pointers outlive the step, which is why RemoveCollider drops an entry's pairs
        // before it frees the entry.
        ColliderEntry* entryA = nullptr;
        ColliderEntry* entryB = nullptr;
        bool trigger = false;
        bool present = false;
        Velocities approach;
    };

    enum class EventKind { TriggerEnter, TriggerExit, CollisionEnter, CollisionExit };
    struct Event {
        EventKind kind;
        Ref<Collider> a, b;
        Ref<Rigidbody> bodyA, bodyB;
        glm::vec3 velocityA{0.f}, velocityB{0.f};
        std::vector<ContactPoint> points;  // seen from a
    };

    explicit Impl(PhysicsSettings s)
        : settings(std::move(s)),
          dispatcher(&configuration),
          world(*this, &dispatcher, &broadphase, &solver, &configuration) {
        world.setGravity(ToBt(settings.gravity));
        world.setInternalTickCallback(&Impl::PreTick, this, true);
    }

    ~Impl() {
        // Constraints go first, since they refer to the bodies' Bullet objects. The objects then
        // leave the world before the members are destroyed, and the back pointers are cleared so
        // that no component is left pointing at a world that is gone.
        for (auto& joint : joints) DetachJoint(*joint);
        for (auto& entry : colliders) {
            if (entry->own) RemoveFromWorld(*entry->own);
            entry->collider->world_ = nullptr;
        }
        for (auto& body : bodies) {
            RemoveFromWorld(*body);
            body->rigidbody->world_ = nullptr;
        }
        for (auto& joint : joints) joint->joint->world_ = nullptr;
    }

    // ---- registration ----

    void AddCollider(Collider& collider) {
        // Registering only records the collider and marks the structure dirty. Flush does the
        // building, so a collider may be added before the body it belongs to, and a whole group of
        // components is built together. Adding the same collider twice does nothing.
        if (colliderIndex.count(&collider)) return;
        auto entry = std::make_unique<ColliderEntry>();
        entry->collider = &collider;
        entry->ref = Ref<Collider>(collider);
        entry->serial = ++serials;
        colliderIndex[&collider] = entry.get();
        colliders.push_back(std::move(entry));
        structureDirty = true;
    }

    void RemoveCollider(Collider& collider) {
        auto it = colliderIndex.find(&collider);
        if (it == colliderIndex.end()) return;
        ColliderEntry* entry = it->second;
        // The entry leaves Bullet and its body first, then the index and the tracked pairs, and is
        // freed last, because all of these hold its address.
        DetachCollider(*entry);
        colliderIndex.erase(it);
        ForgetPairsOf(entry);
        std::erase_if(colliders, [&](const auto& e) { return e.get() == entry; });
        structureDirty = true;
    }

    void ColliderChanged(Collider& collider) {
        // The entry stays registered and keeps its serial; only its Bullet parts are dropped, and
        // the next flush makes them from the new values. Its tracked pairs stay too, so a contact
        // that still touches at the next step is not reported as a new one.
        auto it = colliderIndex.find(&collider);
        if (it == colliderIndex.end()) return;
        DetachCollider(*it->second);
        structureDirty = true;
    }

    void AddRigidbody(Rigidbody& body) {
        if (bodyIndex.count(&body)) return;
        auto record = std::make_unique<Record>();
        record->kind = Record::Kind::Body;
        record->serial = ++serials;
        record->rigidbody = &body;
        record->rigidbodyRef = Ref<Rigidbody>(body);
        record->kinematic = body.IsKinematic();
        record->transform = &body.GetTransform();
        Pose pose;
        // The first call on a new watch always finds a change, so `pose` is sure to be filled
        // here, and later calls compare with this state.
        record->watch.Changed(*record->transform, pose);
        record->lastPosition = pose.position;
        record->lastRotation = pose.rotation;
        // A shape is needed at construction, before the body's colliders are known. The small
        // sphere also serves for as long as the body has no solid collider; AddToWorld then gives
        // it an empty group and mask, so nothing collides with it.
        record->placeholder = std::make_unique<btSphereShape>(0.05f);
        btRigidBody::btRigidBodyConstructionInfo info(body.Mass(), nullptr, record->placeholder.get());
        record->object = std::make_unique<btRigidBody>(info);
        // Contacts and queries come back from Bullet as collision objects; this pointer leads from
        // one to its record.
        record->object->setUserPointer(record.get());
        record->object->setWorldTransform(ToBt(record->lastPosition, record->lastRotation));
        record->object->setInterpolationWorldTransform(record->object->getWorldTransform());
        bodyIndex[&body] = record.get();
        bodies.push_back(std::move(record));
        structureDirty = true;
    }

    void RemoveRigidbody(Rigidbody& body) {
        auto it = bodyIndex.find(&body);
        if (it == bodyIndex.end()) return;
        Record* record = it->second;
        // Joints go first, as a constraint must not outlive a body it joins. Triggers that ride on
        // the body are detached along with its solid colliders; the next flush attaches them all
        // again, to a body higher up or as objects of their own.
        for (auto& joint : joints)
            if (joint->a == record || joint->b == record) DetachJoint(*joint);
        for (auto& entry : colliders)
            if (entry->body == record || (entry->own && entry->own->follows == record)) DetachCollider(*entry);
        RemoveFromWorld(*record);
        // Detaching the solid colliders has just queued this record for a rebuild, so it must
        // leave the queue before it is freed.
        pendingRebuild.erase(record);
        bodyIndex.erase(it);
        std::erase_if(bodies, [&](const auto& r) { return r.get() == record; });
        structureDirty = true;
    }

    void RigidbodyChanged(Rigidbody& body) {
        Record* record = Find(body);
        if (!record) return;
        // Compared before the record takes the new value. A switch between kinematic and dynamic
        // starts the body at rest and drops pending moves; other changes leave a dynamic body's
        // velocity alone.
        const bool switched = record->kinematic != body.IsKinematic();
        record->kinematic = body.IsKinematic();
        if (!record->inWorld) return;  // the next flush builds it with the new settings
        if (switched) {
            // A dynamic body takes its pose from where the transform (or a pending move) puts it.
            record->object->setLinearVelocity(btVector3(0, 0, 0));
            record->object->setAngularVelocity(btVector3(0, 0, 0));
            record->movePosition.reset();
            record->moveRotation.reset();
        }
        AddToWorld(*record);
    }

    void AddJoint(Joint& joint) {
        for (auto& j : joints)
            if (j->joint == &joint) return;
        auto entry = std::make_unique<JointEntry>();
        entry->joint = &joint;
        joints.push_back(std::move(entry));
        structureDirty = true;
    }

    void RemoveJoint(Joint& joint) {
        for (auto& j : joints)
            if (j->joint == &joint) DetachJoint(*j);
        std::erase_if(joints, [&](const auto& j) { return j->joint == &joint; });
    }

    Record* Find(const Rigidbody& body) {
        // Flushing here means that the getters and setters built on Find work on a Bullet object
        // that is in place, even right after the component was added. The map is keyed by
        // non-const pointers, hence the cast. Null means the body is not registered.
        Flush();
        auto it = bodyIndex.find(const_cast<Rigidbody*>(&body));
        return it == bodyIndex.end() ? nullptr : it->second;
    }

    // ---- building ----

    // Brings the Bullet objects in line with the registered components.
    void Flush() {
        // Works in a fixed order: colliders first, so that each knows its owner; then bodies,
        // whose shapes are put together from those colliders; then joints, whose frames need the
        // bodies' poses; then the lists a step walks.
        if (!structureDirty) return;
        structureDirty = false;
        std::unordered_set<Record*> rebuild;
        for (auto& entry : colliders) {
            Record* owner = OwnerBody(*entry->collider);
            const bool trigger = entry->collider->IsTrigger();
            const bool built = entry->shape != nullptr;
            // Already built for the right owner and with the right trigger flag. A change in
            // either, for example after a body was registered on an object above, falls through to
            // a new build.
            if (built && owner == entry->body && trigger == entry->trigger) continue;
            if (built) DetachCollider(*entry);
            if (entry->body) rebuild.insert(entry->body);
            AttachCollider(*entry, owner);
            if (entry->body && !entry->trigger) rebuild.insert(entry->body);
        }
        // Bodies that lost a collider since the last flush must drop its shape too, even when no
        // collider of theirs is attached in this one.
        rebuild.insert(pendingRebuild.begin(), pendingRebuild.end());
        pendingRebuild.clear();
        for (auto& body : bodies)
            if (!body->inWorld) rebuild.insert(body.get());
        // Everything joins the world in registration order, so a scene is built the same way on
        // every run.
        std::vector<Record*> joining(rebuild.begin(), rebuild.end());
        for (auto& entry : colliders)
            if (entry->own && !entry->own->inWorld) joining.push_back(entry->own.get());
        std::sort(joining.begin(), joining.end(), [](const Record* a, const Record* b) { return a->serial < b->serial; });
        for (Record* record : joining) {
            if (record->kind == Record::Kind::Body) BuildBody(*record);
            else AddToWorld(*record);
        }
        for (auto& joint : joints)
            if (!joint->constraint) AttachJoint(*joint);
        SortColliders();
    }

    // The nearest registered body on the collider's object or above it.
    Record* OwnerBody(const Collider& collider) {
        // Walks from the collider's own object upwards and stops at the first body found in the
        // index. A Rigidbody component that is not registered is passed over, so its colliders
        // join the next registered body above, or belong to none.
        for (const Transform* t = &collider.GetTransform(); t; t = t->Parent()) {
            for (auto& component : t->GetGameObject().Components()) {
                auto* body = dynamic_cast<Rigidbody*>(component.get());
                if (!body) continue;
                auto it = bodyIndex.find(body);
                if (it != bodyIndex.end()) return it->second;
            }
        }
        return nullptr;
    }

    std::unique_ptr<btCollisionShape> MakeShape(ColliderEntry& entry) {
        Collider& collider = *entry.collider;
        ColliderShape shape = collider.Shape();
        // Scale is built into the shape's size, since the poses given to Bullet hold only position
        // and rotation. The absolute value keeps a mirrored object from giving a negative size.
        const glm::vec3 scale = glm::abs(collider.GetTransform().LossyScale());
        const std::string& name = collider.GetGameObject().Name();
        auto positive = [&](float value, const char* what) {
            if (std::isfinite(value) && value >= 0.f) return value;
            Log::Error("{} on '{}': {} {} must be zero or more; 0 is used", collider.TypeName(), name, what, value);
            return 0.f;
        };
        if (!Finite(shape.center)) {
            Log::Error("{} on '{}': the centre is not finite; the origin is used", collider.TypeName(), name);
            shape.center = glm::vec3(0.f);
        }
        entry.built = shape;
        switch (shape.kind) {
            case ColliderShape::Kind::Sphere: {
                // A sphere cannot be stretched, so the largest scale wins: radius 0.5 at scale (1,
                // 3, 2) becomes 1.5.
                const float radius = positive(shape.radius, "radius") * std::max({scale.x, scale.y, scale.z});
                return std::make_unique<btSphereShape>(radius);
            }
            case ColliderShape::Kind::Box: {
                glm::vec3 half = glm::abs(shape.halfExtents);
                if (!Finite(half)) {
                    Log::Error("{} on '{}': the size is not finite; a unit box is used", collider.TypeName(), name);
                    half = glm::vec3(0.5f);
                }
                return std::make_unique<btBoxShape>(ToBt(half * scale));
            }
            case ColliderShape::Kind::Capsule: {
                int axis = shape.direction;
                if (axis < 0 || axis > 2) {
                    Log::Error("{} on '{}': direction {} must be 0, 1 or 2; 1 (y) is used", collider.TypeName(), name,
                               axis);
                    axis = 1;
                }
                // The two axes across the capsule. For axis 1 they are 2 and 0, so the radius
                // follows the larger of the z and x scales while the height follows y.
                const int a = (axis + 1) % 3, b = (axis + 2) % 3;
                const float radius = positive(shape.radius, "radius") * std::max(scale[a], scale[b]);
                // The collider's height runs from tip to tip, while Bullet wants only the straight
                // part between the two half spheres. Height 2 and radius 0.5 give 2 - 1 = 1;
                // height 0.8 would give -0.2 and is clamped to 0, which is a plain sphere.
                const float height = std::max(0.f, positive(shape.height, "height") * scale[axis] - 2.f * radius);
                if (axis == 0) return std::make_unique<btCapsuleShapeX>(radius, height);
                if (axis == 2) return std::make_unique<btCapsuleShapeZ>(radius, height);
                return std::make_unique<btCapsuleShape>(radius, height);
            }
        }
        return std::make_unique<btSphereShape>(0.f);
    }

    void AttachCollider(ColliderEntry& entry, Record* owner) {
        // MakeShape must run first, as it fills `built`, which the offset and the pose below read.
        entry.shape = MakeShape(entry);
        entry.surface = SurfaceOf(*entry.collider);
        entry.trigger = entry.collider->IsTrigger();
        entry.body = owner;
        entry.onBodyObject = !owner || &owner->rigidbody->GetGameObject() == &entry.collider->GetGameObject();
        if (owner) entry.offset = OffsetInBody(entry, *owner);
        if (owner && !entry.trigger) return;  // joins the body's shape when the body is built

        auto record = std::make_unique<Record>();
        record->kind = entry.trigger ? Record::Kind::Trigger : Record::Kind::Static;
        record->serial = entry.serial;
        record->follows = owner;
        record->children.push_back(&entry);
        record->transform = &entry.collider->GetTransform();
        Pose pose;
        record->watch.Changed(*record->transform, pose);
        record->lastPosition = pose.position;
        record->lastRotation = pose.rotation;
        btRigidBody::btRigidBodyConstructionInfo info(0.f, nullptr, entry.shape.get());
        record->object = std::make_unique<btRigidBody>(info);
        record->object->setUserPointer(record.get());
        record->object->setWorldTransform(owner ? BodyPose(*owner) * entry.offset : ColliderWorldPose(*entry.collider, entry.built));
        record->object->setInterpolationWorldTransform(record->object->getWorldTransform());
        int flags = record->object->getCollisionFlags();
        // Bullet still finds the contacts of such an object, and the trigger events are made from
        // them, but the solver pushes nothing apart for them.
        if (entry.trigger) flags |= btCollisionObject::CF_NO_CONTACT_RESPONSE;
        if (owner) {
            // Rides with its body, so it is moved (kinematically) rather than static.
            flags = (flags & ~btCollisionObject::CF_STATIC_OBJECT) | btCollisionObject::CF_KINEMATIC_OBJECT;
        }
        record->object->setCollisionFlags(flags);
        // Bullet does not look for contacts between two objects that are both inactive; a trigger
        // that stays awake keeps finding a body that has come to rest inside it.
        if (owner) record->object->setActivationState(DISABLE_DEACTIVATION);
        record->layer = entry.collider->GetGameObject().Layer();
        entry.own = std::move(record);
    }

    void DetachCollider(ColliderEntry& entry) {
        // Leaves the entry unbuilt: a null `shape` is the sign by which Flush attaches it again. A
        // solid collider also leaves its body's list, and the body is queued for a rebuild. Steps
        // and queries both call Flush first, so they work with the rebuilt shape.
        if (entry.own) {
            RemoveFromWorld(*entry.own);
            entry.own.reset();
        }
        if (entry.body && !entry.trigger) {
            auto& children = entry.body->children;
            if (std::find(children.begin(), children.end(), &entry) != children.end()) {
                std::erase(children, &entry);
                structureDirty = true;
                pendingRebuild.insert(entry.body);  // rebuilt at the next flush
            }
        }
        entry.body = nullptr;
        entry.shape.reset();
        structureDirty = true;
    }

    btTransform BodyPose(const Record& body) const { return body.object->getWorldTransform(); }

    static Surface SurfaceFrom(const PhysicsMaterial& material) {
        Surface surface;
        surface.dynamicFriction = material.DynamicFriction();
        surface.staticFriction = material.StaticFriction();
        surface.bounciness = material.Bounciness();
        surface.frictionCombine = material.FrictionCombine();
        surface.bounceCombine = material.BounceCombine();
        return surface;
    }

    Surface SurfaceOf(const Collider& collider) const {
        const PhysicsMaterial* material = collider.Material();
        return SurfaceFrom(material ? *material : *settings.defaultMaterial);
    }

    // Gives every contact point of this step the friction and bounciness its two materials make.
    void CombineMaterials() {
        const Surface fallback = SurfaceFrom(*settings.defaultMaterial);
        const int manifolds = dispatcher.getNumManifolds();
        for (int i = 0; i < manifolds; ++i) {
            btPersistentManifold* manifold = dispatcher.getManifoldByIndexInternal(i);
            const int count = manifold->getNumContacts();
            if (count == 0) continue;
            const btCollisionObject* objectA = manifold->getBody0();
            const btCollisionObject* objectB = manifold->getBody1();
            auto* recordA = static_cast<const Record*>(objectA->getUserPointer());
            auto* recordB = static_cast<const Record*>(objectB->getUserPointer());
            const btRigidBody* bodyA = btRigidBody::upcast(objectA);
            const btRigidBody* bodyB = btRigidBody::upcast(objectB);
            for (int j = 0; j < count; ++j) {
                btManifoldPoint& point = manifold->getContactPoint(j);
                // The contact's child index picks the collider, so two colliders on one body can
                // each bring their own material.
                const ColliderEntry* entryA = recordA ? recordA->EntryAt(point.m_index0) : nullptr;
                const ColliderEntry* entryB = recordB ? recordB->EntryAt(point.m_index1) : nullptr;
                const Surface& a = entryA ? entryA->surface : fallback;
                const Surface& b = entryB ? entryB->surface : fallback;
                // The velocity of one surface against the other at the contact, spin included. The
                // part along the normal is then removed, leaving the sliding part: (0.03, -2, 0)
                // on a floor with normal (0, 1, 0) leaves (0.03, 0, 0). That is below 0.05, so
                // static friction is taken however hard the impact.
                btVector3 relative = PointVelocity(bodyA, point.getPositionWorldOnA()) -
                                     PointVelocity(bodyB, point.getPositionWorldOnB());
                relative -= point.m_normalWorldOnB * point.m_normalWorldOnB.dot(relative);
                const bool sliding = relative.length2() > kSlidingSpeed * kSlidingSpeed;
                point.m_combinedFriction = PhysicsMaterial::Combine(
                    sliding ? a.dynamicFriction : a.staticFriction, a.frictionCombine,
                    sliding ? b.dynamicFriction : b.staticFriction, b.frictionCombine);
                point.m_combinedRestitution =
                    PhysicsMaterial::Combine(a.bounciness, a.bounceCombine, b.bounciness, b.bounceCombine);
            }
        }
    }

    static btVector3 PointVelocity(const btRigidBody* body, const btVector3& point) {
        if (!body) return btVector3(0, 0, 0);
        return body->getVelocityInLocalPoint(point - body->getCenterOfMassPosition());
    }

    // The collider's frame in its body's frame, from the transforms as they are now.
    btTransform OffsetInBody(const ColliderEntry& entry, const Record& body) const {
        // Both poses come from the transforms and not from Bullet, so they belong to the same
        // moment; mixing in the simulated pose would shift the collider whenever the two differ. A
        // child at world (3, 0, 0) under an unrotated body at (1, 0, 0) gives an offset of (2, 0,
        // 0).
        const Pose pose = WorldPose(body.rigidbody->GetTransform());
        const btTransform bodyPose = ToBt(pose.position, pose.rotation);
        return bodyPose.inverse() * ColliderWorldPose(*entry.collider, entry.built);
    }

    // Puts together the body's shape from its attached solid colliders and returns the body to the
    // world. It leaves the world first because Bullet's broadphase and contact caches were made
    // for the old shape.
    void BuildBody(Record& record) {
        pendingRebuild.erase(&record);
        RemoveFromWorld(record);
        record.children.clear();
        for (auto& entry : colliders)
            if (entry->body == &record && !entry->trigger && entry->shape) record.children.push_back(entry.get());
        record.compound.reset();
        btCollisionShape* shape = record.placeholder.get();
        // A lone collider centred on the body's own object can be the body's shape directly. An
        // offset, or a second collider, needs a compound to hold the child poses.
        if (record.children.size() == 1 && record.children.front()->onBodyObject &&
            record.children.front()->built.center == glm::vec3(0.f)) {
            shape = record.children.front()->shape.get();
        } else if (!record.children.empty()) {
            record.compound = std::make_unique<btCompoundShape>(true, static_cast<int>(record.children.size()));
            for (ColliderEntry* child : record.children) record.compound->addChildShape(child->offset, child->shape.get());
            shape = record.compound.get();
        }
        record.object->setCollisionShape(shape);
        AddToWorld(record);
    }

    // Puts the record in the world with its current settings (again, when it was there).
    void AddToWorld(Record& record) {
        // Bullet takes the group and mask when an object is added, and also sorts it into static
        // or moving at that point, so a new layer, collision matrix or kind takes effect only
        // through removal and adding again.
        if (record.inWorld) {
            world.removeRigidBody(record.object.get());
            record.inWorld = false;
        }
        btRigidBody& object = *record.object;
        int group = 0, mask = 0;
        if (record.kind == Record::Kind::Body) {
            ApplyBodySettings(record);
            record.layer = record.rigidbody->GetGameObject().Layer();
            // With no solid collider, group and mask stay 0 and the placeholder sphere touches
            // nothing, while the body can still fall and be jointed.
            if (!record.children.empty()) {
                // The layer becomes a single bit: layer 3 gives 8. Clamping keeps the shift within
                // 0 to 31, outside of which it is undefined.
                group = static_cast<int>(1u << std::clamp(record.layer, 0, 31));
                mask = static_cast<int>(settings.CollisionMask(record.layer));
            }
        } else {
            group = static_cast<int>(1u << std::clamp(record.layer, 0, 31));
            mask = static_cast<int>(settings.CollisionMask(record.layer));
        }
        world.addRigidBody(&object, group, mask);
        record.inWorld = true;
        // Comes after the mass was set by ApplyBodySettings, because Bullet uses the mass to turn
        // this acceleration into a force.
        if (record.kind == Record::Kind::Body) object.setGravity(BodyGravity(*record.rigidbody));
    }

    void RemoveFromWorld(Record& record) {
        if (!record.inWorld) return;
        world.removeRigidBody(record.object.get());
        record.inWorld = false;
    }

    btVector3 BodyGravity(const Rigidbody& body) const {
        if (!body.UseGravity()) return btVector3(0, 0, 0);
        return ToBt(body.CustomGravity().value_or(settings.gravity));
    }

    // Bullet damps by (1 - d)^dt per step; this matches a drag that divides the velocity by
    // (1 + drag x dt) each fixed step.
    float DampingFor(float drag) const {
        // With drag 1 and a step of 0.02 the share of velocity kept per step is 1 / 1.02, about
        // 0.980. Raised to the power 1 / 0.02 = 50 that is about 0.372, so the result is about
        // 0.628, and Bullet's (1 - 0.628)^0.02 comes back to 0.980. The result depends on the step
        // length, so Step works it out again when that changes.
        if (drag <= 0.f || stepLength <= 0.f) return 0.f;
        const float kept = 1.f / (1.f + drag * stepLength);
        return std::clamp(1.f - std::pow(kept, 1.f / stepLength), 0.f, 1.f);
    }

    void ApplyBodySettings(Record& record) {
        Rigidbody& body = *record.rigidbody;
        btRigidBody& object = *record.object;
        // Gravity is set per body in AddToWorld; without this flag Bullet would overwrite it with
        // the world's gravity.
        object.setFlags(object.getFlags() | BT_DISABLE_WORLD_GRAVITY);
        int flags = object.getCollisionFlags();
        if (record.kinematic) {
            object.setMassProps(0.f, btVector3(0, 0, 0));
            // The solver reads the world-space inverse inertia, which setMassProps leaves as it
            // was: a body that was dynamic before would still turn under contacts in the solver's
            // eyes, and take the bounce out of what hits it off its centre.
            object.updateInertiaTensor();
            flags = (flags & ~btCollisionObject::CF_STATIC_OBJECT) | btCollisionObject::CF_KINEMATIC_OBJECT;
            object.setCollisionFlags(flags);
            object.setLinearVelocity(btVector3(0, 0, 0));
            object.setAngularVelocity(btVector3(0, 0, 0));
            // Bullet derives a kinematic body's velocity from its moves only while the body is not
            // asleep, so it is kept from sleeping.
            object.forceActivationState(DISABLE_DEACTIVATION);
        } else {
            btVector3 inertia(0, 0, 0);
            const float mass = body.Mass();
            if (record.children.empty()) {
                // The moment of a solid ball is 2/5 x mass x radius squared: 0.4 x 0.25 = 0.1 per
                // unit of mass. The placeholder's own tiny radius would give almost no inertia,
                // and the least torque would spin the body wildly.
                inertia = btVector3(0.1f, 0.1f, 0.1f) * mass;  // a solid ball of half a unit radius
            } else {
                object.getCollisionShape()->calculateLocalInertia(mass, inertia);
            }
            object.setMassProps(mass, inertia);
            flags &= ~(btCollisionObject::CF_STATIC_OBJECT | btCollisionObject::CF_KINEMATIC_OBJECT);
            object.setCollisionFlags(flags);
            object.updateInertiaTensor();
            // A body that was kinematic carries DISABLE_DEACTIVATION, which Bullet's ordinary
            // setter refuses to replace, hence the forced call. A sleeping body is woken so that
            // the new settings take hold.
            if (object.getActivationState() == DISABLE_DEACTIVATION || object.getActivationState() == ISLAND_SLEEPING)
                object.forceActivationState(ACTIVE_TAG);
            object.setDeactivationTime(0.f);
        }
        const RigidbodyConstraints c = body.Constraints();
        // Bullet multiplies forces and impulses by these factors, so 0 freezes a world axis and 1
        // leaves it free.
        object.setLinearFactor(btVector3(HasConstraint(c, RigidbodyConstraints::FreezePositionX) ? 0.f : 1.f,
                                         HasConstraint(c, RigidbodyConstraints::FreezePositionY) ? 0.f : 1.f,
                                         HasConstraint(c, RigidbodyConstraints::FreezePositionZ) ? 0.f : 1.f));
        object.setAngularFactor(btVector3(HasConstraint(c, RigidbodyConstraints::FreezeRotationX) ? 0.f : 1.f,
                                          HasConstraint(c, RigidbodyConstraints::FreezeRotationY) ? 0.f : 1.f,
                                          HasConstraint(c, RigidbodyConstraints::FreezeRotationZ) ? 0.f : 1.f));
        object.setDamping(DampingFor(body.Drag()), DampingFor(body.AngularDrag()));
        if (!record.kinematic && body.GetCollisionDetectionMode() == CollisionDetectionMode::Continuous &&
            !record.children.empty()) {
            // A box with half extents 0.5 gets a swept radius of 0.45 and a threshold of 0.25, so
            // it is swept only in steps where it would move further than 0.25. The other branch
            // sets a threshold of 0, which switches the sweep off and clears an earlier continuous
            // setting.
            const float inner = InscribedRadius(*object.getCollisionShape());
            object.setCcdSweptSphereRadius(inner * kSweptSphereShare);
            object.setCcdMotionThreshold(inner * 0.5f);
        } else {
            object.setCcdMotionThreshold(0.f);
            object.setCcdSweptSphereRadius(0.f);
        }
    }

    void AttachJoint(JointEntry& entry) {
        Joint& joint = *entry.joint;
        // A joint whose object goes at the end of this frame (a figure re-dressed and thrown away
        // in one call) has lost its body already; it joins nothing and leaves with its object.
        if (joint.IsDestroyRequested()) return;
        auto* own = joint.GetGameObject().GetComponent<Rigidbody>();
        auto ownIt = own ? bodyIndex.find(own) : bodyIndex.end();
        if (ownIt == bodyIndex.end()) {
            if (!entry.reportedMissingBody)
                Log::Error("{} on '{}': its object has no enabled Rigidbody; the joint does nothing", joint.TypeName(),
                           joint.GetGameObject().Name());
            entry.reportedMissingBody = true;
            return;
        }
        Record* a = ownIt->second;
        Record* b = nullptr;
        if (Rigidbody* connected = joint.ConnectedBody()) {
            auto it = bodyIndex.find(connected);
            if (it == bodyIndex.end()) return;  // joins once the connected body is in the world
            b = it->second;
            if (b == a) {
                Log::Error("{} on '{}': connected to its own body; the joint does nothing", joint.TypeName(),
                           joint.GetGameObject().Name());
                return;
            }
        }
        const Transform& t = joint.GetTransform();
        // The anchor and axis are taken from the transform as it is now and form one world frame.
        // Expressed in each body's space, it makes the two joint frames coincide at the bodies'
        // current poses, so the joint starts without pulling.
        const glm::vec3 anchor = t.TransformPoint(joint.Anchor());
        const glm::vec3 axis = t.TransformDirection(joint.Axis());
        btRigidBody& bodyA = *a->object;
        // With no connected body the joint holds on to Bullet's shared fixed body. Its pose is
        // taken as identity, so its local frame is the world frame.
        btRigidBody& bodyB = b ? *b->object : btTypedConstraint::getFixedBody();
        const btTransform poseB = b ? b->object->getWorldTransform() : btTransform::getIdentity();
        if (auto* character = dynamic_cast<CharacterJoint*>(&joint)) {
            const glm::vec3 swing = t.TransformDirection(character->SwingAxis());
            const btTransform frame(BasisFromAxes(axis, swing), ToBt(anchor));
            auto cone = std::make_unique<btConeTwistConstraint>(bodyA, bodyB, bodyA.getWorldTransform().inverse() * frame,
                                                                poseB.inverse() * frame);
            cone->setLimit(Radians(character->Swing1Limit()), Radians(character->Swing2Limit()),
                           Radians(character->TwistLimit()));
            entry.constraint = std::move(cone);
        } else if (auto* hinge = dynamic_cast<HingeJoint*>(&joint)) {
            // A Bullet hinge turns about the z axis of its frames.
            btMatrix3x3 basis = BasisFromAxes(axis, glm::vec3(0, 1, 0));
            // Puts y, z, x in the columns where x, y, z were, so the joint's axis becomes the
            // frame's z. Moving all three round keeps the frame right-handed, where a swap of two
            // would mirror it.
            const btVector3 x = basis.getColumn(0), y = basis.getColumn(1), z = basis.getColumn(2);
            basis = btMatrix3x3(y.x(), z.x(), x.x(), y.y(), z.y(), x.y(), y.z(), z.z(), x.z());
            const btTransform frame(basis, ToBt(anchor));
            auto constraint = std::make_unique<btHingeConstraint>(bodyA, bodyB, bodyA.getWorldTransform().inverse() * frame,
                                                                  poseB.inverse() * frame);
            if (hinge->UseLimits()) constraint->setLimit(Radians(hinge->MinLimit()), Radians(hinge->MaxLimit()));
            entry.constraint = std::move(constraint);
        } else {
            Log::Error("{} on '{}': not a joint kind this world knows", joint.TypeName(), joint.GetGameObject().Name());
            return;
        }
        entry.a = a;
        entry.b = b;
        // Bullet's flag means the opposite of the joint's: true switches off collisions between
        // the two bodies.
        world.addConstraint(entry.constraint.get(), !joint.EnableCollision());
    }

    void DetachJoint(JointEntry& entry) {
        // The constraint leaves the world before it is freed, as the world keeps only a pointer.
        // The entry itself remains, and the dirty flag makes the next flush try to build it again.
        if (entry.constraint) world.removeConstraint(entry.constraint.get());
        entry.constraint.reset();
        entry.a = entry.b = nullptr;
        structureDirty = true;
    }

    // ---- stepping ----

    // Brings Bullet's poses in line with the transforms: kinematic bodies go where their
    // transform (or a move) puts them, static colliders follow their objects, and a dynamic body
    // whose transform was set by hand is placed there.
    void SyncFromTransforms(bool applyMoves) {
        // A step passes true; the queries pass false, so they leave pending kinematic moves for
        // the step to carry out.
        for (auto& record : bodies) SyncBody(*record, applyMoves);
        for (ColliderEntry* entry : childSolids) SyncChildOffset(*entry);
        for (ColliderEntry* entry : riders) {
            Pose unused;
            if (!entry->onBodyObject && entry->watch.Changed(entry->collider->GetTransform(), unused))
                entry->offset = OffsetInBody(*entry, *entry->body);
        }
        for (ColliderEntry* entry : statics) SyncStatic(*entry, *entry->own);
    }

    // The colliders each pass of a step visits, sorted once per change of the world.
    void SortColliders() {
        // Called by Flush, so a step can walk short lists instead of testing every collider. A
        // solid collider on its body's own object is in none of them: it moves with the body.
        statics.clear();
        riders.clear();
        childSolids.clear();
        for (auto& entry : colliders) {
            if (entry->own && entry->body) riders.push_back(entry.get());
            else if (entry->own) statics.push_back(entry.get());
            else if (entry->body && !entry->onBodyObject) childSolids.push_back(entry.get());
        }
    }

    void SyncBody(Record& record, bool applyMoves) {
        if (!record.inWorld) return;
        const bool pending = record.movePosition || record.moveRotation;
        Pose pose;
        const bool moved = record.watch.Changed(*record.transform, pose);
        if (!moved && !(pending && applyMoves)) return;
        if (!moved) pose = {record.lastPosition, record.lastRotation};
        if (!Finite(pose.position) || !Finite(pose.rotation)) {
            if (!record.reportedBadPose)
                Log::Error("Rigidbody on '{}': its transform is not finite; the body stays where it was",
                           record.rigidbody->GetGameObject().Name());
            record.reportedBadPose = true;
            record.watch = PoseWatch();  // looked at again next time
            return;
        }
        record.reportedBadPose = false;
        btRigidBody& object = *record.object;
        const int layer = record.rigidbody->GetGameObject().Layer();
        if (layer != record.layer) AddToWorld(record);
        glm::vec3 position = pose.position;
        glm::quat rotation = pose.rotation;
        if (record.kinematic) {
            if (pending) {
                if (!applyMoves) return;  // a move is pending: the body stays where it is until the step
                position = record.movePosition.value_or(position);
                rotation = record.moveRotation.value_or(rotation);
            } else if (SamePose(position, rotation, record.lastPosition, record.lastRotation)) {
                return;
            }
            // Only the current pose: the step derives the body's velocity from the move.
            object.setWorldTransform(ToBt(position, rotation));
            record.lastPosition = position;
            record.lastRotation = rotation;
            return;
        }
        if (SamePose(position, rotation, record.lastPosition, record.lastRotation)) return;
        object.setWorldTransform(ToBt(position, rotation));
        // Both poses are written, so Bullet sees a jump and not a motion. The body is then woken,
        // because a sleeping one would stay hanging where it was put.
        object.setInterpolationWorldTransform(object.getWorldTransform());
        object.activate(true);
        record.lastPosition = position;
        record.lastRotation = rotation;
    }

    void SyncChildOffset(ColliderEntry& entry) {
        Record& body = *entry.body;
        if (!body.compound) return;
        Pose unused;
        if (!entry.watch.Changed(entry.collider->GetTransform(), unused)) return;
        const btTransform offset = OffsetInBody(entry, body);
        // The watch also reports when the body itself or an object above it moved, which need not
        // change the offset; only a real change in the body's frame goes on to the compound.
        if (offset.getOrigin() == entry.offset.getOrigin() && offset.getBasis() == entry.offset.getBasis()) return;
        entry.offset = offset;
        auto it = std::find(body.children.begin(), body.children.end(), &entry);
        if (it == body.children.end()) return;
        // The last argument makes the compound recompute its bounds, and the broadphase box
        // follows, so that a query made before the next step already finds the collider in its new
        // place.
        body.compound->updateChildTransform(static_cast<int>(it - body.children.begin()), offset, true);
        if (body.inWorld) world.updateSingleAabb(body.object.get());
    }

    void SyncStatic(ColliderEntry& entry, Record& own) {
        const int layer = entry.collider->GetGameObject().Layer();
        if (layer != own.layer) {
            own.layer = layer;
            AddToWorld(own);
        }
        Pose pose;
        if (!own.watch.Changed(*own.transform, pose)) return;
        if (SamePose(pose.position, pose.rotation, own.lastPosition, own.lastRotation)) return;
        if (!Finite(pose.position) || !Finite(pose.rotation)) {
            if (!own.reportedBadPose)
                Log::Error("{} on '{}': its transform is not finite; the collider stays where it was",
                           entry.collider->TypeName(), entry.collider->GetGameObject().Name());
            own.reportedBadPose = true;
            own.watch = PoseWatch();
            return;
        }
        own.reportedBadPose = false;
        own.lastPosition = pose.position;
        own.lastRotation = pose.rotation;
        // Uses ColliderWorldPose and not `pose`, since the Bullet object's origin must also take
        // in the collider's scaled centre.
        own.object->setWorldTransform(ColliderWorldPose(*entry.collider, entry.built));
        own.object->setInterpolationWorldTransform(own.object->getWorldTransform());
        if (own.inWorld) world.updateSingleAabb(own.object.get());
    }

    static void PreTick(btDynamicsWorld* dynamicsWorld, btScalar) {
        static_cast<Impl*>(dynamicsWorld->getWorldUserInfo())->BeforeCollisions();
    }

    // Runs inside the step, after kinematic bodies took their new poses: triggers on bodies move
    // with them and every body's velocity is noted for the contacts of this step.
    void BeforeCollisions() {
        // Noted before the solver runs, as afterwards the velocities already hold the bounce and a
        // handler could not tell the speed of the impact.
        for (auto& record : bodies) record->stepVelocity = ToGlm(record->object->getLinearVelocity());
        for (ColliderEntry* entry : riders) entry->own->object->setWorldTransform(BodyPose(*entry->body) * entry->offset);
    }

    void SyncToTransforms() {
        for (auto& record : bodies) {
            if (!record->inWorld) continue;
            if (record->kinematic) {
                // Without a pending move the transform is where the pose came from, so there is
                // nothing to write back. With one, Bullet's pose is the target just reached, and
                // the transform must catch up.
                if (!record->movePosition && !record->moveRotation) continue;
                record->movePosition.reset();
                record->moveRotation.reset();
            } else if (!record->object->isActive()) {
                continue;  // asleep: it has not moved
            }
            const btTransform& pose = record->object->getWorldTransform();
            SetWorldPose(*record->transform, ToGlm(pose.getOrigin()), ToGlm(pose.getRotation()));
            Pose written;
            // Lets the watch remember the values just written, so that the next SyncFromTransforms
            // does not take them for a move by hand.
            record->watch.Changed(*record->transform, written);
            record->lastPosition = written.position;
            record->lastRotation = written.rotation;
        }
    }

    void Step(float dt) {
        // Written as a negated comparison so that NaN is refused along with zero and negative
        // steps.
        if (!(dt > 0.f) || !std::isfinite(dt)) return;
        Flush();
        if (dt != stepLength) {
            stepLength = dt;
            for (auto& record : bodies)
                if (record->inWorld)
                    record->object->setDamping(DampingFor(record->rigidbody->Drag()),
                                               DampingFor(record->rigidbody->AngularDrag()));
        }
        SyncFromTransforms(true);
        // Zero substeps makes Bullet take one step of exactly dt, without its own accumulator, so
        // the poses read next are the simulated ones. Transforms are written before the events go
        // out, so handlers see this step's positions.
        world.stepSimulation(dt, 0, dt);
        SyncToTransforms();
        FindContacts();
        Deliver();
    }

    // ---- contacts ----

    void FindContacts() {
        // The pair records of the last step are reused, so a steady scene allocates nothing here.
        pairCount = 0;
        const int manifolds = dispatcher.getNumManifolds();
        for (int i = 0; i < manifolds; ++i) {
            btPersistentManifold* manifold = dispatcher.getManifoldByIndexInternal(i);
            const int count = manifold->getNumContacts();
            if (count == 0) continue;
            auto* recordA = static_cast<Record*>(manifold->getBody0()->getUserPointer());
            auto* recordB = static_cast<Record*>(manifold->getBody1()->getUserPointer());
            if (!recordA || !recordB) continue;
            // One manifold joins two Bullet objects, so its pairs are its own (several only
            // when a compound body has several colliders in it).
            const size_t first = pairCount;
            for (int j = 0; j < count; ++j) {
                const btManifoldPoint& point = manifold->getContactPoint(j);
                ColliderEntry* entryA = recordA->EntryAt(point.m_index0);
                ColliderEntry* entryB = recordB->EntryAt(point.m_index1);
                if (!entryA || !entryB || entryA == entryB) continue;
                // Which object comes first in a manifold says nothing about the colliders.
                // Ordering by serial gives a pair one key: colliders 3 and 7 are always (3, 7),
                // and `swapped` remembers that the manifold lists them the other way round.
                const bool swapped = entryB->serial < entryA->serial;
                if (swapped) std::swap(entryA, entryB);
                size_t k = first;
                while (k < pairCount && (current[k].entryA != entryA || current[k].entryB != entryB)) ++k;
                if (k == pairCount) {
                    // The pool grows only when it is full. A reused element still holds an older
                    // step's values, so every field is set below.
                    if (pairCount == current.size()) current.emplace_back();
                    Pair& pair = current[pairCount++];
                    pair.entryA = entryA;
                    pair.entryB = entryB;
                    pair.recordA = swapped ? recordB : recordA;
                    pair.recordB = swapped ? recordA : recordB;
                    pair.manifold = manifold;
                    pair.swapped = swapped;
                    pair.trigger = entryA->trigger || entryB->trigger;
                    pair.touching = false;
                }
                Pair& pair = current[k];
                // One point with no gap is enough for the whole pair; points with a positive
                // distance do not count as touching.
                pair.touching = pair.touching || point.getDistance() <= 0.f;
            }
        }

        // This step's pairs and the tracked ones, both in collider registration order, are
        // walked side by side: new touching pairs enter, tracked ones no longer touching exit.
        order.resize(pairCount);
        // Pointers are taken only now, after `current` has stopped growing and can no longer move
        // its elements.
        for (size_t i = 0; i < pairCount; ++i) order[i] = &current[i];
        std::sort(order.begin(), order.end(), [](const Pair* x, const Pair* y) { return Before(*x, *y); });
        events.clear();
        nextTracked.clear();
        size_t t = 0;
        // Passes over tracked pairs that sort before `limit` and so have no points in this step.
        // Those in contact give an exit; those that were only approaching are dropped quietly.
        // Null runs to the end of the list.
        auto exitUntil = [&](const Pair* limit) {
            while (t < tracked.size() && (!limit || Before(tracked[t], *limit))) {
                if (tracked[t].present) events.push_back(MakeExit(tracked[t]));
                ++t;
            }
        };
        for (const Pair* pair : order) {
            exitUntil(pair);
            const Tracked* old = nullptr;
            // After exitUntil the next tracked pair is either this very pair or a later one, so
            // one comparison decides. With (1, 2) and (1, 5) tracked and (1, 5) and (2, 3) found
            // now, (1, 2) exits, (1, 5) goes on and (2, 3) is new.
            if (t < tracked.size() && tracked[t].entryA == pair->entryA && tracked[t].entryB == pair->entryB)
                old = &tracked[t++];
            const bool was = old && old->present;
            // A solid pair, once touching, stays in contact while Bullet keeps points for it; a
            // trigger pair overlaps only while a point is inside.
            const bool now = pair->touching || (was && !pair->trigger);
            Tracked next{pair->entryA, pair->entryB, pair->trigger, now, {}};
            // Bullet keeps points a little before the shapes touch, and the solver may already
            // slow the bodies then: the contact reports the velocities of the first sighting.
            next.approach = old && !old->present ? old->approach
                                                 : Velocities{VelocityOf(pair->recordA), VelocityOf(pair->recordB)};
            // Enter is sent on the step in which the pair goes from apart to touching. A ball seen
            // 0.01 away in one step and touching in the next reports the first step's velocities,
            // which the tracked pair carried over.
            if (now && !was) {
                Event event = MakeEvent(pair->trigger ? EventKind::TriggerEnter : EventKind::CollisionEnter, *pair);
                event.velocityA = next.approach.a;
                event.velocityB = next.approach.b;
                events.push_back(std::move(event));
            }
            // Kept even when not touching, so that the approach velocity survives until the
            // contact.
            nextTracked.push_back(next);
        }
        exitUntil(nullptr);
        tracked.swap(nextTracked);
    }

    template <class A, class B>
    static bool Before(const A& x, const B& y) {
        // Orders by the first collider's serial, then the second's. It is a template because pairs
        // and tracked pairs are compared with each other; the walk works only while both lists
        // follow this one rule.
        if (x.entryA->serial != y.entryA->serial) return x.entryA->serial < y.entryA->serial;
        return x.entryB->serial < y.entryB->serial;
    }

    static Ref<Rigidbody> BodyOf(const ColliderEntry& entry) {
        return entry.body ? entry.body->rigidbodyRef : Ref<Rigidbody>();
    }
    Ref<Rigidbody> BodyOf(Collider* collider) {
        auto it = colliderIndex.find(collider);
        return it == colliderIndex.end() ? Ref<Rigidbody>() : BodyOf(*it->second);
    }

    static glm::vec3 VelocityOf(const Record* record) {
        if (!record) return glm::vec3(0.f);
        // A trigger riding on a body has that body's velocity; static colliders and free triggers
        // have none.
        if (record->kind == Record::Kind::Body) return record->stepVelocity;
        return record->follows ? record->follows->stepVelocity : glm::vec3(0.f);
    }

    Event MakeEvent(EventKind kind, const Pair& pair) {
        Event event;
        event.kind = kind;
        event.a = pair.entryA->ref;
        event.b = pair.entryB->ref;
        event.bodyA = BodyOf(*pair.entryA);
        event.bodyB = BodyOf(*pair.entryB);
        // The points of this pair, seen from entryA.
        const btPersistentManifold& manifold = *pair.manifold;
        for (int j = 0; j < manifold.getNumContacts(); ++j) {
            const btManifoldPoint& point = manifold.getContactPoint(j);
            // The swap is undone to read Bullet's first and second index against the right
            // records, and the results are then swapped to match entryA and entryB.
            const ColliderEntry* a = (pair.swapped ? pair.recordB : pair.recordA)->EntryAt(point.m_index0);
            const ColliderEntry* b = (pair.swapped ? pair.recordA : pair.recordB)->EntryAt(point.m_index1);
            if (pair.swapped) std::swap(a, b);
            if (a != pair.entryA || b != pair.entryB) continue;
            ContactPoint contact;
            contact.point = ToGlm((point.getPositionWorldOnA() + point.getPositionWorldOnB()) * 0.5f);
            contact.normal = ToGlm(point.m_normalWorldOnB);  // from the manifold's second object to its first
            // After this the normal points towards entryA in both cases.
            if (pair.swapped) contact.normal = -contact.normal;
            contact.separation = point.getDistance();
            contact.thisCollider = pair.entryA->collider;
            contact.otherCollider = pair.entryB->collider;
            event.points.push_back(contact);
        }
        return event;
    }

    Event MakeExit(const Tracked& pair) {
        // The pair may have no manifold left to read, so an exit carries no points and its
        // velocities stay zero.
        Event event;
        event.kind = pair.trigger ? EventKind::TriggerExit : EventKind::CollisionExit;
        event.a = pair.entryA->ref;
        event.b = pair.entryB->ref;
        event.bodyA = BodyOf(*pair.entryA);
        event.bodyB = BodyOf(*pair.entryB);
        return event;
    }

    void ForgetPairsOf(const ColliderEntry* entry) {
        std::erase_if(tracked, [&](const Tracked& p) { return p.entryA == entry || p.entryB == entry; });
    }

    // Sends each event to the collider's object and to its body's object, from each side.
    void Deliver() {
        if (events.empty()) return;
        std::vector<Event> sending;
        sending.swap(events);
        Lifecycle::EnterHook();  // objects destroyed by a handler stay readable until all are sent
        for (const Event& event : sending) {
            DeliverSide(event, event.a, event.b, event.bodyA, event.bodyB, event.velocityA, event.velocityB, false);
            DeliverSide(event, event.b, event.a, event.bodyB, event.bodyA, event.velocityB, event.velocityA, true);
        }
        Lifecycle::LeaveHook();
    }

    void DeliverSide(const Event& event, const Ref<Collider>& self, const Ref<Collider>& other,
                     const Ref<Rigidbody>& selfBody, const Ref<Rigidbody>& otherBody, const glm::vec3& selfVelocity,
                     const glm::vec3& otherVelocity, bool flip) {
        Collider* selfCollider = self.Get();
        if (!selfCollider || !other) return;
        std::vector<GameObject*> receivers{&selfCollider->GetGameObject()};
        // The body's object is added only when it is a different one, so a collider on the same
        // object as its body does not bring the event twice.
        if (Rigidbody* body = selfBody.Get(); body && &body->GetGameObject() != receivers.front())
            receivers.push_back(&body->GetGameObject());
        // Targets are gathered as refs before the first call, because a handler may add or destroy
        // components, which would upset a walk over the live lists. A target that is gone by its
        // turn is skipped.
        std::vector<Ref<Component>> targets;
        for (GameObject* object : receivers)
            for (auto& component : object->Components())
                if (dynamic_cast<Transform*>(component.get()) == nullptr) targets.emplace_back(component.get());

        Collision collision;
        const bool isCollision = event.kind == EventKind::CollisionEnter || event.kind == EventKind::CollisionExit;
        if (isCollision) {
            collision.thisCollider = selfCollider;
            collision.collider = other.Get();
            collision.rigidbody = otherBody.Get();
            // The other side's velocity as seen from this one: a ball falling at (0, -5, 0) onto a
            // still floor gets (0, 5, 0), and the floor gets (0, -5, 0).
            collision.relativeVelocity = otherVelocity - selfVelocity;
            collision.contacts = event.points;
            if (flip) {
                for (ContactPoint& c : collision.contacts) {
                    std::swap(c.thisCollider, c.otherCollider);
                    c.normal = -c.normal;
                }
            }
        }
        for (const Ref<Component>& target : targets) {
            Component* component = target.Get();
            if (!component || !component->IsActiveAndEnabled()) continue;
            Collider* otherCollider = other.Get();
            // Tested again before each call, since the handler just run may have destroyed either
            // collider.
            if (!otherCollider || !self) return;
            switch (event.kind) {
                case EventKind::TriggerEnter:
                    Lifecycle::Invoke(*component, "OnTriggerEnter", [&] { component->OnTriggerEnter(*otherCollider); });
                    break;
                case EventKind::TriggerExit:
                    Lifecycle::Invoke(*component, "OnTriggerExit", [&] { component->OnTriggerExit(*otherCollider); });
                    break;
                case EventKind::CollisionEnter:
                    Lifecycle::Invoke(*component, "OnCollisionEnter", [&] { component->OnCollisionEnter(collision); });
                    break;
                case EventKind::CollisionExit:
                    Lifecycle::Invoke(*component, "OnCollisionExit", [&] { component->OnCollisionExit(collision); });
                    break;
            }
        }
    }

    // ---- queries ----

    bool Passes(const Collider* collider, uint32_t layerMask, QueryTriggerInteraction triggers) const {
        if (!collider) return false;
        const int layer = collider->GetGameObject().Layer();
        // Layer 3 is let through when bit 3 of the mask, value 8, is set. A layer outside 0 to 31
        // has no bit and is refused before the shift.
        if (layer < 0 || layer > 31 || !((layerMask >> layer) & 1u)) return false;
        if (collider->IsTrigger()) {
            if (triggers == QueryTriggerInteraction::Ignore) return false;
            if (triggers == QueryTriggerInteraction::UseGlobal && !settings.queriesHitTriggers) return false;
        }
        return true;
    }

    // Collects the hits of a swept sphere. Bullet asks needsCollision about each object the sweep
    // may reach and then calls addSingleResult for what it hits; sphere targets are settled in the
    // first call and do not get to the second.
    struct SweepCallback : btCollisionWorld::ConvexResultCallback {
        struct Hit {
            const btCollisionObject* object;
            int child;
            float fraction;
            btVector3 point;
            btVector3 normal;
        };
        const Impl* world = nullptr;
        uint32_t layerMask = 0;
        QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal;
        btVector3 origin, direction;
        float radius = 0.f, length = 0.f;
        std::vector<Hit> hits;

        bool needsCollision(btBroadphaseProxy* proxy) const override {
            auto* object = static_cast<const btCollisionObject*>(proxy->m_clientObject);
            auto* record = static_cast<const Record*>(object->getUserPointer());
            if (!record) return false;
            // An early test that spares a sweep. It can be made only when the object has one
            // collider; for a compound the child is not known yet, so SphereCastAll tests each hit
            // again.
            if (record->children.size() == 1 && !world->Passes(record->children.front()->collider, layerMask, triggers))
                return false;
            if (object->getCollisionShape()->getShapeType() == SPHERE_SHAPE_PROXYTYPE) {
                // Sphere against sphere is a ray against the sum of the radii: done here, it
                // spares Bullet's general sweep (and its penetration solver for a ball casting
                // from where it stands).
                const_cast<SweepCallback*>(this)->SweepSphere(*object);
                return false;
            }
            return true;
        }
        btScalar addSingleResult(btCollisionWorld::LocalConvexResult& result, bool normalInWorldSpace) override {
            // For a compound Bullet puts the child index in m_triangleIndex. Without shape info -1
            // is stored, and EntryAt then returns the object's only child.
            const int child = result.m_localShapeInfo ? result.m_localShapeInfo->m_triangleIndex : -1;
            btVector3 normal = result.m_hitNormalLocal;
            if (!normalInWorldSpace) normal = result.m_hitCollisionObject->getWorldTransform().getBasis() * normal;
            hits.push_back({result.m_hitCollisionObject, child, float(result.m_hitFraction), result.m_hitPointLocal,
                            normal});
            return m_closestHitFraction;  // keep every hit, not only the nearest
        }
        // As Bullet's sweep does: a sphere already overlapping is hit at once when the cast
        // moves deeper into it, and not when it moves out.
        void SweepSphere(const btCollisionObject& object) {
            // Solves |origin + direction x t - centre| = reach for the smaller t, with `direction`
            // of length 1. With both radii 0.5 and the centre 5 ahead: reach 1, along 5, outside
            // 25 - 1 = 24, discriminant 25 - 24 = 1, so t = 5 - 1 = 4. The point reported lies on
            // the target's surface, at 4.5.
            const auto* sphere = static_cast<const btSphereShape*>(object.getCollisionShape());
            const btVector3 centre = object.getWorldTransform().getOrigin();
            const float reach = radius + float(sphere->getRadius());
            const btVector3 toCentre = centre - origin;
            const float along = toCentre.dot(direction);
            const float outside = toCentre.length2() - reach * reach;
            float t = 0.f;
            if (outside > 0.f) {
                const float discriminant = along * along - outside;
                if (along <= 0.f || discriminant < 0.f) return;
                t = along - std::sqrt(discriminant);
                if (t > length) return;
            } else if (along < 0.f) {
                return;
            }
            const btVector3 at = origin + direction * t;
            btVector3 normal = at - centre;
            // With both centres in the same place there is no direction to take, so the normal
            // faces back along the cast.
            normal = normal.length2() > 0.f ? normal.normalized() : -direction;
            hits.push_back({&object, -1, length > 0.f ? t / length : 0.f, centre + normal * sphere->getRadius(), normal});
        }
    };

    std::vector<RaycastHit> SphereCastAll(const glm::vec3& origin, float radius, const glm::vec3& direction,
                                          float maxDistance, uint32_t layerMask, QueryTriggerInteraction triggers) {
        // Components and transforms may have changed since the last step, so Bullet is brought up
        // to date first; the cast then sees them without a step having run.
        Flush();
        SyncFromTransforms(false);
        btSphereShape sphere(std::max(radius, 1e-4f));
        const btTransform from(btQuaternion::getIdentity(), ToBt(origin));
        const btTransform to(btQuaternion::getIdentity(), ToBt(origin + direction * maxDistance));
        SweepCallback sweep;
        sweep.world = this;
        sweep.layerMask = layerMask;
        sweep.triggers = triggers;
        sweep.origin = ToBt(origin);
        sweep.direction = ToBt(direction);
        sweep.radius = std::max(radius, 1e-4f);
        sweep.length = maxDistance;
        world.convexSweepTest(&sphere, from, to, sweep);
        std::vector<RaycastHit> hits;
        for (const auto& hit : sweep.hits) {
            auto* record = static_cast<const Record*>(hit.object->getUserPointer());
            Collider* collider = record ? record->ColliderAt(hit.child) : nullptr;
            if (!Passes(collider, layerMask, triggers)) continue;
            // One result per collider, the nearest: a further hit on the same collider is dropped,
            // and a nearer one replaces it in place.
            auto same = std::find_if(hits.begin(), hits.end(), [&](const RaycastHit& h) { return h.collider == collider; });
            const float distance = hit.fraction * maxDistance;
            if (same != hits.end() && same->distance <= distance) continue;
            RaycastHit out;
            out.collider = collider;
            out.rigidbody = BodyOf(collider).Get();
            out.distance = distance;
            out.point = ToGlm(hit.point);
            out.normal = glm::length(ToGlm(hit.normal)) > 0.f ? glm::normalize(ToGlm(hit.normal)) : glm::vec3(0.f);
            if (same != hits.end()) *same = out;
            else hits.push_back(out);
        }
        std::stable_sort(hits.begin(), hits.end(),
                         [](const RaycastHit& a, const RaycastHit& b) { return a.distance < b.distance; });
        return hits;
    }

    struct OverlapCallback : btCollisionWorld::ContactResultCallback {
        const btCollisionObject* probe = nullptr;
        std::vector<std::pair<const btCollisionObject*, int>> found;
        // Lets every object through, as Bullet's default test by group and mask knows nothing of
        // the query's layer mask; Passes does the filtering afterwards.
        bool needsCollision(btBroadphaseProxy*) const override { return true; }
        btScalar addSingleResult(btManifoldPoint& point, const btCollisionObjectWrapper* a, int, int indexA,
                                 const btCollisionObjectWrapper* b, int, int indexB) override {
            if (point.getDistance() > 0.f) return 0;
            if (a->getCollisionObject() == probe) found.emplace_back(b->getCollisionObject(), indexB);
            else found.emplace_back(a->getCollisionObject(), indexA);
            return 0;
        }
    };

    void OverlapSphere(const glm::vec3& center, float radius, uint32_t layerMask, QueryTriggerInteraction triggers,
                       std::vector<Collider*>& out) {
        Flush();
        SyncFromTransforms(false);
        btSphereShape sphere(std::max(radius, 1e-4f));
        // A loose object that is not added to the world, so the test leaves the simulation as it
        // was.
        btCollisionObject probe;
        probe.setCollisionShape(&sphere);
        probe.setWorldTransform(btTransform(btQuaternion::getIdentity(), ToBt(center)));
        OverlapCallback overlap;
        overlap.probe = &probe;
        world.contactTest(&probe, overlap);
        // Results are appended, and what the caller already had in `out` stays. Only the new part
        // is searched for duplicates, which arise because a collider is found once per contact
        // point.
        const size_t first = out.size();
        for (const auto& [object, child] : overlap.found) {
            auto* record = static_cast<const Record*>(object->getUserPointer());
            Collider* collider = record ? record->ColliderAt(child) : nullptr;
            if (!Passes(collider, layerMask, triggers)) continue;
            if (std::find(out.begin() + first, out.end(), collider) != out.end()) continue;
            out.push_back(collider);
        }
    }

    PhysicsSettings settings;
    float stepLength = 0.02f;
    // The world is built from this and the next three members and must be destroyed before them,
    // which the order of declaration gives. Records and shapes, declared further down, go earlier
    // still, which is why the destructor takes the objects out of the world first.
    btDefaultCollisionConfiguration configuration;
    btCollisionDispatcher dispatcher;
    btDbvtBroadphase broadphase;
    btSequentialImpulseConstraintSolver solver;
    DynamicsWorld world;

    std::vector<std::unique_ptr<ColliderEntry>> colliders;
    // Static colliders, triggers riding on bodies, and solid colliders on a body's children.
    std::vector<ColliderEntry*> statics, riders, childSolids;
    std::unordered_map<Collider*, ColliderEntry*> colliderIndex;
    std::vector<std::unique_ptr<Record>> bodies;
    std::unordered_map<Rigidbody*, Record*> bodyIndex;
    std::vector<std::unique_ptr<JointEntry>> joints;
    std::unordered_set<Record*> pendingRebuild;
    bool structureDirty = false;
    // One counter for colliders and bodies, so that the two kinds can be sorted together.
    uint64_t serials = 0;

    std::vector<Pair> current;  // the first pairCount are this step's
    size_t pairCount = 0;
    std::vector<Pair*> order;
    std::vector<Tracked> tracked, nextTracked;  // in collider registration order
    std::vector<Event> events;
};

BulletPhysicsWorld::BulletPhysicsWorld(PhysicsSettings settings) : impl_(std::make_unique<Impl>(std::move(settings))) {}

BulletPhysicsWorld::~BulletPhysicsWorld() = default;

void BulletPhysicsWorld::Step(float fixedDeltaTime) { impl_->Step(fixedDeltaTime); }

const PhysicsSettings& BulletPhysicsWorld::Settings() const { return impl_->settings; }

void BulletPhysicsWorld::SetGravity(const glm::vec3& gravity) {
    // A gravity that is not finite is ignored. Each body carries its own value in Bullet, so the
    // new one is handed to every body in the world; BodyGravity keeps custom gravity, and zero for
    // bodies that use none.
    if (!Finite(gravity)) return;
    impl_->settings.gravity = gravity;
    impl_->world.setGravity(ToBt(gravity));
    for (auto& record : impl_->bodies)
        if (record->inWorld) record->object->setGravity(impl_->BodyGravity(*record->rigidbody));
}

void BulletPhysicsWorld::SetLayersCollide(int a, int b, bool collide) {
    impl_->settings.SetLayersCollide(a, b, collide);
    // Adding each object again is what gives it a mask made from the new rule.
    for (auto& record : impl_->bodies)
        if (record->inWorld) impl_->AddToWorld(*record);
    for (auto& entry : impl_->colliders)
        if (entry->own && entry->own->inWorld) impl_->AddToWorld(*entry->own);
}

void BulletPhysicsWorld::AddCollider(Collider& collider) { impl_->AddCollider(collider); }
void BulletPhysicsWorld::RemoveCollider(Collider& collider) { impl_->RemoveCollider(collider); }
void BulletPhysicsWorld::ColliderChanged(Collider& collider) { impl_->ColliderChanged(collider); }
void BulletPhysicsWorld::AddRigidbody(Rigidbody& body) { impl_->AddRigidbody(body); }
void BulletPhysicsWorld::RemoveRigidbody(Rigidbody& body) { impl_->RemoveRigidbody(body); }
void BulletPhysicsWorld::RigidbodyChanged(Rigidbody& body) { impl_->RigidbodyChanged(body); }
void BulletPhysicsWorld::AddJoint(Joint& joint) { impl_->AddJoint(joint); }
void BulletPhysicsWorld::RemoveJoint(Joint& joint) { impl_->RemoveJoint(joint); }

glm::vec3 BulletPhysicsWorld::Velocity(const Rigidbody& body) {
    auto* record = impl_->Find(body);
    return record ? ToGlm(record->object->getLinearVelocity()) : glm::vec3(0.f);
}

void BulletPhysicsWorld::SetVelocity(Rigidbody& body, const glm::vec3& velocity) {
    auto* record = impl_->Find(body);
    // Kinematic bodies are moved by their transform or a pending move, so a velocity set by hand
    // is ignored.
    if (!record || record->kinematic) return;
    // Frozen axes have a factor of 0 and stay at rest: (1, 2, 3) with y frozen becomes (1, 0, 3).
    record->object->setLinearVelocity(ToBt(velocity) * record->object->getLinearFactor());
    record->object->activate(true);
}

glm::vec3 BulletPhysicsWorld::AngularVelocity(const Rigidbody& body) {
    auto* record = impl_->Find(body);
    return record ? ToGlm(record->object->getAngularVelocity()) : glm::vec3(0.f);
}

void BulletPhysicsWorld::SetAngularVelocity(Rigidbody& body, const glm::vec3& velocity) {
    auto* record = impl_->Find(body);
    if (!record || record->kinematic) return;
    record->object->setAngularVelocity(ToBt(velocity) * record->object->getAngularFactor());
    record->object->activate(true);
}

void BulletPhysicsWorld::AddForce(Rigidbody& body, const glm::vec3& force, ForceMode mode) {
    auto* record = impl_->Find(body);
    if (!record || record->kinematic) return;
    btRigidBody& object = *record->object;
    const btVector3 f = ToBt(force);
    // Forces add up until the next step uses them; impulses change the velocity at once.
    // Acceleration and VelocityChange multiply by the mass, which Bullet then divides out. Without
    // damping, a value of 10 on a mass of 2 with a step of 0.02 adds 0.1 as Force, 0.2 as
    // Acceleration, 5 as Impulse and 10 as VelocityChange.
    switch (mode) {
        case ForceMode::Force: object.applyCentralForce(f); break;
        case ForceMode::Acceleration: object.applyCentralForce(f * body.Mass()); break;
        case ForceMode::Impulse: object.applyCentralImpulse(f); break;
        case ForceMode::VelocityChange: object.applyCentralImpulse(f * body.Mass()); break;
    }
    object.activate(true);
}

void BulletPhysicsWorld::AddForceAtPosition(Rigidbody& body, const glm::vec3& force, const glm::vec3& position,
                                            ForceMode mode) {
    auto* record = impl_->Find(body);
    if (!record || record->kinematic) return;
    btRigidBody& object = *record->object;
    const btVector3 f = ToBt(force);
    // Bullet wants the arm from the centre of mass, while the caller gives a world position. The
    // part of the push that runs across this arm turns the body.
    const btVector3 arm = ToBt(position) - object.getCenterOfMassPosition();
    switch (mode) {
        case ForceMode::Force: object.applyForce(f, arm); break;
        case ForceMode::Acceleration: object.applyForce(f * body.Mass(), arm); break;
        case ForceMode::Impulse: object.applyImpulse(f, arm); break;
        case ForceMode::VelocityChange: object.applyImpulse(f * body.Mass(), arm); break;
    }
    object.activate(true);
}

void BulletPhysicsWorld::AddTorque(Rigidbody& body, const glm::vec3& torque, ForceMode mode) {
    auto* record = impl_->Find(body);
    if (!record || record->kinematic) return;
    btRigidBody& object = *record->object;
    const btVector3 t = ToBt(torque);
    // Inertia plays the part that mass has for a push: multiplying by it cancels the inverse
    // inertia Bullet applies, so Acceleration and VelocityChange do not depend on the body's
    // shape. The object offers the inverse in world space, hence the inversion; kinematic bodies,
    // whose inverse is zero, have already returned.
    const btMatrix3x3 inertia = object.getInvInertiaTensorWorld().inverse();
    switch (mode) {
        case ForceMode::Force: object.applyTorque(t); break;
        case ForceMode::Acceleration: object.applyTorque(inertia * t); break;
        case ForceMode::Impulse: object.applyTorqueImpulse(t); break;
        case ForceMode::VelocityChange: object.applyTorqueImpulse(inertia * t); break;
    }
    object.activate(true);
}

glm::vec3 BulletPhysicsWorld::Position(const Rigidbody& body) {
    auto* record = impl_->Find(body);
    return record ? ToGlm(record->object->getWorldTransform().getOrigin()) : body.GetTransform().Position();
}

glm::quat BulletPhysicsWorld::Rotation(const Rigidbody& body) {
    auto* record = impl_->Find(body);
    return record ? ToGlm(record->object->getWorldTransform().getRotation()) : body.GetTransform().Rotation();
}

void BulletPhysicsWorld::SetPosition(Rigidbody& body, const glm::vec3& position) {
    // The body jumps: transform, Bullet pose and interpolation pose are all set, so no velocity is
    // derived from the distance. A pending MovePosition is dropped, as it would pull a kinematic
    // body away again at the next step; a pending rotation stays.
    auto* record = impl_->Find(body);
    body.GetTransform().SetPosition(position);
    if (!record) return;
    btTransform pose = record->object->getWorldTransform();
    pose.setOrigin(ToBt(position));
    record->object->setWorldTransform(pose);
    record->object->setInterpolationWorldTransform(pose);
    record->object->activate(true);
    record->movePosition.reset();
    Pose written;
    record->watch.Changed(*record->transform, written);
    record->lastPosition = written.position;
    record->lastRotation = written.rotation;
}

void BulletPhysicsWorld::SetRotation(Rigidbody& body, const glm::quat& rotation) {
    auto* record = impl_->Find(body);
    body.GetTransform().SetRotation(rotation);
    if (!record) return;
    btTransform pose = record->object->getWorldTransform();
    pose.setRotation(ToBt(rotation));
    record->object->setWorldTransform(pose);
    record->object->setInterpolationWorldTransform(pose);
    record->object->activate(true);
    // Mirrors SetPosition: the pending rotation is dropped, and a pending position stays.
    record->moveRotation.reset();
    Pose written;
    record->watch.Changed(*record->transform, written);
    record->lastPosition = written.position;
    record->lastRotation = written.rotation;
}

void BulletPhysicsWorld::MovePosition(Rigidbody& body, const glm::vec3& position) {
    auto* record = impl_->Find(body);
    if (!record) return;
    // A dynamic body is put at the target at once. For a kinematic one the target waits for the
    // next step, where the distance covered gives it a velocity that pushes what it meets; a
    // second call before then replaces the first.
    if (!record->kinematic) {
        SetPosition(body, position);
        return;
    }
    record->movePosition = position;
}

void BulletPhysicsWorld::MoveRotation(Rigidbody& body, const glm::quat& rotation) {
    auto* record = impl_->Find(body);
    if (!record) return;
    if (!record->kinematic) {
        SetRotation(body, rotation);
        return;
    }
    record->moveRotation = rotation;
}

bool BulletPhysicsWorld::IsSleeping(const Rigidbody& body) {
    auto* record = impl_->Find(body);
    return record && !record->kinematic && record->object->getActivationState() == ISLAND_SLEEPING;
}

void BulletPhysicsWorld::Sleep(Rigidbody& body) {
    auto* record = impl_->Find(body);
    if (!record || record->kinematic) return;
    // Velocities are cleared first; otherwise the body would go on with its old speed when woken.
    record->object->setLinearVelocity(btVector3(0, 0, 0));
    record->object->setAngularVelocity(btVector3(0, 0, 0));
    record->object->setActivationState(ISLAND_SLEEPING);
}

void BulletPhysicsWorld::WakeUp(Rigidbody& body) {
    auto* record = impl_->Find(body);
    if (record && !record->kinematic) record->object->activate(true);
}

std::vector<RaycastHit> BulletPhysicsWorld::SphereCastAll(const glm::vec3& origin, float radius,
                                                          const glm::vec3& direction, float maxDistance,
                                                          uint32_t layerMask, QueryTriggerInteraction triggers) {
    return impl_->SphereCastAll(origin, radius, direction, maxDistance, layerMask, triggers);
}

void BulletPhysicsWorld::OverlapSphere(const glm::vec3& center, float radius, uint32_t layerMask,
                                       QueryTriggerInteraction triggers, std::vector<Collider*>& out) {
    impl_->OverlapSphere(center, radius, layerMask, triggers, out);
}

}  // namespace engine::physics
