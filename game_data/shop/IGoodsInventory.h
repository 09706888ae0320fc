/*
 * Describes a list of goods that its user fills with Initialize, follows through
 * OnInventoryUpdated and lets go with Dispose.
 */
#pragma once

#include "engine/core/Event.h"
#include "game_data/shop/IGood.h"

#include <memory>
#include <vector>

namespace Shop {

class IGoodsInventory {
public:
    virtual ~IGoodsInventory() = default;
    virtual const std::vector<std::shared_ptr<IGood>>& Inventory() const = 0;
    virtual engine::Event<>& OnInventoryUpdated() = 0;
    virtual void Initialize() = 0;
    virtual void Dispose() = 0;
};

}  // namespace Shop
