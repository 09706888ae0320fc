#pragma once

#include "engine/data/Asset.h"

namespace engine {

// A picture a camera draws into instead of the screen (content/Resources/<path>.asset, type
// "RenderTexture"); a raw image on a canvas shows it. Headless it is only its size.
class RenderTexture : public Asset {
public:
    static constexpr const char* kTypeName = "RenderTexture";

    void Fields(FieldVisitor& v) override;

    int Width() const { return width_; }
    int Height() const { return height_; }

private:
    int width_ = 512;
    int height_ = 512;
};

}  // namespace engine
