#pragma once

#include "engine/core/Component.h"
#include "engine/core/Subscription.h"
#include "gameplay/GameSoundType.h"
#include "gameplay/ObstracleType.h"

#include <optional>
#include <vector>

// Hears the gameplay and reward events and asks the sound manager for their sounds.
class SoundChecker : public engine::Component {
public:
    // Obstacle sounds closer together than this play once.
    static constexpr float kObstacleDelay = 0.1f;

    void Fields(engine::FieldVisitor& v) override;
    void Awake() override;
    void OnDestroy() override;

    // The sound of an obstacle kind; none for the kinds that make no sound.
    static std::optional<GameSoundType> SoundOf(ObstracleType type);

    // Editor settings.
    float coinDelay = 0.14f;
    float crowdDelay = 0.1f;

private:
    void Play(GameSoundType type) const;
    void CoinSound();
    void ObstacleSound(ObstracleType type);
    void StageCompleted();
    void LevelLosed();

    bool isCoinDelayEnd = true;
    bool isObstacleDelayEnd_ = true;
    std::vector<engine::Subscription> subscriptions_;
};
