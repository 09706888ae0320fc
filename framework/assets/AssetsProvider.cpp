#include "framework/assets/AssetsProvider.h"

#include "engine/core/Log.h"

#include <exception>
#include <filesystem>

namespace Orvik::Core::Assets {

AssetsProvider::AssetsProvider() {
    if (!catalogue_.Load()) engine::Log::Warning("Asset catalogue not loaded: assets can be loaded by path only");
}

void AssetsProvider::PreloadAssets() {
    try {
        for (const auto* entry : catalogue_.WithLabel(PRELOAD_LABEL)) {
            switch (entry->kind) {
                case engine::AssetKind::Prefab: engine::Resources::LoadTemplate(entry->path); break;
                case engine::AssetKind::Asset: engine::Resources::LoadAsset(entry->path); break;
                case engine::AssetKind::Text: engine::Resources::LoadText(entry->path); break;
                case engine::AssetKind::Sprite:
                case engine::AssetKind::Audio: break;  // drawn and played by backends that load them on use
            }
        }
        PreloadCompleted.Raise();
    } catch (const std::exception& e) {
        engine::Log::Error("Preloading assets failed: {}", e.what());
    }
}

}  // namespace Orvik::Core::Assets
