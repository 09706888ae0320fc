#pragma once

#include "engine/anim/AnimationClip.h"
#include "engine/anim/AnimatorControllerParameter.h"
#include "engine/anim/AnimatorLayer.h"
#include "engine/data/Asset.h"

#include <nlohmann/json.hpp>

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace engine::anim {

// The state machine an Animator runs: parameters, clips and layers of states joined by
// transitions. Loaded from content/Resources/<path>.controller (the fields as the whole file),
// or from a data asset <path>.asset of type "AnimatorController". A state's clip is looked up
// among the controller's clips first, then as a clip file content/Resources/<clip>.anim.
// Whatever does not make sense is reported once at load and left out, so a running animator
// never meets it.
class AnimatorController : public Asset {
public:
    static constexpr const char* kTypeName = "AnimatorController";

    void Fields(FieldVisitor& v) override;
    void OnLoaded() override;

    // Checks the data and resolves names to indices; `label` names the controller in errors.
    // Returns the number of problems found.
    size_t Resolve(const std::string& label);
    // What the last Resolve found.
    size_t ProblemCount() const { return problems_; }

    const std::vector<AnimatorControllerParameter>& Parameters() const { return parameters_; }
    const std::vector<AnimationClip>& Clips() const { return clips_; }
    const std::vector<AnimatorLayer>& Layers() const { return layers_; }
    int FindParameter(const std::string& name) const;
    const AnimationClip* ClipOf(const AnimatorState& state) const;
    // The length normalised time is measured in: the clip's length, or 1 s for a state
    // without a clip. A blend tree's length depends on its weights (Animator works it out).
    float StateLength(const AnimatorState& state) const;
    // A blend tree's length for these weights (one per child): the weighted clip lengths,
    // each over its time scale; 1 s when nothing weighs.
    float BlendLength(const AnimatorState& state, const std::vector<float>& weights) const;

    // Cached per path; null (with an error) when neither file exists or it cannot be read.
    static std::shared_ptr<const AnimatorController> Load(const std::string& path);
    // From the fields JSON; never null (problems are logged and left out).
    static std::shared_ptr<AnimatorController> FromJson(const nlohmann::json& fields, const std::string& label);
    static void ClearCache();

private:
    void ResolveBlendTree(AnimatorState& state, const std::function<int(const std::string&)>& findClip,
                          const std::function<void(const std::string&)>& fail);

    std::vector<AnimatorControllerParameter> parameters_;
    std::vector<AnimationClip> clips_;
    std::vector<AnimatorLayer> layers_;
    size_t problems_ = 0;
};

}  // namespace engine::anim
