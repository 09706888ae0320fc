#pragma once

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/data/ResourceRef.h"

namespace engine {
class Collider;
class Renderer;
}  // namespace engine

// A target of the aim challenge. The challenge shows and hides it; the ball hitting it counts
// once in the circle's life, even if it is shown again afterwards.
class TargetCircle : public engine::Component {
public:
    void Fields(engine::FieldVisitor& v) override;
    void OnCollisionEnter(engine::Collision& collision) override;

    void Show();
    void Hide();
    bool IsColided() const { return isColided; }

    // The ball hit this circle (once).
    engine::Event<> OnTargetCollision;

    // Editor settings.
    engine::Ref<engine::Renderer> circleRenderer;
    engine::Ref<engine::Collider> circleCollider;
    engine::ResourceRef<engine::GameObject> showEffect;
    engine::ResourceRef<engine::GameObject> hitEffect;

private:
    void SetVisible(bool visible);

    bool isColided = false;
};
