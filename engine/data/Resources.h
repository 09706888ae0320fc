#pragma once

#include "engine/data/Asset.h"

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

class GameObject;

// Loads content/Resources/<path>.<kind> files, cached per path: the same instance each load
// until UnloadAll (the engine's shutdown unloads too).
class Resources {
public:
    // A data asset: <path>.asset, {"type": "TypeName", "name": optional, "fields": {...}}.
    // Null (with an error) when missing, malformed, of an unknown type or not a T.
    template <class T>
    static T* Load(const std::string& path) {
        Asset* asset = LoadAsset(path);
        if (!asset) return nullptr;
        T* typed = dynamic_cast<T*>(asset);
        if (!typed) ReportWrongType(path, *asset);
        return typed;
    }
    static Asset* LoadAsset(const std::string& path);

    // A template's prototype tree (<path>.prefab); null (with an error) when it cannot be loaded.
    static const GameObject* LoadTemplate(const std::string& path);

    // A text file: <path>.txt, else <path>.json. Not cached.
    static std::optional<std::string> LoadText(const std::string& path);

    static void UnloadAll();

    // content/Resources/<path><extension>
    static std::filesystem::path FilePath(std::string_view path, std::string_view extension);

private:
    static void ReportWrongType(const std::string& path, const Asset& asset);
};

}  // namespace engine
