#pragma once

#include "engine/render/ImageFile.h"

namespace engine {

// A picture on the GL side. Single-channel textures (a font's glyphs) keep their coverage in red.
class GlTexture {
public:
    explicit GlTexture(const ImageFile& image);
    GlTexture(int width, int height, const unsigned char* alpha);
    // An RGBA picture that changes (a video's frames): rows top first, without mipmaps.
    GlTexture(int width, int height);
    // Replaces the whole picture of a texture made by the constructor above; `rgba` holds
    // width * height * 4 bytes.
    void Upload(const unsigned char* rgba);
    ~GlTexture();
    GlTexture(const GlTexture&) = delete;
    GlTexture& operator=(const GlTexture&) = delete;

    void Bind(int unit = 0) const;
    unsigned Id() const { return id_; }
    int Width() const { return width_; }
    int Height() const { return height_; }

private:
    unsigned id_ = 0;
    int width_ = 0;
    int height_ = 0;
};

}  // namespace engine
