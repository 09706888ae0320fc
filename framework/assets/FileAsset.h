#pragma once

#include "engine/data/AssetCatalogue.h"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace Orvik::Core::Assets {

// An asset that is one file as it is: an audio clip, a sprite, a sprite atlas or a text. It
// keeps the file's bytes; decoding them is for the back-end that plays or draws it.
class FileAsset {
public:
    FileAsset(engine::AssetKind kind, std::string path, std::string bytes)
        : kind_(kind), path_(std::move(path)), bytes_(std::move(bytes)) {}

    engine::AssetKind Kind() const { return kind_; }
    // The resource path it was loaded from, without extension.
    const std::string& Path() const { return path_; }
    const std::string& Bytes() const { return bytes_; }

    // Reads content/Resources/<path> with the first of the kind's extensions that exists; null
    // when none does or the kind is not a file kind. Fails quietly: callers report.
    static std::shared_ptr<FileAsset> Load(engine::AssetKind kind, const std::string& path);
    // The file extensions of a kind, in the order they are tried; empty for templates and data assets.
    static const std::vector<std::string_view>& Extensions(engine::AssetKind kind);

private:
    engine::AssetKind kind_;
    std::string path_;
    std::string bytes_;
};

}  // namespace Orvik::Core::Assets
