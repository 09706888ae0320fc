/*
 * Adds a lock query to the unlock interface, so a manager is itself a service.
 */
#pragma once

#include "game_data/unlock/IUnlockService.h"

namespace Shop {

class IUnlockManager : public IUnlockService {
public:
    virtual bool IsLocked(const IGood& item) const = 0;
};

}  // namespace Shop
