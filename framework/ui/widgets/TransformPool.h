/*
 * Names the component pool for engine transforms as a plain, non-template class.
 */
#pragma once

#include "framework/ui/widgets/ComponentPool.h"

#include "engine/core/Transform.h"

namespace Orvik::Meta::Core::Pool {

class TransformPool : public ComponentPool<engine::Transform> {};

}  // namespace Orvik::Meta::Core::Pool
