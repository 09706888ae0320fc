/*
 * Loads file assets through a cache and warms up the assets labelled for preloading. Both work
 * synchronously: a handle is finished before it is returned, so PreloadAssets can read its status
 * straight away.
 */
#include "framework/assets/AssetsProvider.h"

#include "engine/core/Log.h"

#include <exception>

namespace Orvik::Core::Assets {

AssetsProvider::AssetsProvider() {
    // Without a catalogue the provider still works for callers that pass a location; lookups by
    // GUID or name need its entries.
    if (!catalogue_.Load()) engine::Log::Warning("Asset catalogue not loaded: assets can be loaded by path only");
}

AssetHandle<const FileAsset> AssetsProvider::LoadFile(engine::AssetKind kind, const std::string& location) {
    AssetHandle<const FileAsset> handle;
    // The kind is part of the key, so one location loaded as a sprite and as a text gives two
    // entries.
    const auto key = std::make_pair(kind, location);
    auto it = files_.find(key);
    if (it == files_.end()) {
        auto loaded = FileAsset::Load(kind, location);
        if (!loaded) {
            // A failure is not cached, so the next call tries the file again.
            handle.Finish(nullptr, "File asset '" + location + "' could not be loaded");
            return handle;
        }
        it = files_.emplace(key, std::move(loaded)).first;
    }
    // The handle carries a raw pointer. The map owns the asset and never drops an entry, so the
    // pointer is valid as long as the provider lives.
    handle.Finish(it->second.get());
    return handle;
}

void AssetsProvider::PreloadAssets() {
    try {
        for (const auto* entry : catalogue_.WithLabel(PRELOAD_LABEL)) {
            bool loaded = true;
            switch (entry->kind) {
                case engine::AssetKind::Prefab: loaded = engine::Resources::LoadTemplate(entry->path) != nullptr; break;
                case engine::AssetKind::Audio:
                case engine::AssetKind::SpriteAtlas:
                case engine::AssetKind::Sprite:
                case engine::AssetKind::Text: loaded = LoadFile(entry->kind, entry->path).Status() == AssetStatus::Succeeded; break;
                // Continues the for loop, not just the switch, so the failure check below is
                // skipped.
                case engine::AssetKind::Asset: continue;  // not a kind that is preloaded
            }
            if (!loaded) engine::Log::Error("Preloading '{}' ({}) failed", entry->path, entry->guid);
        }
        // Raised even when single assets failed, as those are only logged; an exception from the
        // loop skips it.
        PreloadCompleted.Raise();
    } catch (const std::exception& e) {
        engine::Log::Error("Preloading assets failed: {}", e.what());
    }
}

}  // namespace Orvik::Core::Assets
