/*
 * Links two cameras for the lifetime of a component. Awake turns the UI camera into an overlay and
 * adds it to the base camera's stack, and OnDestroy takes it out and makes it a base camera again.
 * UiCamera keeps a camera found by tag in m_uiCamera, so OnDestroy works on the one that Awake
 * stacked.
 */
#include "framework/ui/widgets/AddUICameraToStack.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/data/FieldVisitor.h"
#include "engine/render/Camera.h"
#include "engine/render/CameraStackData.h"

namespace Orvik::Core::Ui::Widgets {

namespace {
engine::Camera* FindTaggedCamera(const char* tag) {
    std::vector<engine::Scene*> scenes = engine::SceneManager::LoadedScenes();
    // This scene goes last, so a tagged camera in a loaded scene is found before one here.
    scenes.push_back(&engine::SceneManager::DontDestroyOnLoadScene());
    for (engine::Scene* scene : scenes) {
        if (!scene) continue;
        for (const auto& object : scene->Objects()) {
            if (!object || !object->CompareTag(tag)) continue;
            // A tagged object without a camera does not end the search.
            if (auto* camera = object->GetComponent<engine::Camera>()) return camera;
        }
    }
    return nullptr;
}
}  // namespace

void AddUICameraToStack::Fields(engine::FieldVisitor& v) {
    v.Field("m_cameraWithStack", m_cameraWithStack);
    v.Field("m_uiCamera", m_uiCamera);
}

engine::Camera* AddUICameraToStack::UiCamera() {
    if (!m_uiCamera) {
        if (engine::Camera* found = FindTaggedCamera(UI_CAMERA_TAG)) m_uiCamera = engine::Ref(found);
    }
    return m_uiCamera.Get();
}

void AddUICameraToStack::Awake() {
    engine::Camera* ui = UiCamera();
    engine::Camera* base = m_cameraWithStack.Get();
    if (!ui || !base) {
        engine::Log::Warning("AddUICameraToStack on '{}': {}; nothing is stacked", GetGameObject().Name(),
                             !ui ? "no UI camera (none given, none tagged \"UiCamera\")" : "no camera to stack onto");
        return;
    }
    engine::CameraStackData::Of(*ui).renderType = engine::CameraStackData::RenderType::Overlay;
    engine::CameraStackData::Of(*base).AddToStack(*ui);
}

void AddUICameraToStack::OnDestroy() {
    // Read directly and not through UiCamera, so that destruction never starts a tag search.
    engine::Camera* ui = m_uiCamera.Get();
    if (!ui) return;
    if (engine::Camera* base = m_cameraWithStack.Get()) engine::CameraStackData::Of(*base).RemoveFromStack(*ui);
    engine::CameraStackData::Of(*ui).renderType = engine::CameraStackData::RenderType::Base;
}

}  // namespace Orvik::Core::Ui::Widgets
