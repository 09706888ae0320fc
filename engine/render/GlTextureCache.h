#pragma once

#include "engine/render/GlTexture.h"

#include <map>
#include <memory>
#include <set>
#include <string>

namespace engine {

// Pictures by resource path, loaded on first use. A picture that is missing or broken is
// reported once and drawn as a plain rect of its colour (the white texture) from then on.
class GlTextureCache {
public:
    GlTextureCache();
    // Null when the picture is missing; never null for an empty path's white.
    const GlTexture* Get(const std::string& path);
    const GlTexture& White() const { return *white_; }

private:
    std::unique_ptr<GlTexture> white_;
    std::map<std::string, std::unique_ptr<GlTexture>> textures_;
    std::set<std::string> missing_;
};

}  // namespace engine
