#pragma once

#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/data/AssetCatalogue.h"
#include "engine/data/Resources.h"
#include "framework/assets/AssetHandle.h"
#include "framework/assets/FileAsset.h"

#include <map>
#include <memory>
#include <string>
#include <type_traits>
#include <utility>

namespace Orvik::Core::Assets {

// Loads assets by GUID, by name or by resource location, through the catalogue in content/.
// T is engine::GameObject for templates (their prototype), FileAsset for the file kinds (audio
// clips, sprites, sprite atlases, texts) or an engine::Asset type.
class AssetsProvider {
public:
    static constexpr const char* PRELOAD_LABEL = "Preload";

    AssetsProvider();

    template <class T>
    AssetHandle<const T> LoadByGuid(const std::string& guid) {
        const auto* entry = catalogue_.FindByGuid(guid);
        if (!entry) return Failed<const T>("No asset with GUID '" + guid + "' in the catalogue");
        return LoadEntry<T>(*entry);
    }

    template <class T>
    AssetHandle<const T> LoadByName(const std::string& name) {
        const auto* entry = catalogue_.FindByName(name);
        if (!entry) return Failed<const T>("No asset named '" + name + "' in the catalogue");
        return LoadEntry<T>(*entry);
    }

    template <class T>
    AssetHandle<const T> LoadAsset(const std::string& location) {
        AssetHandle<const T> handle;
        const T* result = nullptr;
        if constexpr (std::is_same_v<T, engine::GameObject>) result = engine::Resources::LoadTemplate(location);
        else result = engine::Resources::Load<T>(location);
        handle.Finish(result, result ? std::string() : "Asset '" + location + "' could not be loaded");
        return handle;
    }

    // A file asset of the given kind from a resource location; loaded once and kept.
    AssetHandle<const FileAsset> LoadFile(engine::AssetKind kind, const std::string& location);

    // Loads every asset labelled "Preload" that is a template, an audio clip, a sprite atlas, a
    // sprite or a text (other kinds are skipped), then raises PreloadCompleted.
    void PreloadAssets();

    const engine::AssetCatalogue& Catalogue() const { return catalogue_; }
    engine::Event<> PreloadCompleted;

private:
    template <class T>
    AssetHandle<const T> LoadEntry(const engine::AssetCatalogue::Entry& entry) {
        if constexpr (std::is_same_v<T, FileAsset>) return LoadFile(entry.kind, entry.path);
        else return LoadAsset<T>(entry.path);
    }

    template <class T>
    static AssetHandle<T> Failed(const std::string& error) {
        AssetHandle<T> handle;
        handle.Finish(nullptr, error);
        return handle;
    }

    engine::AssetCatalogue catalogue_;
    std::map<std::pair<engine::AssetKind, std::string>, std::shared_ptr<const FileAsset>> files_;
};

}  // namespace Orvik::Core::Assets
