/*
 * Finds resources by path and keeps assets and templates in the cache of the current engine.
 * LoadAsset creates an object through ComponentRegistry and fills it from JSON, while LoadTemplate
 * leaves the tree to TemplateLoader, which calls back here for each template nested in it. The
 * cache owns what is loaded and callers get plain pointers, which hold until UnloadAll empties it.
 */
#include "engine/data/Resources.h"

#include "engine/audio/AudioClip.h"
#include "engine/core/EngineState.h"
#include "engine/core/Log.h"
#include "engine/data/ComponentRegistry.h"
#include "engine/data/ResourcesCache.h"
#include "engine/platform/Content.h"
#include "engine/data/JsonFieldReader.h"
#include "engine/data/JsonFile.h"
#include "engine/data/LoadedAssets.h"
#include "engine/data/TemplateLoader.h"
#include "engine/data/TemplateTree.h"

#include <algorithm>
#include <fstream>
#include <iterator>
#include <memory>
#include <set>
#include <unordered_map>

namespace engine {
namespace {

ResourcesCache& C() { return *EngineState::Current().resources; }

std::string LastSegment(const std::string& path) {
    const size_t slash = path.rfind('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

}  // namespace

// The extension is appended as text because path::replace_extension would cut a dotted name:
// "Maps/v1.2" with ".asset" must give "Maps/v1.2.asset", not "Maps/v1.asset".
std::filesystem::path Resources::FilePath(std::string_view path, std::string_view extension) {
    std::string file(path);
    file += extension;
    return std::filesystem::path(Content::Path("Resources")) / file;
}

Asset* Resources::LoadAsset(const std::string& path) {
    auto& cache = C();
    if (auto it = cache.assets.find(path); it != cache.assets.end()) return it->second.get();
    // A path that fails is remembered empty, so each of its users gets null without the same
    // error again; emptying the cache forgets it.
    auto fail = [&]() -> Asset* {
        cache.assets[path] = nullptr;
        return nullptr;
    };
    const auto file = FilePath(path, ".asset");
    auto document = JsonFile::Read(file, "asset");
    if (!document) return fail();
    const std::string fileName = file.string();
    auto type = document->is_object() ? document->find("type") : document->end();
    if (!document->is_object() || type == document->end() || !type->is_string()) {
        Log::Error("{}: an asset needs a \"type\"", fileName);
        return fail();
    }
    const std::string typeName = type->get<std::string>();
    if (!ComponentRegistry::HasAsset(typeName)) {
        Log::Error("{}: unknown asset type '{}'", fileName, typeName);
        return fail();
    }
    auto asset = ComponentRegistry::CreateAsset(typeName);
    std::string name = LastSegment(path);
    if (auto it = document->find("name"); it != document->end() && it->is_string()) name = it->get<std::string>();
    asset->SetName(name);
    if (auto it = document->find("fields"); it != document->end()) JsonFieldReader::Read(*asset, *it, fileName, typeName);
    // Name and fields are set by now, so OnLoaded can work from them.
    asset->OnLoaded();
    Asset* raw = asset.get();
    cache.assets[path] = std::move(asset);
    return raw;
}

void Resources::ReportWrongType(const std::string& path, const Asset& asset) {
    Log::Error("Asset '{}' is a {}, not the type asked for", path, ComponentRegistry::NameOf(asset));
}

// A failed template is not remembered, unlike a failed asset, so the next request reads the file
// again.
const GameObject* Resources::LoadTemplate(const std::string& path) {
    auto& cache = C();
    if (auto it = cache.templates.find(path); it != cache.templates.end()) return it->second->Root();
    // `loading` holds the templates whose loading is under way. If A nests B and B nests A, the
    // second request for A finds it here and ends the recursion.
    if (cache.loading.count(path)) {
        Log::Error("Template '{}' contains itself", path);
        return nullptr;
    }
    const auto file = FilePath(path, ".prefab");
    // The size of `loading` is the number of templates being read around this one, so it serves as
    // the nesting depth.
    if (static_cast<int>(cache.loading.size()) >= TemplateLoader::kMaxNestingDepth) {
        Log::Error("{}: templates nest other templates deeper than {} levels; the template is not loaded",
                   file.string(), TemplateLoader::kMaxNestingDepth);
        return nullptr;
    }
    auto document = JsonFile::Read(file, "template");
    if (!document) return nullptr;
    cache.loading.insert(path);
    auto tree = TemplateLoader::LoadObject(file.string(), *document);
    // Erased after a failure too, or the next request for this path would be taken for a template
    // that contains itself.
    cache.loading.erase(path);
    if (!tree) return nullptr;
    const GameObject* root = tree->Root();
    // Moving the unique_ptr leaves the tree where it is, so `root` stays valid.
    cache.templates[path] = std::move(tree);
    return root;
}

std::optional<std::string> Resources::LoadText(const std::string& path) {
    for (const char* extension : {".txt", ".json"}) {
        std::ifstream in(FilePath(path, extension), std::ios::binary);
        if (in) return std::string{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    }
    Log::Error("Text resource '{}' not found", path);
    return std::nullopt;
}

std::vector<Asset*> LoadedAssets() {
    std::vector<std::pair<std::string, Asset*>> loaded;
    for (const auto& [path, asset] : C().assets) {
        // Paths that failed to load are in the cache with a null asset.
        if (asset) loaded.emplace_back(path, asset.get());
    }
    // The map has no order of its own. Its paths are unique, so the sort is decided by path and
    // never by pointer.
    std::sort(loaded.begin(), loaded.end());
    std::vector<Asset*> assets;
    assets.reserve(loaded.size());
    for (const auto& entry : loaded) assets.push_back(entry.second);
    return assets;
}

// Destroys the assets and template trees, so pointers obtained from Load, LoadAsset or
// LoadTemplate must not be used afterwards. Remembered asset failures go too, and those files are
// tried again.
void Resources::UnloadAll() {
    auto& cache = C();
    cache.assets.clear();
    cache.templates.clear();
    audio::AudioClip::ClearCache();
}

}  // namespace engine
