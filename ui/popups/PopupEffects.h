#pragma once

#include <string>

namespace engine { class GameObject; class Transform; }

// The looping and one-shot effects popups put under their anchors.
class PopupEffects {
public:
    // Made at the parent's origin and set looping; null when there is no template.
    static engine::GameObject* Loop(const std::string& templatePath, engine::Transform* parent);
    // Made at the parent's origin and played once for `lifeTime` seconds.
    static engine::GameObject* PlayOnce(const std::string& templatePath, engine::Transform* parent, float lifeTime);
};
