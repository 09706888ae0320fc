#pragma once

#include "engine/anim/AnimatorController.h"
#include "engine/anim/AnimatorStateInfo.h"
#include "engine/anim/AnimatorUpdateMode.h"
#include "engine/core/Component.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

namespace engine::anim {

// Runs an animator controller on its object. Each frame every layer advances by the frame time
// times the animator's speed times the state's speed; transitions are instant. A blend tree
// state lasts its weighted clips' length and fires the events of its heaviest clip. Every clip event
// the play head passes in a frame fires, in time order, also across loop wraps and transitions
// within a long frame, by calling OnAnimationEvent(handler, argument) on the object's
// components until one takes it.
class Animator : public Component {
public:
    void Fields(FieldVisitor& v) override;
    void Awake() override;
    void Update() override;
    void FixedUpdate() override;

    // The controller's resource path; setting it loads the controller and restarts.
    const std::string& ControllerPath() const { return controllerPath_; }
    void SetControllerPath(const std::string& path);
    void SetController(std::shared_ptr<const AnimatorController> controller);
    const AnimatorController* Controller() const;

    float Speed() const { return speed_; }
    // Negative or NaN speeds are refused with an error.
    void SetSpeed(float speed);
    AnimatorUpdateMode UpdateMode() const { return updateMode_; }
    void SetUpdateMode(AnimatorUpdateMode mode) { updateMode_ = mode; }

    // Unknown names and wrong types are warned about once per name and ignored.
    void SetTrigger(const std::string& name);
    void ResetTrigger(const std::string& name);
    void SetBool(const std::string& name, bool value);
    void SetFloat(const std::string& name, float value);
    void SetInteger(const std::string& name, int value);
    bool GetBool(const std::string& name) const;
    float GetFloat(const std::string& name) const;
    int GetInteger(const std::string& name) const;
    bool HasParameter(const std::string& name) const;

    // Switches at once. Without a normalised time, a state that already plays goes on and
    // another starts from its beginning.
    void Play(const std::string& stateName, int layer = 0, std::optional<float> normalizedTime = std::nullopt);
    // A blended switch. Headless nothing is drawn, so the state changes at once as Play does;
    // the fade (in the new state's normalised time, or in seconds) is for the drawing back-end.
    void CrossFade(const std::string& stateName, float normalizedTransitionDuration, int layer = 0,
                   std::optional<float> normalizedTimeOffset = std::nullopt);
    void CrossFadeInFixedTime(const std::string& stateName, float fixedTransitionDuration, int layer = 0,
                              std::optional<float> fixedTimeOffset = std::nullopt);
    AnimatorStateInfo GetCurrentAnimatorStateInfo(int layer) const;
    int LayerCount() const;
    // -1 when no layer has that name.
    int GetLayerIndex(const std::string& layerName) const;
    float GetLayerWeight(int layer) const;
    // Clamped to 0..1; NaN and unknown layers are refused with an error.
    void SetLayerWeight(int layer, float weight);
    // The weights of the current state's blend tree on a layer, one per motion; empty for a
    // state that plays one clip.
    std::vector<float> GetBlendWeights(int layer) const;
    // The fade asked for by the last CrossFade on a layer, in seconds (0 after Play and
    // transitions, which are instant).
    float GetLayerFade(int layer) const;

    // Advances by `seconds` of frame time (the animator and state speeds apply).
    void Advance(float seconds);

private:
    struct ParameterValue {
        float f = 0.f;
        int i = 0;
        bool b = false;
    };
    struct LayerRuntime {
        int state = 0;
        double time = 0.0;         // clip seconds since the state began
        bool atStart = true;       // events at the start time are still due
        double length = 0.0;       // the state's length when `time` was last set; 0 before its first step
        float weight = 1.f;
        float fade = 0.f;
    };

    bool EnsureController();
    void Restart();
    int Parameter(const std::string& name, AnimatorControllerParameterType type, const char* call) const;
    bool ConditionsHold(const AnimatorTransition& t) const;
    bool ExitTimeReached(const AnimatorTransition& t, const AnimatorState& state, double normalized) const;
    std::optional<double> NextExitCrossing(const AnimatorTransition& t, const AnimatorState& state, double normalized) const;
    void TakeTransition(int layerIndex, const AnimatorTransition& t);
    // Returns false when the step must stop (destroyed, or the state changed from outside).
    bool FireEvents(int layerIndex, double from, double to, bool includeFrom, uint64_t generation);
    void Dispatch(const AnimationEvent& event, const Ref<Animator>& self);
    void WarnOnce(const std::string& key, const std::string& message) const;
    void StepLayer(int layerIndex, double seconds);
    std::vector<float> BlendWeights(const AnimatorState& state) const;
    // The state's length with the parameters as they are now.
    double LengthNow(const AnimatorState& state) const;
    // Keeps normalised time where it was when a blend tree's length changes with its weights.
    double SyncLength(int layerIndex);
    // The clip whose events a state fires: its own, or its blend tree's heaviest motion.
    const AnimationClip* EventClip(const AnimatorState& state) const;

    std::string controllerPath_;
    float speed_ = 1.f;
    AnimatorUpdateMode updateMode_ = AnimatorUpdateMode::Normal;

    std::shared_ptr<const AnimatorController> controller_;
    bool loadTried_ = false;
    std::vector<ParameterValue> parameters_;
    std::vector<LayerRuntime> layers_;
    mutable std::set<std::string> warned_;
    uint64_t generation_ = 0;
};

}  // namespace engine::anim
