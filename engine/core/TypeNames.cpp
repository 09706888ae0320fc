#include "engine/core/TypeNames.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>
#include <mutex>
#include <unordered_map>

namespace engine {

std::string TypeNames::Of(const std::type_info& type) { return Of(std::type_index(type)); }

std::string TypeNames::Of(std::type_index type) {
    // Demangling allocates; a type's name never changes, so each is worked out once.
    static std::mutex mutex;
    static auto* cache = new std::unordered_map<std::type_index, std::string>();
    std::lock_guard lock(mutex);
    if (auto it = cache->find(type); it != cache->end()) return it->second;
    int status = 0;
    std::unique_ptr<char, void (*)(void*)> demangled(abi::__cxa_demangle(type.name(), nullptr, nullptr, &status),
                                                     std::free);
    std::string name = status == 0 && demangled ? std::string(demangled.get()) : std::string(type.name());
    return cache->emplace(type, std::move(name)).first->second;
}

std::string TypeNames::ShortName(const std::type_info& type) {
    std::string full = Of(type);
    // Template arguments may hold "::" themselves; cut at the last separator before any '<'.
    const size_t angle = full.find('<');
    const size_t sep = full.rfind("::", angle == std::string::npos ? std::string::npos : angle);
    return sep == std::string::npos ? full : full.substr(sep + 2);
}

}  // namespace engine
