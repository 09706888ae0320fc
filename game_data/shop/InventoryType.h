/*
 * Splits owned items into humans and balls; the values index kInventoryTypeNames.
 */
#pragma once

namespace Shop {

enum class InventoryType { Human = 0, Ball = 1, None = 2 };

}  // namespace Shop
