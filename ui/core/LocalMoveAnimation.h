#pragma once

#include "engine/core/Ref.h"
#include "engine/ui/RectTransform.h"
#include "ui/core/BaseAnimation.h"

#include <glm/glm.hpp>

// Slides its rect (game time): in from its placed position plus `offset` on show, back out on hide.
class LocalMoveAnimation : public BaseAnimation {
public:
    void Fields(engine::FieldVisitor& v) override;
    void Awake() override;
    void Show() override;
    void Hide() override;

    bool setInBegin = false;
    glm::vec2 offset{0.f};
    glm::vec3 beginPosition{0.f};
    glm::vec3 endPosition{0.f};

private:
    void MoveTo(const glm::vec3& position, const UiAnimationInfo& info);

    engine::Ref<engine::ui::RectTransform> rectTransform_;
};
