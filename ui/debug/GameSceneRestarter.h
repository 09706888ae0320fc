#pragma once

#include "engine/core/Component.h"
#include "engine/core/Routine.h"

// Wipes the saved data and brings the game scene up again from nothing. It lives outside the
// game scene (kept across scenes), so the unload cannot take it along: the game scene goes, the
// preferences store is wiped once more (whatever the dying services wrote on their way out),
// then the game scene loads anew and the restarter goes.
class GameSceneRestarter : public engine::Component {
public:
    static constexpr int GAME_SCENE_BUILD_INDEX = 1;

    // Starts a restart unless one runs; returns the restarter doing it.
    static GameSceneRestarter* Restart();

    void Start() override;
    bool IsDone() const { return done_; }

private:
    engine::Routine Run();

    bool done_ = false;
};
