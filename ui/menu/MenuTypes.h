#pragma once

// Registers the menu's components (setting buttons, video-button tint) and the support settings
// asset with the component registry.
void RegisterMenuTypes();
