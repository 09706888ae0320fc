/*
 * Loads textures on demand and keeps them, together with the paths that failed, for the cache's
 * lifetime. Entries are never erased, so a pointer from Get stays valid as long as the cache does.
 */
#include "engine/render/GlTextureCache.h"

#include "engine/core/Log.h"
#include "engine/data/Resources.h"

#include <filesystem>

namespace engine {

GlTextureCache::GlTextureCache() {
    ImageFile white;
    white.width = white.height = 1;
    white.pixels = {255, 255, 255, 255};
    white_ = std::make_unique<GlTexture>(white);
}

const GlTexture* GlTextureCache::Get(const std::string& path) {
    if (path.empty()) return white_.get();
    if (auto it = textures_.find(path); it != textures_.end()) return it->second.get();
    // A failed path is not tried again, so a file added later is not picked up by this cache.
    if (missing_.count(path)) return nullptr;
    const auto file = Resources::FilePath(path, ".png");
    std::error_code error;
    if (!std::filesystem::is_regular_file(file, error)) {
        Log::Warning("Picture '{}' is missing ({}): drawn as a plain rect of its colour", path, file.string());
        missing_.insert(path);
        return nullptr;
    }
    auto image = ImageFile::Load(file.string());  // a broken file says why itself
    if (!image) {
        missing_.insert(path);
        return nullptr;
    }
    // The slot is made only after a successful load, so textures_ never holds a null for a failed
    // path.
    auto& slot = textures_[path];
    slot = std::make_unique<GlTexture>(*image);
    return slot.get();
}

}  // namespace engine
