#pragma once

namespace engine {
class GameObject;
}

namespace engine::ui {

class Graphic;

// One graphic under a point, valid inside the call that produced it.
struct RaycastResult {
    GameObject* gameObject = nullptr;
    Graphic* graphic = nullptr;
    int sortOrder = 0;
    // Position in draw order (higher is drawn later, on top).
    int depth = 0;
};

}  // namespace engine::ui
