#pragma once

#include "engine/data/Asset.h"
#include "engine/data/TemplateTree.h"

#include <memory>
#include <set>
#include <string>
#include <unordered_map>

namespace engine {

// What one engine has loaded through Resources; freed with the engine, after everything that
// may still read an asset.
struct ResourcesCache {
    std::unordered_map<std::string, std::unique_ptr<Asset>> assets;
    std::unordered_map<std::string, std::unique_ptr<TemplateTree>> templates;
    std::set<std::string> loading;  // templates being read, to catch one that nests itself
};

}  // namespace engine
