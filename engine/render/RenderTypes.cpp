#include "engine/render/RenderTypes.h"

#include "engine/data/ComponentRegistry.h"
#include "engine/render/AudioListener.h"
#include "engine/render/Camera.h"

namespace engine {

void RegisterRenderTypes() {
    ComponentRegistry::Register<Camera>("Camera");
    ComponentRegistry::Register<AudioListener>("AudioListener");
}

}  // namespace engine
