#include "engine/render/CameraStackData.h"

#include "engine/core/GameObject.h"
#include "engine/data/FieldVisitor.h"
#include "engine/render/Camera.h"

#include <algorithm>

namespace engine {

void CameraStackData::Fields(FieldVisitor& v) {
    v.Field("renderType", renderType, {"Base", "Overlay"});
    v.Field("cameraStack", cameraStack);
}

CameraStackData& CameraStackData::Of(Camera& camera) {
    if (auto* data = camera.GetGameObject().GetComponent<CameraStackData>()) return *data;
    return *camera.GetGameObject().AddComponent<CameraStackData>();
}

void CameraStackData::AddToStack(Camera& camera) { cameraStack.emplace_back(&camera); }

void CameraStackData::RemoveFromStack(const Camera& camera) {
    std::erase_if(cameraStack, [&](const Ref<Camera>& entry) { return !entry || entry.Get() == &camera; });
}

bool CameraStackData::StackContains(const Camera& camera) const {
    return std::any_of(cameraStack.begin(), cameraStack.end(), [&](const Ref<Camera>& e) { return e.Get() == &camera; });
}

}  // namespace engine
