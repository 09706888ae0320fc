#pragma once

// Registers the component types of the gameplay (gameplay/) with the engine's component registry,
// so templates and scenes can create them.
void RegisterGameplayTypes();
