#pragma once

#include "engine/data/Asset.h"

#include <string>
#include <vector>

// The key chest's prizes: the chance of a skin among the nine prizes, whether that skin is a
// character or a ball, and the coin prizes from beginCoinsValue to endCoinsValue in steps.
class GameKeyReward : public engine::Asset {
public:
    float skinChance = 0.f;
    float humanChance = 0.f;
    float beginCoinsValue = 0.f;
    float endCoinsValue = 0.f;
    float step = 1.f;

    // A random value below humanChance: the chest's skin is a character, else a ball.
    bool DrawIsHuman() const;
    // A random value below skinChance, or the player's first chest: the chest holds a skin.
    bool DrawHasSkin(bool isFirstChest) const;
    // beginCoinsValue + step x r, r a whole random number from 0 to the number of whole steps
    // that fit in the range, truncated. A step that is not positive, an inverted range or a
    // value that is not finite pays beginCoinsValue (or 0), logged.
    int DrawCoins() const;
    // Every coin prize DrawCoins can pay, lowest first.
    std::vector<int> CoinValues() const;

    void Fields(engine::FieldVisitor& v) override;
    void OnLoaded() override { Validate(Name() + ".asset"); }
    // Reports chances outside 0 to 1, a step that is not positive and an inverted or negative
    // coin range, naming `source`. Returns the number of problems.
    size_t Validate(const std::string& source) const;

    // Resources/Rewards/GameKeyReward.asset
    static GameKeyReward* LoadDefault();

private:
    // The highest r, or -1 when the range cannot be stepped.
    int StepCount() const;
    int CoinsAt(int r) const;
};
