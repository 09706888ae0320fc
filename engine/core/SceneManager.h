#pragma once

#include "engine/core/Event.h"
#include "engine/core/Scene.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace engine {

enum class LoadSceneMode { Single, Additive };

struct BuildScene {
    std::string name;
    std::string path;  // what the scene builder reads (a scene template)
};

// A scene load or unload in progress; finishes at the end of a later frame.
class AsyncOperation {
public:
    bool IsDone() const { return done_; }
    float Progress() const { return progress_; }
    // Raised once, when the operation is done (at once for a listener added afterwards).
    void OnCompleted(std::function<void()> callback);

private:
    friend class SceneManager;
    void Finish();
    bool done_ = false;
    float progress_ = 0.f;
    int framesLeft_ = 2;
    std::vector<std::function<void()>> callbacks_;
};

// Scenes by build index. Loads are additive or single, take effect over frames, and fill the
// new scene through the scene builder (set by the template layer).
class SceneManager {
public:
    using SceneBuilder = std::function<bool(Scene& scene, const BuildScene& entry)>;

    static void SetBuildScenes(std::vector<BuildScene> scenes);
    static const std::vector<BuildScene>& BuildScenes();
    static int SceneCountInBuildSettings();
    static void SetSceneBuilder(SceneBuilder builder);

    // Loads at once (the scene's Awakes run inside the call). Returns null on failure.
    static Scene* LoadScene(int buildIndex, LoadSceneMode mode = LoadSceneMode::Single);
    static std::shared_ptr<AsyncOperation> LoadSceneAsync(int buildIndex, LoadSceneMode mode = LoadSceneMode::Single);
    static std::shared_ptr<AsyncOperation> UnloadSceneAsync(int buildIndex);
    static std::shared_ptr<AsyncOperation> UnloadSceneAsync(Scene& scene);

    // The loaded scene with that build index, or null (a missing scene is not valid).
    static Scene* GetSceneByBuildIndex(int buildIndex);
    static Scene* GetSceneByName(const std::string& name);
    static Scene* GetActiveScene();
    static void SetActiveScene(Scene& scene);
    static std::vector<Scene*> LoadedScenes();
    // An empty scene outside the build list (tests and tools).
    static Scene& CreateScene(const std::string& name);

    static void DontDestroyOnLoad(GameObject& object);
    static Scene& DontDestroyOnLoadScene();

    static inline Event<Scene*, LoadSceneMode> SceneLoaded;
    static inline Event<Scene*> SceneUnloaded;

    // Called by the engine loop at the end of every frame.
    static void ProcessOperations();
    static void Reset();

private:
    static Scene* Build(int buildIndex, LoadSceneMode mode);
    static void Unload(Scene& scene);
};

}  // namespace engine
