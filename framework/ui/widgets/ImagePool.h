/*
 * Names the component pool for images and adds nothing to it.
 */
#pragma once

#include "framework/ui/widgets/ComponentPool.h"

#include "engine/ui/Image.h"

namespace Orvik::Meta::Core::Pool {

class ImagePool : public ComponentPool<engine::ui::Image> {};

}  // namespace Orvik::Meta::Core::Pool
