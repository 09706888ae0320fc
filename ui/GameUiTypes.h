#pragma once

// Registers the game's screen, popup and UI component types by name, so templates can name them.
void RegisterGameUiTypes();
