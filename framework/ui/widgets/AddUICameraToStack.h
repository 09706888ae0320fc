#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class Camera;
}

namespace Orvik::Core::Ui::Widgets {

// Puts the UI camera into a scene camera's stack as an overlay, and takes it out again when
// destroyed. The UI camera is the one on the object tagged "UiCamera" unless one is given.
class AddUICameraToStack : public engine::Component {
public:
    static constexpr const char* UI_CAMERA_TAG = "UiCamera";

    void Fields(engine::FieldVisitor& v) override;
    void Awake() override;
    void OnDestroy() override;

    // Looked up by tag on first use and kept; null when there is none.
    engine::Camera* UiCamera();

    engine::Ref<engine::Camera> m_cameraWithStack;
    engine::Ref<engine::Camera> m_uiCamera;
};

}  // namespace Orvik::Core::Ui::Widgets
