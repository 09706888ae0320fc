#pragma once

#include "app/AppOptions.h"
#include "engine/core/Engine.h"

#include <string>
#include <vector>

namespace app {

// Everything the game needs before its first scene: logging, folders, preferences, random,
// registered types, project settings, the build list and the framework's start-up hooks.
// Returns false when the run cannot start.
bool PrepareGame(const AppOptions& options);
// Every component and asset type of the engine, the framework and the game, by name, for the
// template and asset loaders.
void RegisterGameTypes();
// The engine's back-ends for a game run: the Bullet physics world with the project's settings.
engine::Engine::Options EngineOptions();
// Loads the start scene (build index 0).
bool LoadStartScene();
// A short account of what ran: frames, time, scenes and their objects.
std::string DescribeRun(int64_t frames, double seconds);
// How long each frame of a run took to make (its work, not the wait that paces it). Only the
// newest `kKept` frames are kept, so a run of any length holds the same memory.
struct FrameTimes {
    static constexpr size_t kKept = 36000;  // ten minutes at 60 frames a second
    struct Summary {
        size_t frames = 0;
        double median = 0.0;
        double p99 = 0.0;
    };
    void Add(double ms);
    // Over the kept frames.
    Summary Summarise() const;

    std::vector<double> milliseconds;
    size_t next = 0;
};

// The whole run: prepare, load, step frames, account, shut down. The process exit code.
int RunGame(const AppOptions& options);

}  // namespace app
