#pragma once

// Registers the start splash's component types by name, so scenes can name them.
void RegisterSplashTypes();
