/*
 * Ties the physics components and the surface material to their type names in ComponentRegistry,
 * all in one call.
 */
#include "engine/physics/PhysicsTypes.h"

#include "engine/data/ComponentRegistry.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/CharacterJoint.h"
#include "engine/physics/HingeJoint.h"
#include "engine/physics/PhysicsMaterial.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"

namespace engine {

void RegisterPhysicsTypes() {
    ComponentRegistry::Register<Rigidbody>("Rigidbody");
    ComponentRegistry::Register<SphereCollider>("SphereCollider");
    ComponentRegistry::Register<BoxCollider>("BoxCollider");
    ComponentRegistry::Register<CapsuleCollider>("CapsuleCollider");
    ComponentRegistry::Register<CharacterJoint>("CharacterJoint");
    ComponentRegistry::Register<HingeJoint>("HingeJoint");
    // The material is an asset, not a component, so it goes through RegisterAsset; its name comes
    // from the class's own constant, which keeps the two the same.
    ComponentRegistry::RegisterAsset<PhysicsMaterial>(PhysicsMaterial::kTypeName);
}

}  // namespace engine
