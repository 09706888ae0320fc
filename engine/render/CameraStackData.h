#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

#include <vector>

namespace engine {

class Camera;

// A camera's place in a camera stack, beside its Camera: a base camera draws first and then
// the overlay cameras of its stack, in stack order, over its picture.
class CameraStackData : public Component {
public:
    enum class RenderType { Base = 0, Overlay = 1 };

    void Fields(FieldVisitor& v) override;

    RenderType renderType = RenderType::Base;
    std::vector<Ref<Camera>> cameraStack;

    // The data beside the camera, added when it has none.
    static CameraStackData& Of(Camera& camera);
    void AddToStack(Camera& camera);
    // Removes every entry of the camera (and entries whose camera is gone).
    void RemoveFromStack(const Camera& camera);
    bool StackContains(const Camera& camera) const;
};

}  // namespace engine
