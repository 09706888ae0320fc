/*
 * Stores position, rotation and scale relative to the parent and derives world values by climbing
 * the parent chain on each call. World setters do the reverse and convert into the parent's space
 * before storing. SetParent is where hierarchy, scene ownership and active state meet, so its
 * steps depend on their order. Parent and child pointers are plain links that own nothing.
 */
#include "engine/core/Transform.h"

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"

#include <glm/gtc/matrix_transform.hpp>

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

// fmod keeps the sign, so -90 becomes 270. Results from 359.9995 up snap to 0, so that rounding
// noise just below zero does not read as a full turn.
float Wrap360(float degrees) {
    float d = std::fmod(degrees, 360.f);
    if (d < 0) d += 360.f;
    if (d >= 359.9995f) d = 0.f;
    return d;
}

}  // namespace

glm::quat Transform::FromEuler(const glm::vec3& degrees) {
    const glm::vec3 r = glm::radians(degrees);
    const glm::quat qx = glm::angleAxis(r.x, glm::vec3(1, 0, 0));
    const glm::quat qy = glm::angleAxis(r.y, glm::vec3(0, 1, 0));
    const glm::quat qz = glm::angleAxis(r.z, glm::vec3(0, 0, 1));
    // Applies z first, then x, then y; ToEuler relies on this order.
    return glm::normalize(qy * qx * qz);
}

glm::vec3 Transform::ToEuler(const glm::quat& q) {
    const glm::mat3 m = glm::mat3_cast(glm::normalize(q));
    auto at = [&](int row, int col) { return m[col][row]; };
    // In this rotation order, row 1, column 2 holds -sin(x). The clamp stops rounding from pushing
    // asin outside its domain, which would give NaN.
    const float sx = std::clamp(-at(1, 2), -1.f, 1.f);
    float x = std::asin(sx);
    float y, z;
    if (std::abs(sx) < 0.99999f) {
        y = std::atan2(at(0, 2), at(2, 2));
        z = std::atan2(at(1, 0), at(1, 1));
    } else {
        // With x near 90 or -90 degrees, y and z turn about the same axis. z is fixed at 0 and y
        // takes the whole turn.
        y = std::atan2(-at(2, 0), at(0, 0));
        z = 0.f;
    }
    return {Wrap360(glm::degrees(x)), Wrap360(glm::degrees(y)), Wrap360(glm::degrees(z))};
}

glm::mat4 Transform::LocalMatrix() const {
    glm::mat4 m = glm::translate(glm::mat4(1.f), localPosition_);
    m *= glm::mat4_cast(localRotation_);
    return glm::scale(m, localScale_);
}

glm::mat4 Transform::LocalToWorldMatrix() const {
    return parent_ ? parent_->LocalToWorldMatrix() * LocalMatrix() : LocalMatrix();
}

glm::vec3 Transform::TransformPoint(const glm::vec3& p) const {
    return glm::vec3(LocalToWorldMatrix() * glm::vec4(p, 1.f));
}

glm::vec3 Transform::InverseTransformPoint(const glm::vec3& p) const {
    return glm::vec3(WorldToLocalMatrix() * glm::vec4(p, 1.f));
}

glm::vec3 Transform::Position() const { return parent_ ? parent_->TransformPoint(localPosition_) : localPosition_; }

void Transform::SetPosition(const glm::vec3& p) { localPosition_ = parent_ ? parent_->InverseTransformPoint(p) : p; }

glm::quat Transform::Rotation() const { return parent_ ? parent_->Rotation() * localRotation_ : localRotation_; }

void Transform::SetRotation(const glm::quat& q) {
    // World rotation is parent * local, so the parent's inverse goes on the left.
    localRotation_ = glm::normalize(parent_ ? glm::inverse(parent_->Rotation()) * q : q);
}

// Multiplies per axis and ignores rotation, so skew from a rotated child under an unevenly scaled
// parent does not show.
glm::vec3 Transform::LossyScale() const { return parent_ ? parent_->LossyScale() * localScale_ : localScale_; }

