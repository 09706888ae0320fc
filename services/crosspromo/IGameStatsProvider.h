#pragma once

namespace Vantreo::CrossPromo {

// What the cross-promotion model needs to know of the game's progress.
class IGameStatsProvider {
public:
    virtual ~IGameStatsProvider() = default;
    virtual int LastCompletedLevel() const = 0;
};

}  // namespace Vantreo::CrossPromo
