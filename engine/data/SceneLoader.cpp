/*
 * Supplies the scene manager with the list of build scenes and with a builder that fills a scene
 * from its file. Install registers both; Build later reads the file as a temporary template tree,
 * copies its top objects into the scene and raises SceneBuilt.
 */
#include "engine/data/SceneLoader.h"

#include "engine/core/Log.h"
#include "engine/platform/Content.h"

#include <filesystem>
#include "engine/data/HierarchyCloner.h"
#include "engine/data/JsonFile.h"
#include "engine/data/TemplateLoader.h"

namespace engine {

std::optional<std::vector<BuildScene>> SceneLoader::ReadBuildList() {
    const std::filesystem::path file = Content::Path("Scenes/build.json");
    auto document = JsonFile::Read(file, "build list");
    if (!document) return std::nullopt;
    auto scenes = document->is_object() ? document->find("scenes") : document->end();
    if (!document->is_object() || scenes == document->end() || !scenes->is_array()) {
        Log::Error("{}: \"scenes\" must be an array", file.string());
        return std::nullopt;
    }
    std::vector<BuildScene> list;
    for (size_t i = 0; i < scenes->size(); ++i) {
        const auto& entry = (*scenes)[i];
        // The end iterator stands both for a missing key and for an entry that is no object, so
        // the test below must come before any use of it.
        auto name = entry.is_object() ? entry.find("name") : entry.end();
        auto path = entry.is_object() ? entry.find("path") : entry.end();
        if (!entry.is_object() || name == entry.end() || !name->is_string() || path == entry.end() ||
            !path->is_string()) {
            // Keeping the slot keeps the build indices of the scenes after it.
            Log::Error("{}: scene {} needs a \"name\" and a \"path\"", file.string(), i);
            list.push_back({"", ""});
            continue;
        }
        list.push_back({name->get<std::string>(), path->get<std::string>()});
    }
    return list;
}

bool SceneLoader::Install() {
    SceneManager::SetSceneBuilder([](Scene& scene, const BuildScene& entry) { return Build(scene, entry); });
    auto list = ReadBuildList();
    if (!list) return false;
    SceneManager::SetBuildScenes(std::move(*list));
    return true;
}

bool SceneLoader::Build(Scene& scene, const BuildScene& entry) {
    // An empty path marks a slot that ReadBuildList kept for a bad entry.
    if (entry.path.empty()) {
        Log::Error("Scene '{}' has no file in the build list", entry.name);
        return false;
    }
    const std::filesystem::path file = Content::Path(entry.path + ".scene");
    auto document = JsonFile::Read(file, "scene");
    if (!document) return false;
    auto tree = TemplateLoader::LoadObjects(file.string(), *document);
    if (!tree) return false;
    std::vector<const GameObject*> roots;
    // The tree's root is only a container that LoadObjects adds, so its children are the scene's
    // real roots. The tree is freed when this function returns, so these pointers serve for the
    // cloning alone.
    for (Transform* child : tree->Root()->GetTransform().Children()) roots.push_back(&child->GetGameObject());
    // The scene manager holds a lifecycle suspension around the builder: no Awake runs yet.
    HierarchyCloner::CloneIntoScene(roots, scene, nullptr);
    SceneBuilt.Raise(scene);
    return true;
}

}  // namespace engine
