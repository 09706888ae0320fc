#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Subscription.h"
#include "engine/motion/AnimationCurve.h"
#include "engine/motion/Tween.h"

#include <glm/glm.hpp>
#include <nlohmann/json.hpp>

#include <functional>
#include <string>
#include <vector>

namespace engine {
class SpriteRenderer;
class Transform;
}

// The bubble over an opponent's head. It pops up with idle faces now and then while the stage is
// played, a goal face on a goal or a target hit, and a shocked face when the opponent is knocked
// down. Pops run on unscaled time (they play while the game is paused); the waits between them run
// on game time. After a goal the goal face stays for the rest of the bubble's life.
class Emoji : public engine::Component {
public:
    void Fields(engine::FieldVisitor& v) override;
    void Awake() override;
    void Update() override;
    void OnDestroy() override;

    void ShowOnNewStage();
    void ShowOnGoal();
    void ShowOnTarget();
    void ShowOnRagdoll();

    // Pops the face and the bubble up to `scaleCoefficient` over animTime x `speedCoefficient`;
    // the face stays showTime, then hides.
    void Show(float speedCoefficient, float scaleCoefficient);
    // Shrinks both away, then runs the callback; nothing (and no callback) when not shown or
    // after a goal.
    void Hide(std::function<void()> callback);
    // Starts the wait before the next idle face.
    void StartDelay();
    // Calls the callback after `waitTime` seconds of game time, replacing the running wait.
    void Wait(float waitTime, std::function<void()> callback);

    void SetShowCurve(const engine::AnimationCurve& curve);
    bool IsShow() const { return isShow; }
    bool IsDie() const { return isDie; }
    bool IsGoal() const { return isGoal; }
    // The sprite the face shows now (its resource path).
    std::string CurrentSprite() const;

    // Editor settings.
    float animTime = 0.f;
    float minDelayTime = 0.f;
    float maxDelayTime = 0.f;
    float showTime = 0.f;
    engine::Ref<engine::SpriteRenderer> emojiImage;
    engine::Ref<engine::SpriteRenderer> emojiBackImage;
    std::vector<std::string> idleSprites;
    std::vector<std::string> collisionSprites;
    std::vector<std::string> goalSprites;
    float goalSpeedCoefficient = 1.f;
    float goalScaleCoefficient = 1.f;
    float collisionSpeedCoefficient = 1.f;
    float collisionScaleCoefficient = 1.f;
    float minDelayForStartShow = 0.f;
    float maxDelayForStartShow = 0.f;

private:
    enum class Face { Idle, Goal, Collision };

    // Picks a random sprite of the face's list and shows it; an empty list shows nothing.
    void ShowFace(Face face, float speedCoefficient, float scaleCoefficient);
    void ShowIdleFace();
    void HideNow(std::function<void()> callback);
    void StopPops();
    // Ends the waits that lead to the next idle face (the new-stage delay and the idle delay).
    void StopIdleChain();
    // The face and the bubble are set (else logged once).
    bool HasImages();
    // The images and a main camera to face (each fault logged once).
    bool HasParts();
    engine::Tween Pop(engine::Transform& target, glm::vec3 scale, float duration);
    engine::Tween Delay(float seconds, std::function<void()> callback);
    engine::Transform* FindMainCamera() const;
    static const char* FaceListName(Face face);

    engine::AnimationCurve showCurve;
    nlohmann::json showCurveJson_;

    bool isShow = false;
    bool isDie = false;
    bool isGoal = false;
    bool isNotHumanChallenge = true;
    engine::Ref<engine::Transform> cameraTransform;
    float delayForStartShow = 0.f;
    glm::vec3 emojiImageScale{1.f};

    engine::Tween waitSequence_;
    engine::Tween startShowDelay_;
    engine::Tween idleDelay_;
    engine::Tween dieDelay_;
    engine::Tween facePop_;
    engine::Tween backPop_;
    engine::Subscription onReborn_;

    // Each fault of the template is logged once per bubble.
    bool imagesReported_ = false;
    bool cameraReported_ = false;
    std::vector<Face> emptyListsReported_;
};
