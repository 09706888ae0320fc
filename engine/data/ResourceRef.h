#pragma once

#include "engine/data/Resources.h"

#include <string>
#include <type_traits>

namespace engine {

class GameObject;

// A field that names a resource by path ("Goals/Goal") and loads it when asked:
// ResourceRef<GameObject> is a template, ResourceRef<SomeAsset> a data asset.
template <class T>
class ResourceRef {
public:
    ResourceRef() = default;
    explicit ResourceRef(std::string path) : path_(std::move(path)) {}

    const std::string& Path() const { return path_; }
    void SetPath(std::string path) { path_ = std::move(path); }
    std::string& MutablePath() { return path_; }
    bool Empty() const { return path_.empty(); }

    // Null when empty or when the resource cannot be loaded (that logs an error). A type that
    // is not a template nor a data asset loads through its own static LoadResource(path).
    auto Get() const {
        if constexpr (std::is_same_v<T, GameObject>) {
            return path_.empty() ? nullptr : Resources::LoadTemplate(path_);
        } else if constexpr (requires(const std::string& p) { T::LoadResource(p); }) {
            return path_.empty() ? decltype(T::LoadResource(path_)){} : T::LoadResource(path_);
        } else {
            return path_.empty() ? nullptr : Resources::Load<T>(path_);
        }
    }

private:
    std::string path_;
};

}  // namespace engine
