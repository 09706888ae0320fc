#pragma once

// Registers the component types of the skin shop's building blocks (ui/shop/) with the engine's
// component registry, so templates can create them.
void RegisterShopTypes();
