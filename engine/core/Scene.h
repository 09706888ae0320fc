#pragma once

#include "engine/core/GameObject.h"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// A loaded scene: owns its game objects in scene order.
class Scene {
public:
    Scene(std::string name, int buildIndex);
    ~Scene();
    Scene(const Scene&) = delete;
    Scene& operator=(const Scene&) = delete;

    const std::string& Name() const { return name_; }
    int BuildIndex() const { return buildIndex_; }
    bool IsLoaded() const { return loaded_; }
    // A scene is valid while the scene manager holds it (it stops being valid once unloaded).
    bool IsValid() const { return valid_; }

    GameObject* CreateGameObject(std::string name, Transform* parent = nullptr);
    std::vector<GameObject*> GetRootGameObjects() const;
    const std::vector<std::unique_ptr<GameObject>>& Objects() const;
    size_t ObjectCount() const { return objects_.size() - holes_; }
    // "Root/Child" path among the scene's root objects.
    GameObject* Find(std::string_view path) const;

    // Moves an object and its children to another scene (keeping them alive).
    static void MoveHierarchy(GameObject& root, Scene& to);

private:
    friend class Lifecycle;
    friend class SceneManager;
    friend class Engine;
    std::unique_ptr<GameObject> Release(GameObject* object);
    void Adopt(std::unique_ptr<GameObject> object);

    std::string name_;
    int buildIndex_;
    bool loaded_ = true;
    bool valid_ = true;
    // Releasing an object leaves a hole (each object knows its slot), so taking a whole scene
    // apart costs one pass, not a search and a shift per object; holes go at the next read.
    void Compact() const;
    mutable std::vector<std::unique_ptr<GameObject>> objects_;
    mutable size_t holes_ = 0;
};

}  // namespace engine
