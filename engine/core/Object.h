#pragma once

#include <cstdint>
#include <memory>
#include <string>

namespace engine {

// Base of everything a scene owns (game objects and components). Its life token is what
// `Ref<T>` watches: the token dies with the object, so a held Ref reads as empty afterwards.
class Object {
public:
    Object();
    virtual ~Object();
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;

    uint64_t InstanceId() const { return instanceId_; }
    std::weak_ptr<void> LifeToken() const { return life_; }

    // True once Destroy was asked for (the object may still exist until the end of the frame).
    bool IsDestroyRequested() const { return destroyRequested_; }

protected:
    void MarkDestroyRequested() { destroyRequested_ = true; }
    void KillLifeToken() { life_.reset(); }
    friend class Scene;
    friend class GameObject;
    friend class Lifecycle;

private:
    std::shared_ptr<int> life_;
    uint64_t instanceId_;
    bool destroyRequested_ = false;
};

}  // namespace engine
