#include "gameplay/GameplayTypes.h"

#include "engine/data/ComponentRegistry.h"
#include "gameplay/BackgroundSuspender.h"
#include "gameplay/EffectHandler.h"
#include "gameplay/Emoji.h"
#include "gameplay/PoolManager.h"
#include "gameplay/PoolObject.h"

// Shared by the gameplay areas: each registers its types in its own block, by small edits.
void RegisterGameplayTypes() {
    using engine::ComponentRegistry;

    // effects, pool, device checks, emoji bubbles
    ComponentRegistry::Register<PoolManager>("PoolManager");
    ComponentRegistry::Register<PoolObject>("PoolObject");
    ComponentRegistry::Register<BackgroundSuspender>("BackgroundSuspender");
    ComponentRegistry::Register<EffectHandler>("EffectHandler");
    ComponentRegistry::Register<Emoji>("Emoji");
}
