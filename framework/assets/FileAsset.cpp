/*
 * Finds the file behind a resource path by trying the extensions of its kind, and reads it whole.
 */
#include "framework/assets/FileAsset.h"

#include "engine/data/Resources.h"

#include <fstream>
#include <iterator>

namespace Orvik::Core::Assets {

const std::vector<std::string_view>& FileAsset::Extensions(engine::AssetKind kind) {
    // The lists are static because the method returns references to them, the empty one included.
    static const std::vector<std::string_view> audio{".wav", ".ogg"};
    static const std::vector<std::string_view> sprite{".png"};
    static const std::vector<std::string_view> atlas{".spriteatlas"};
    static const std::vector<std::string_view> text{".txt", ".json"};
    static const std::vector<std::string_view> none;
    switch (kind) {
        case engine::AssetKind::Audio: return audio;
        case engine::AssetKind::Sprite: return sprite;
        case engine::AssetKind::SpriteAtlas: return atlas;
        case engine::AssetKind::Text: return text;
        case engine::AssetKind::Prefab:
        case engine::AssetKind::Asset: break;
    }
    return none;
}

// The first file that opens ends the search. An audio path "click" tries click.wav, then
// click.ogg, so with both present the .ogg is not read. A kind without extensions skips the loop
// and gives null.
std::shared_ptr<FileAsset> FileAsset::Load(engine::AssetKind kind, const std::string& path) {
    for (const auto extension : Extensions(kind)) {
        // Binary mode keeps the bytes as they are on disk, without newline translation.
        std::ifstream in(engine::Resources::FilePath(path, extension), std::ios::binary);
        if (!in) continue;
        std::string bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
        if (in.bad()) return nullptr;
        // An empty file still gives an asset, with no bytes; null is kept for failure.
        return std::make_shared<FileAsset>(kind, path, std::move(bytes));
    }
    return nullptr;
}

}  // namespace Orvik::Core::Assets
