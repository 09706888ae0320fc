#pragma once

#include "engine/core/GameObject.h"
#include "engine/render/Bounds.h"

namespace Orvik::Core::Utils {

class ObjectBounds {
public:
    // The world box around every renderer with a mesh in the object's active hierarchy,
    // switched-off renderers included. A renderer whose box has no size is left out; with
    // no box at all the answer has zero centre and size.
    static engine::Bounds Calculate(const engine::GameObject& root);
};

}  // namespace Orvik::Core::Utils
