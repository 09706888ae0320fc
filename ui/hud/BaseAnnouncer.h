#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

#include <glm/glm.hpp>

namespace engine::ui {
class RectTransform;
}

// A short message over the level, placed at a screen position.
class BaseAnnouncer : public engine::Component {
public:
    virtual void Initialize(glm::vec2 screenPosition);
    virtual void Show(bool /*isImmediately*/) {}
    virtual void Hide(bool /*isImmediately*/) {}

protected:
    engine::Ref<engine::ui::RectTransform> mainRect;
};
