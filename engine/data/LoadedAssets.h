#pragma once

#include "engine/data/Asset.h"

#include <vector>

namespace engine {

// Every data asset Resources has loaded so far (and not unloaded), ordered by path.
std::vector<Asset*> LoadedAssets();

}  // namespace engine
