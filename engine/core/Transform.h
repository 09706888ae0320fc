/*
 * Stores a pose relative to the parent as position, unit quaternion and scale, with no cached
 * world pose among the fields. The inline world helpers all go through Position(), Rotation(),
 * SetRotation() or LocalToWorldMatrix(). Euler angles exist only at the interface: they are
 * converted to a quaternion on the way in and back on the way out.
 */
#pragma once

#include "engine/core/Component.h"

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include <string_view>
#include <vector>

namespace engine {

// Position, rotation and scale of a game object and its place in the hierarchy. Euler angles
// are in degrees and apply in the order Z, then X, then Y (roll, pitch, yaw), as editor values are.
class Transform : public Component {
public:

    glm::vec3 LocalPosition() const { return localPosition_; }
    void SetLocalPosition(const glm::vec3& p) { localPosition_ = p; }
    glm::quat LocalRotation() const { return localRotation_; }
    // Normalising here stops rounding errors from building up when Rotate multiplies onto the
    // stored value again and again.
    void SetLocalRotation(const glm::quat& q) { localRotation_ = glm::normalize(q); }
    glm::vec3 LocalScale() const { return localScale_; }
    void SetLocalScale(const glm::vec3& s) { localScale_ = s; }
    // Recomputed from the quaternion, which does not remember the numbers that were set: 370 and
    // 10 degrees about one axis store the same orientation.
    glm::vec3 LocalEulerAngles() const { return ToEuler(localRotation_); }
    void SetLocalEulerAngles(const glm::vec3& degrees) { localRotation_ = FromEuler(degrees); }

    glm::vec3 Position() const;
    void SetPosition(const glm::vec3& p);
    glm::quat Rotation() const;
    void SetRotation(const glm::quat& q);
    glm::vec3 EulerAngles() const { return ToEuler(Rotation()); }
    void SetEulerAngles(const glm::vec3& degrees) { SetRotation(FromEuler(degrees)); }
    glm::vec3 LossyScale() const;

    glm::vec3 Forward() const { return Rotation() * glm::vec3(0, 0, 1); }
    glm::vec3 Right() const { return Rotation() * glm::vec3(1, 0, 0); }
    glm::vec3 Up() const { return Rotation() * glm::vec3(0, 1, 0); }

    glm::mat4 LocalMatrix() const;
    glm::mat4 LocalToWorldMatrix() const;
    // Inverted anew on each call, so keep the result when converting many points.
    glm::mat4 WorldToLocalMatrix() const { return glm::inverse(LocalToWorldMatrix()); }
    glm::vec3 TransformPoint(const glm::vec3& p) const;
    glm::vec3 InverseTransformPoint(const glm::vec3& p) const;
    // Uses the rotation alone, so position and scale have no effect and the vector keeps its
    // length.
    glm::vec3 TransformDirection(const glm::vec3& d) const { return Rotation() * d; }
    glm::vec3 InverseTransformDirection(const glm::vec3& d) const { return glm::inverse(Rotation()) * d; }
    // The delta is along world axes, because it is added to the world position.
    void Translate(const glm::vec3& delta) { SetPosition(Position() + delta); }
    // Multiplying on the right turns about the transform's own axes, not the parent's.
    void Rotate(const glm::vec3& eulerDegrees) { SetLocalRotation(localRotation_ * FromEuler(eulerDegrees)); }
    void LookAt(const glm::vec3& worldTarget, const glm::vec3& up = {0, 1, 0});

    Transform* Parent() const { return parent_; }
    // Keeps the world pose unless worldPositionStays is false.
    void SetParent(Transform* parent, bool worldPositionStays = true);
    size_t ChildCount() const { return children_.size(); }
    Transform* GetChild(size_t index) const { return index < children_.size() ? children_[index] : nullptr; }
    const std::vector<Transform*>& Children() const { return children_; }
    int GetSiblingIndex() const;
    void SetSiblingIndex(int index);
    // The cast to int comes before the subtraction, so no parent gives -1 instead of a wrapped
    // size_t. With three siblings the index passed is 2.
    void SetAsLastSibling() { SetSiblingIndex(static_cast<int>(parent_ ? parent_->children_.size() : 0) - 1); }
    // "Child/Grandchild" path from this transform; nullptr when nothing matches.
    Transform* Find(std::string_view path) const;
    Transform* Root();
    bool IsChildOf(const Transform& other) const;

    static glm::quat FromEuler(const glm::vec3& degrees);
    static glm::vec3 ToEuler(const glm::quat& q);

private:
    friend class GameObject;
    friend class Scene;
    friend class Lifecycle;
    void DetachFromParent();

    glm::vec3 localPosition_{0.f};
    // The constructor takes w first, so this is the identity rotation.
    glm::quat localRotation_{1.f, 0.f, 0.f, 0.f};
    glm::vec3 localScale_{1.f};
    Transform* parent_ = nullptr;
    std::vector<Transform*> children_;
};

}  // namespace engine