void Transform::LookAt(const glm::vec3& worldTarget, const glm::vec3& up) {
    const glm::vec3 dir = worldTarget - Position();
    // A target at nearly the same position gives no direction to normalize, so the rotation stays.
    if (glm::length(dir) < 1e-6f) return;
    // glm looks down -Z; our forward is +Z.
    SetRotation(glm::quatLookAtLH(glm::normalize(dir), up));
}

void Transform::DetachFromParent() {
    if (!parent_) return;
    auto& siblings = parent_->children_;
    siblings.erase(std::remove(siblings.begin(), siblings.end(), this), siblings.end());
    parent_ = nullptr;
}

void Transform::SetParent(Transform* parent, bool worldPositionStays) {
    if (parent == parent_) return;
    // Starts at the new parent itself, so parenting to oneself is refused as well.
    for (Transform* p = parent; p; p = p->parent_) {
        if (p == this) return;  // would make a cycle
    }
    // Read before detaching, since all three climb through the old parent.
    const glm::vec3 position = Position();
    const glm::quat rotation = Rotation();
    const glm::vec3 scale = LossyScale();
    DetachFromParent();
    parent_ = parent;
    if (parent_) parent_->children_.push_back(this);
    if (worldPositionStays) {
        SetPosition(position);
        SetRotation(rotation);
        const glm::vec3 parentScale = parent_ ? parent_->LossyScale() : glm::vec3(1.f);
        // World scale 2 under a parent of scale 4 is stored as 0.5. An axis on which the parent's
        // scale is 0 cannot be divided and keeps the world value.
        localScale_ = glm::vec3(parentScale.x != 0 ? scale.x / parentScale.x : scale.x,
                                parentScale.y != 0 ? scale.y / parentScale.y : scale.y,
                                parentScale.z != 0 ? scale.z / parentScale.z : scale.z);
    }
    GameObject& self = GetGameObject();
    // Ownership follows the new parent's scene. Detaching to no parent leaves the object in the
    // scene it is in.
    if (parent_ && parent_->GetGameObject().GetScene() != self.GetScene() && parent_->GetGameObject().GetScene())
        Scene::MoveHierarchy(self, *parent_->GetGameObject().GetScene());
    self.RefreshActiveInHierarchy();
}

int Transform::GetSiblingIndex() const {
    // Roots have no sibling list, so their index is their place among the scene's roots, or 0 if
    // not found there.
    if (!parent_) {
        auto* scene = GetGameObject().GetScene();
        if (!scene) return 0;
        auto roots = scene->GetRootGameObjects();
        for (size_t i = 0; i < roots.size(); ++i) {
            if (&roots[i]->GetTransform() == this) return static_cast<int>(i);
        }
        return 0;
    }
    auto& s = parent_->children_;
    return static_cast<int>(std::find(s.begin(), s.end(), this) - s.begin());
}

void Transform::SetSiblingIndex(int index) {
    if (!parent_) return;
    auto& s = parent_->children_;
    s.erase(std::remove(s.begin(), s.end(), this), s.end());
    // Clamped after the removal, so among three children index 9 becomes 2, the last place.
    index = std::clamp(index, 0, static_cast<int>(s.size()));
    s.insert(s.begin() + index, this);
}

Transform* Transform::Find(std::string_view path) const {
    const Transform* current = this;
    while (!path.empty()) {
        const size_t slash = path.find('/');
        const std::string_view part = path.substr(0, slash);
        path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
        // Empty parts are skipped, so "A//B" finds the same as "A/B", and an empty path returns
        // this transform.
        if (part.empty()) continue;
        const Transform* next = nullptr;
        for (auto* child : current->children_) {
            if (child->GetGameObject().Name() == part) {
                next = child;
                // The first child of that name is taken, with no return to a later namesake if the
                // rest fails.
                break;
            }
        }
        if (!next) return nullptr;
        current = next;
    }
    return const_cast<Transform*>(current);
}

Transform* Transform::Root() {
    Transform* t = this;
    while (t->parent_) t = t->parent_;
    return t;
}

bool Transform::IsChildOf(const Transform& other) const {
    // Starts at this transform, so it counts as a child of itself.
    for (const Transform* t = this; t; t = t->parent_) {
        if (t == &other) return true;
    }
    return false;
}

}  // namespace engine
