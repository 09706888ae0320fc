#pragma once

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include <functional>
#include <string>

namespace engine {

class GameObject;
class Transform;

// Runs on the new root after every object, component and field of the copy is in place and
// before any of its Awakes (dependency injection uses it).
using BeforeAwake = std::function<void(GameObject& root)>;

// Copies the template at content/Resources/<templatePath>.prefab into the parent's scene (else
// the active scene), under `parent` with the template's pose as local pose. Null, with an error,
// when the template cannot be loaded or there is no scene.
GameObject* Instantiate(const std::string& templatePath, Transform* parent = nullptr, const BeforeAwake& beforeAwake = {});
// As above, then places the root at a world position and rotation.
GameObject* Instantiate(const std::string& templatePath, const glm::vec3& position, const glm::quat& rotation,
                        Transform* parent = nullptr, const BeforeAwake& beforeAwake = {});
// Copies a prototype or a live object (with its children). References inside the copied
// hierarchy point at the copies; references outside it keep their targets.
GameObject* Instantiate(const GameObject& original, Transform* parent = nullptr, const BeforeAwake& beforeAwake = {});
GameObject* Instantiate(const GameObject& original, const glm::vec3& position, const glm::quat& rotation,
                        Transform* parent = nullptr, const BeforeAwake& beforeAwake = {});

}  // namespace engine
