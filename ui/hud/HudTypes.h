#pragma once

// Registers the component types of the in-level HUD (ui/hud/) with the engine's component
// registry, so templates and scenes can create them.
void RegisterHudTypes();
