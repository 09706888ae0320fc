#pragma once

#include <string>
#include <unordered_map>

namespace engine {

// Execution order per component type name: lower runs first, unlisted types are 0.
// Namespaced classes may be listed by their plain name.
class ExecutionOrderTable {
public:
    void Set(const std::string& typeName, int order) { orders_[typeName] = order; }
    int Get(const std::string& typeName) const;
    void Clear() { orders_.clear(); }

private:
    std::unordered_map<std::string, int> orders_;
};

}  // namespace engine
