/*
 * Hands its object to the scene manager in Start, not in Awake.
 */
#include "framework/utils/KeepAlive.h"

#include "engine/core/SceneManager.h"

namespace Orvik::Core::Utils {

void KeepAlive::Start() { engine::SceneManager::DontDestroyOnLoad(GetGameObject()); }

}  // namespace Orvik::Core::Utils
