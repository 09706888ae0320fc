/*
 * Loads controllers and turns their names into indices, so that an animator can run them without
 * looking up strings or checking data each frame. Load finds the file and asks the cache first,
 * FromJson reads the fields, and Resolve repairs or drops what cannot work and counts the
 * problems. Resolve goes through parameters, then clips, then layers, since each stage relies on
 * the ones before. Loaded controllers are shared between animators, which keep their own parameter
 * values and play heads.
 */
#include "engine/anim/AnimatorController.h"

#include "engine/anim/AnimatorControllerCache.h"
#include "engine/core/EngineState.h"
#include "engine/core/Log.h"
#include "engine/data/JsonFieldReader.h"
#include "engine/data/JsonFile.h"
#include "engine/data/Resources.h"

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <functional>
#include <set>
#include <unordered_map>

namespace engine::anim {
namespace {

using ParameterType = AnimatorControllerParameterType;
using Mode = AnimatorConditionMode;

// Asks for the current engine state on each call, so Load and ClearCache work on that state's
// cache.
AnimatorControllerCache& C() { return *EngineState::Current().controllers; }

// Decides which comparisons a parameter type allows: Greater on a bool is refused, and so is
// Equals on a float. Animator::ConditionsHold relies on this when it picks the stored value to
// read.
bool ModeFits(Mode mode, ParameterType type) {
    switch (mode) {
        case Mode::If:
        case Mode::IfNot: return type == ParameterType::Bool || type == ParameterType::Trigger;
        case Mode::Greater:
        case Mode::Less: return type == ParameterType::Float || type == ParameterType::Int;
        case Mode::Equals:
        case Mode::NotEqual: return type == ParameterType::Int;
    }
    return false;
}

bool IsValidNumber(float v) { return std::isfinite(v); }

}  // namespace

void AnimatorController::Fields(FieldVisitor& v) {
    v.Field("parameters", parameters_);
    v.Field("clips", clips_);
    v.Field("layers", layers_);
}

// An asset without a name is logged under its type name.
void AnimatorController::OnLoaded() { Resolve(Name().empty() ? std::string(kTypeName) : Name()); }

// Returns the first match, which is what makes the first of two parameters with the same name
// count.
int AnimatorController::FindParameter(const std::string& name) const {
    for (size_t i = 0; i < parameters_.size(); ++i) {
        if (parameters_[i].name == name) return static_cast<int>(i);
    }
    return -1;
}

// The pointer goes into clips_, so it is good only while the controller lives and no clip is
// added.
const AnimationClip* AnimatorController::ClipOf(const AnimatorState& state) const {
    return state.clipIndex >= 0 && state.clipIndex < static_cast<int>(clips_.size()) ? &clips_[state.clipIndex] : nullptr;
}

// A state without a clip lasts 1 s, so callers can divide by the length.
float AnimatorController::StateLength(const AnimatorState& state) const {
    const AnimationClip* clip = ClipOf(state);
    return clip ? clip->length : 1.f;
}

// Averages the clips' lengths by weight, each divided by its time scale. Weights 0.25 and 0.75 on
// clips of 1 s and 2 s give 1.75 s; with time scale 2 on the second clip they give 1 s. A motion
// without a clip counts as 1 s, and so does a tree without any weight.
float AnimatorController::BlendLength(const AnimatorState& state, const std::vector<float>& weights) const {
    const auto& children = state.blendTree.children;
    double length = 0.0;
    double total = 0.0;
    for (size_t i = 0; i < children.size() && i < weights.size(); ++i) {
        const int clip = children[i].clipIndex;
        const double clipLength = clip >= 0 && clip < static_cast<int>(clips_.size()) ? clips_[clip].length : 1.0;
        length += weights[i] * clipLength / children[i].timeScale;
        total += weights[i];
    }
    return total > 0.0 && length > 0.0 ? static_cast<float>(length / total) : 1.f;
}

// Faults in a tree are reported but do not remove the state: an axis left at -1 reads as 0 in
// Animator::BlendWeights, and a child left at -1 has no clip.
void AnimatorController::ResolveBlendTree(AnimatorState& state, const std::function<int(const std::string&)>& findClip,
                                          const std::function<void(const std::string&)>& fail) {
    BlendTree& tree = state.blendTree;
    auto floatParameter = [&](const std::string& name, const char* axis) {
        const int index = FindParameter(name);
        if (index < 0) fail(fmt::format("state '{}': blend {} parameter '{}' not found; 0 is used", state.name, axis, name));
        else if (parameters_[index].type != ParameterType::Float)
            fail(fmt::format("state '{}': blend {} parameter '{}' is not a float; 0 is used", state.name, axis, name));
        else return index;
        return -1;
    };
    tree.parameterIndex = floatParameter(tree.blendParameter, "x");
    tree.parameterYIndex = tree.IsTwoDimensional() ? floatParameter(tree.blendParameterY, "y") : -1;
    for (auto& child : tree.children) {
        child.clipIndex = -1;
        if (!child.clip.empty()) {
            child.clipIndex = findClip(child.clip);
            if (child.clipIndex < 0) fail(fmt::format("state '{}': blend clip '{}' not found", state.name, child.clip));
        }
        // Has to come before the sort below, because NaN has no place in an ordering.
        if (!IsValidNumber(child.threshold)) child.threshold = 0.f;
        if (!IsValidNumber(child.position.x) || !IsValidNumber(child.position.y)) child.position = glm::vec2(0.f);
        if (!IsValidNumber(child.timeScale) || child.timeScale <= 0.f) {
            fail(fmt::format("state '{}': blend clip '{}' has time scale {}; 1 is used", state.name, child.clip,
                             child.timeScale));
            child.timeScale = 1.f;
        }
    }
    // A one-dimensional tree is laid out by ascending threshold. The blend weights are matched to
    // children by index, so this is also their order.
    if (!tree.IsTwoDimensional()) {
        std::stable_sort(tree.children.begin(), tree.children.end(),
                         [](const BlendTreeChild& a, const BlendTreeChild& b) { return a.threshold < b.threshold; });
    }
}

// Indices are set afresh and problems_ is overwritten at the end, so a further run reports only
// what it finds itself.
size_t AnimatorController::Resolve(const std::string& label) {
    size_t problems = 0;
    auto fail = [&](const std::string& what) {
        ++problems;
        Log::Error("Animator controller '{}': {}", label, what);
    };

    std::set<std::string> names;
    for (auto& p : parameters_) {
        if (p.name.empty()) fail("a parameter has no name");
        else if (!names.insert(p.name).second) fail(fmt::format("parameter '{}' defined twice; the first counts", p.name));
        // Replaced without a message and not counted as a problem.
        if (!IsValidNumber(p.defaultFloat)) p.defaultFloat = 0.f;
    }

    // The order matters: the length is repaired first because event times are clamped to it, and
    // the sort comes last because clamping can move events. In a 1 s clip an event at 1.5 s moves
    // to 1 s, and one at NaN to 0.
    auto checkClip = [&](AnimationClip& clip) {
        if (!IsValidNumber(clip.length) || clip.length <= 0.f) {
            fail(fmt::format("clip '{}' has length {}; 1 s is used", clip.name, clip.length));
            clip.length = 1.f;
        }
        std::erase_if(clip.events, [&](const AnimationEvent& e) {
            if (!e.handler.empty()) return false;
            fail(fmt::format("an event of clip '{}' names no handler; left out", clip.name));
            return true;
        });
        for (auto& e : clip.events) {
            if (IsValidNumber(e.time) && e.time >= 0.f && e.time <= clip.length) continue;
            const float fixed = IsValidNumber(e.time) ? std::clamp(e.time, 0.f, clip.length) : 0.f;
            fail(fmt::format("event '{}' of clip '{}' at {} s is outside the clip; moved to {} s", e.handler, clip.name,
                             e.time, fixed));
            e.time = fixed;
        }
        // Animator::FireEvents walks the list in this order. Being stable, the sort keeps events
        // at the same time in file order.
        std::stable_sort(clip.events.begin(), clip.events.end(),
                         [](const AnimationEvent& a, const AnimationEvent& b) { return a.time < b.time; });
    };
    for (auto& clip : clips_) checkClip(clip);

    // Clips in the controller win over .anim files of the same name. A clip read from a file is
    // appended to clips_, so the result is an index: a pointer would not survive the vector
    // growing.
    auto findClip = [&](const std::string& name) -> int {
        for (size_t i = 0; i < clips_.size(); ++i) {
            if (clips_[i].name == name) return static_cast<int>(i);
        }
        const auto file = Resources::FilePath(name, ".anim");
        std::error_code ec;
        if (!std::filesystem::exists(file, ec)) return -1;
        auto document = JsonFile::Read(file, "animation clip");
        if (!document) return -1;
        AnimationClip clip;
        JsonFieldReader::Read(clip, *document, file.string(), "AnimationClip");
        // Replaces the name in the file with the one asked for, so the next state that uses it
        // finds the clip in the list and does not read it again.
        clip.name = name;
        checkClip(clip);
        clips_.push_back(std::move(clip));
        return static_cast<int>(clips_.size()) - 1;
    };

    if (layers_.empty()) fail("no layers");
    for (auto& layer : layers_) {
        std::set<std::string> stateNames;
        for (auto& state : layer.states) {
            if (!stateNames.insert(state.name).second)
                fail(fmt::format("layer '{}': state '{}' defined twice; the first counts", layer.name, state.name));
            if (!IsValidNumber(state.speed) || state.speed < 0.f) {
                fail(fmt::format("state '{}' has speed {}; 1 is used", state.name, state.speed));
                state.speed = 1.f;
            }
            // Stays -1 for a blend tree, whose clips are held by its children.
            state.clipIndex = -1;
            if (state.IsBlendTree()) {
                if (!state.clip.empty()) fail(fmt::format("state '{}' has a clip and a blend tree; the tree is used", state.name));
                ResolveBlendTree(state, findClip, fail);
            } else if (!state.clip.empty()) {
                state.clipIndex = findClip(state.clip);
                if (state.clipIndex < 0) fail(fmt::format("state '{}': clip '{}' not found", state.name, state.clip));
            }
        }
        if (layer.states.empty()) fail(fmt::format("layer '{}' has no states", layer.name));
        if (!IsValidNumber(layer.defaultWeight) || layer.defaultWeight < 0.f || layer.defaultWeight > 1.f) {
            fail(fmt::format("layer '{}' has weight {}; 1 is used", layer.name, layer.defaultWeight));
            layer.defaultWeight = 1.f;
        }
        // The first state is the fallback for a missing or unknown default. In a layer without
        // states the index points at nothing, so users check for an empty list.
        layer.defaultStateIndex = 0;
        if (!layer.defaultState.empty()) {
            const int index = layer.FindState(layer.defaultState);
            if (index < 0) fail(fmt::format("layer '{}': default state '{}' not found", layer.name, layer.defaultState));
            else layer.defaultStateIndex = index;
        }

        // Resolves the names while filtering, so a transition that stays has a valid target and
        // valid parameter indices. The animator uses them without further checks.
        std::erase_if(layer.transitions, [&](AnimatorTransition& t) {
            const std::string what = fmt::format("layer '{}': transition {} -> {}", layer.name, t.from, t.to);
            t.fromIndex = t.from == AnimatorTransition::kAnyState ? -1 : layer.FindState(t.from);
            t.toIndex = layer.FindState(t.to);
            // An index of -1 means both "Any" and "not found" here, so the name decides. Kept by
            // mistake, an unknown source would act as a transition from every state.
            if (t.fromIndex < 0 && t.from != AnimatorTransition::kAnyState) {
                fail(what + ": unknown source state; left out");
                return true;
            }
            if (t.toIndex < 0) {
                fail(what + ": unknown target state; left out");
                return true;
            }
            if (t.hasExitTime && (!IsValidNumber(t.exitTime) || t.exitTime < 0.f)) {
                fail(what + fmt::format(": exit time {} is not valid; left out", t.exitTime));
                return true;
            }
            // An empty condition list always holds, so such a transition would be taken as soon as
            // its source state began.
            if (!t.hasExitTime && t.conditions.empty()) {
                fail(what + ": neither conditions nor an exit time; left out");
                return true;
            }
            for (auto& c : t.conditions) {
                c.parameterIndex = FindParameter(c.parameter);
                if (c.parameterIndex < 0) {
                    fail(what + fmt::format(": unknown parameter '{}'; left out", c.parameter));
                    return true;
                }
                if (!ModeFits(c.mode, parameters_[c.parameterIndex].type)) {
                    fail(what + fmt::format(": the condition on '{}' does not fit its type; left out", c.parameter));
                    return true;
                }
                if (!IsValidNumber(c.threshold)) c.threshold = 0.f;
            }
            return false;
        });
    }
    problems_ = problems;
    return problems;
}

std::shared_ptr<AnimatorController> AnimatorController::FromJson(const nlohmann::json& fields, const std::string& label) {
    auto controller = std::make_shared<AnimatorController>();
    controller->SetName(label);
    JsonFieldReader::Read(*controller, fields, label, kTypeName);
    controller->Resolve(label);
    return controller;
}

std::shared_ptr<const AnimatorController> AnimatorController::Load(const std::string& path) {
    auto& cache = C();
    // Only successful loads are stored, so a path that failed is tried again on the next call.
    if (auto it = cache.controllers.find(path); it != cache.controllers.end()) return it->second;

    std::error_code ec;
    std::shared_ptr<AnimatorController> controller;
    if (const auto file = Resources::FilePath(path, ".controller"); std::filesystem::exists(file, ec)) {
        auto document = JsonFile::Read(file, "animator controller");
        if (!document) return nullptr;
        controller = FromJson(*document, file.string());
    } else if (const auto asset = Resources::FilePath(path, ".asset"); std::filesystem::exists(asset, ec)) {
        auto document = JsonFile::Read(asset, "animator controller");
        if (!document) return nullptr;
        // An .asset file wraps the fields together with a type name, which is checked first; a
        // .controller file holds the fields directly.
        if (document->value("type", std::string()) != kTypeName) {
            Log::Error("{}: not an {} asset", asset.string(), kTypeName);
            return nullptr;
        }
        controller = FromJson(document->value("fields", nlohmann::json::object()), asset.string());
    } else {
        Log::Error("Animator controller '{}' not found", path);
        return nullptr;
    }
    // FromJson named the controller after its file for the log; from here on it goes by the path
    // it was asked for.
    controller->SetName(path);
    cache.controllers[path] = controller;
    return controller;
}

// Animators hold shared pointers and keep playing the controllers they have; only later loads read
// the files again.
void AnimatorController::ClearCache() { C().controllers.clear(); }

}  // namespace engine::anim
