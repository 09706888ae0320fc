/*
 * Registers Splashstrap under its own name in the engine's component registry.
 */
#include "ui/splash/SplashTypes.h"

#include "engine/data/ComponentRegistry.h"
#include "ui/splash/Splashstrap.h"

void RegisterSplashTypes() { engine::ComponentRegistry::Register<Splashstrap>("Splashstrap"); }
