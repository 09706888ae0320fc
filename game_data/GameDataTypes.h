#pragma once

// Registers the component and asset types of the game's player data (game_data/) with the
// engine's component registry, so templates, scenes and asset files can create them.
void RegisterGameDataTypes();
