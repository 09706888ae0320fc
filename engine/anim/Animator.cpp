/*
 * Plays a shared, read-only controller by keeping the changing part, parameter values and one play
 * head per layer, in vectors that run parallel to the controller's own lists. One of the two
 * update callbacks feeds time to Advance, which steps the layers in order; StepLayer cuts the time
 * into segments at transitions and FireEvents calls the handlers for each segment. Handlers are
 * outside code and may destroy the animator, swap the controller or call Play, so the stepping
 * code checks a weak reference and generation_ after them and stops if either changed. Restart
 * must follow every change of controller_, or the indices no longer match.
 */
#include "engine/anim/Animator.h"

#include "engine/core/GameObject.h"
#include "engine/core/Lifecycle.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/data/JsonFieldReader.h"

#include <algorithm>
#include <cmath>

namespace engine::anim {
namespace {
using ParameterType = AnimatorControllerParameterType;
using Mode = AnimatorConditionMode;

// Limits that keep a badly made controller from stalling a frame.
constexpr int kMaxInstantTransitionsPerFrame = 8;
// A segment is one pass of the loop in StepLayer: either a transition taken on the spot or a
// stretch of play up to an exit time.
constexpr int kMaxSegmentsPerFrame = 1000;
constexpr double kMaxLoopsPerFrame = 1000.0;
// In normalised time. Absorbs the rounding when a play head set to crossing * length is divided by
// length again.
constexpr double kEpsilon = 1e-9;

const char* ParameterTypeName(ParameterType type) {
    switch (type) {
        case ParameterType::Float: return "float";
        case ParameterType::Int: return "int";
        case ParameterType::Bool: return "bool";
        case ParameterType::Trigger: return "trigger";
    }
    return "?";
}
}  // namespace

// The path is read before the speed and mode, and the controller is loaded here only to report on
// it; controller_ itself stays unset until EnsureController runs.
void Animator::Fields(FieldVisitor& v) {
    v.Field("controller", controllerPath_);
    // Loading from a template: a controller that cannot be used is reported against the
    // template's file and field now; the rest of the template loads and the animator idles.
    if (auto* reader = dynamic_cast<JsonFieldReader*>(&v); reader && !controllerPath_.empty()) {
        const auto controller = AnimatorController::Load(controllerPath_);
        if (!controller) {
            reader->Report("controller", fmt::format("animator controller '{}' is missing or cannot be read; the "
                                                     "animator runs without one", controllerPath_));
        } else if (controller->ProblemCount() > 0) {
            reader->Report("controller", fmt::format("animator controller '{}' has {} problem(s), left out as logged",
                                                     controllerPath_, controller->ProblemCount()));
        }
    }
    v.Field("speed", speed_);
    v.Field("updateMode", updateMode_, {"Normal", "AnimatePhysics", "UnscaledTime"});
    // The negated comparison also catches NaN, for which speed_ < 0 would be false.
    if (!(speed_ >= 0.f) || !std::isfinite(speed_)) {
        Log::Error("Animator: speed {} is not valid; 1 is used", speed_);
        speed_ = 1.f;
    }
}

void Animator::Awake() { EnsureController(); }

// Update and FixedUpdate split the modes between them, so a given mode advances the animator from
// one callback only and time is not counted twice.
void Animator::Update() {
    if (updateMode_ == AnimatorUpdateMode::Normal) Advance(Time::DeltaTime());
    else if (updateMode_ == AnimatorUpdateMode::UnscaledTime) Advance(Time::UnscaledDeltaTime());
}

void Animator::FixedUpdate() {
    if (updateMode_ == AnimatorUpdateMode::AnimatePhysics) Advance(Time::FixedDeltaTime());
}

// The set of keys outlives Restart, so a message given once stays silent for this animator even
// after a new controller is set. It is mutable so that the const getters can warn too.
void Animator::WarnOnce(const std::string& key, const std::string& message) const {
    if (warned_.insert(key).second) Log::Warning("{}", message);
}

// Loads on first use, so parameters can be set and states played before Awake has run. A failed
// load is remembered in loadTried_ and not repeated each frame; SetControllerPath clears that
// flag.
bool Animator::EnsureController() {
    if (controller_) return true;
    if (loadTried_ || controllerPath_.empty()) return false;
    loadTried_ = true;
    controller_ = AnimatorController::Load(controllerPath_);
    Restart();
    return controller_ != nullptr;
}

void Animator::SetControllerPath(const std::string& path) {
    controllerPath_ = path;
    controller_.reset();
    loadTried_ = false;
    // EnsureController returns early on an empty path without restarting, so the old controller's
    // parameters and layers have to be dropped here.
    if (!EnsureController()) Restart();
}

void Animator::SetController(std::shared_ptr<const AnimatorController> controller) {
    controller_ = std::move(controller);
    // Marks the path as dealt with; otherwise passing null would make the next EnsureController
    // load controllerPath_ after all.
    loadTried_ = true;
    Restart();
}

const AnimatorController* Animator::Controller() const { return controller_.get(); }

// Rebuilds the runtime vectors from the controller's defaults; entry i belongs to the controller's
// parameter or layer i. Without a controller both stay empty, so a layer index that passes the
// LayerCount() check also implies that controller_ is set.
void Animator::Restart() {
    // Tells a step that is calling a handler right now that its state and indices are out of date.
    ++generation_;
    parameters_.clear();
    layers_.clear();
    if (!controller_) return;
    for (const auto& p : controller_->Parameters()) parameters_.push_back({p.defaultFloat, p.defaultInt, p.defaultBool});
    for (const auto& layer : controller_->Layers()) {
        LayerRuntime rt;
        rt.state = layer.defaultStateIndex;
        rt.weight = layer.defaultWeight;
        layers_.push_back(rt);
    }
}

void Animator::SetSpeed(float speed) {
    if (!std::isfinite(speed) || speed < 0.f) {
        Log::Error("Animator on '{}': speed {} refused", Name(), speed);
        return;
    }
    speed_ = speed;
}

// Turns a name into an index valid for both the controller's list and parameters_, or -1 after a
// warning. The callers test for -1 and then do nothing or return a default.
int Animator::Parameter(const std::string& name, ParameterType type, const char* call) const {
    if (!controller_) {
        WarnOnce("nocontroller", fmt::format("Animator on '{}' has no controller; {}('{}') ignored", Name(), call, name));
        return -1;
    }
    const int index = controller_->FindParameter(name);
    if (index < 0) {
        WarnOnce("missing:" + name, fmt::format("Animator on '{}': parameter '{}' does not exist", Name(), name));
        return -1;
    }
    if (controller_->Parameters()[index].type != type) {
        // The key includes the call, so SetBool and GetBool on the same wrongly typed parameter
        // each warn once.
        WarnOnce("type:" + name + call, fmt::format("Animator on '{}': parameter '{}' is not a {} ({} ignored)", Name(), name,
                                                    ParameterTypeName(type), call));
        return -1;
    }
    return index;
}

// A trigger is a bool that stays set until a transition conditioned on it is taken or ResetTrigger
// clears it; it does not expire at the end of the frame.
void Animator::SetTrigger(const std::string& name) {
    EnsureController();
    if (int i = Parameter(name, ParameterType::Trigger, "SetTrigger"); i >= 0) parameters_[i].b = true;
}

void Animator::ResetTrigger(const std::string& name) {
    EnsureController();
    if (int i = Parameter(name, ParameterType::Trigger, "ResetTrigger"); i >= 0) parameters_[i].b = false;
}

void Animator::SetBool(const std::string& name, bool value) {
    EnsureController();
    if (int i = Parameter(name, ParameterType::Bool, "SetBool"); i >= 0) parameters_[i].b = value;
}

void Animator::SetFloat(const std::string& name, float value) {
    EnsureController();
    // A stored NaN would make each Greater and Less test on the parameter false and spread into
    // the blend weights.
    if (std::isnan(value)) {
        Log::Error("Animator on '{}': SetFloat('{}', NaN) refused", Name(), name);
        return;
    }
    if (int i = Parameter(name, ParameterType::Float, "SetFloat"); i >= 0) parameters_[i].f = value;
}

void Animator::SetInteger(const std::string& name, int value) {
    EnsureController();
    if (int i = Parameter(name, ParameterType::Int, "SetInteger"); i >= 0) parameters_[i].i = value;
}

// Triggers are accepted as well as bools, since both live in the b member. The trigger is looked
// up first because Parameter would warn about its type.
bool Animator::GetBool(const std::string& name) const {
    const int i = controller_ ? controller_->FindParameter(name) : -1;
    if (i >= 0 && controller_->Parameters()[i].type == ParameterType::Trigger) return parameters_[i].b;
    const int b = Parameter(name, ParameterType::Bool, "GetBool");
    return b >= 0 && parameters_[b].b;
}

float Animator::GetFloat(const std::string& name) const {
    const int i = Parameter(name, ParameterType::Float, "GetFloat");
    return i >= 0 ? parameters_[i].f : 0.f;
}

int Animator::GetInteger(const std::string& name) const {
    const int i = Parameter(name, ParameterType::Int, "GetInteger");
    return i >= 0 ? parameters_[i].i : 0;
}

bool Animator::HasParameter(const std::string& name) const { return controller_ && controller_->FindParameter(name) >= 0; }

int Animator::LayerCount() const { return static_cast<int>(layers_.size()); }

void Animator::Play(const std::string& stateName, int layer, std::optional<float> normalizedTime) {
    EnsureController();
    if (layer < 0 || layer >= LayerCount()) {
        Log::Error("Animator on '{}': Play('{}') on layer {}, which does not exist", Name(), stateName, layer);
        return;
    }
    const AnimatorLayer& data = controller_->Layers()[layer];
    const int index = data.FindState(stateName);
    if (index < 0) {
        WarnOnce("state:" + stateName, fmt::format("Animator on '{}': state '{}' not found", Name(), stateName));
        return;
    }
    LayerRuntime& rt = layers_[layer];
    // Nothing changes here, generation_ included; CrossFade and CrossFadeInFixedTime read an
    // unchanged counter as "no switch took place" and leave the fade alone.
    if (!normalizedTime && rt.state == index) return;
    float start = normalizedTime.value_or(0.f);
    if (!std::isfinite(start) || start < 0.f) start = 0.f;
    rt.state = index;
    // The length must be known before the time: a start of 0.5 in a 2 s state puts the play head
    // at 1 s. Storing it also gives SyncLength the base for later rescaling.
    rt.length = LengthNow(data.states[index]);
    rt.time = double(start) * rt.length;
    rt.atStart = true;
    rt.fade = 0.f;
    // Stops a step in progress when a handler calls this, so the rest of the old segment neither
    // fires events nor overwrites the new state.
    ++generation_;
}

void Animator::CrossFade(const std::string& stateName, float normalizedTransitionDuration, int layer,
                         std::optional<float> normalizedTimeOffset) {
    const uint64_t before = generation_;
    Play(stateName, layer, normalizedTimeOffset);
    // Covers a refused layer or state as well as a state that already plays. Past this point the
    // layer index is known to be valid.
    if (generation_ == before) return;
    const float fade = std::isfinite(normalizedTransitionDuration) ? std::max(normalizedTransitionDuration, 0.f) : 0.f;
    // Normalised to seconds by the new state's length: 0.25 of a 2 s state is a fade of 0.5 s.
    layers_[layer].fade = static_cast<float>(fade * layers_[layer].length);
}

void Animator::CrossFadeInFixedTime(const std::string& stateName, float fixedTransitionDuration, int layer,
                                    std::optional<float> fixedTimeOffset) {
    EnsureController();
    std::optional<float> normalized;
    if (fixedTimeOffset && layer >= 0 && layer < LayerCount()) {
        const AnimatorLayer& data = controller_->Layers()[layer];
        const int index = data.FindState(stateName);
        // Play takes normalised time, so an offset of 0.5 s into a 2 s state becomes 0.25. For an
        // unknown state the offset stays empty and Play gives the warning.
        if (index >= 0) normalized = static_cast<float>(*fixedTimeOffset / LengthNow(data.states[index]));
    }
    const uint64_t before = generation_;
    Play(stateName, layer, normalized);
    if (generation_ == before) return;
    layers_[layer].fade = std::isfinite(fixedTransitionDuration) ? std::max(fixedTransitionDuration, 0.f) : 0.f;
}

int Animator::GetLayerIndex(const std::string& layerName) const {
    if (!controller_) return -1;
    const auto& layers = controller_->Layers();
    for (size_t i = 0; i < layers.size(); ++i) {
        if (layers[i].name == layerName) return static_cast<int>(i);
    }
    return -1;
}

float Animator::GetLayerWeight(int layer) const {
    return layer >= 0 && layer < LayerCount() ? layers_[layer].weight : 0.f;
}

void Animator::SetLayerWeight(int layer, float weight) {
    if (layer < 0 || layer >= LayerCount() || std::isnan(weight)) {
        Log::Error("Animator on '{}': SetLayerWeight({}, {}) refused", Name(), layer, weight);
        return;
    }
    // The clamp also takes care of infinities, so only NaN needs refusing above.
    layers_[layer].weight = std::clamp(weight, 0.f, 1.f);
}

float Animator::GetLayerFade(int layer) const {
    return layer >= 0 && layer < LayerCount() ? layers_[layer].fade : 0.f;
}

// Gives one weight per motion, in the order of the tree's children, from the parameters as they
// are now. An axis whose parameter was not resolved has index -1 and counts as 0.
std::vector<float> Animator::BlendWeights(const AnimatorState& state) const {
    if (!state.IsBlendTree()) return {};
    const BlendTree& tree = state.blendTree;
    auto value = [&](int index) { return index >= 0 && index < static_cast<int>(parameters_.size()) ? parameters_[index].f : 0.f; };
    return tree.Weights(value(tree.parameterIndex), value(tree.parameterYIndex));
}

std::vector<float> Animator::GetBlendWeights(int layer) const {
    if (layer < 0 || layer >= LayerCount()) return {};
    const AnimatorLayer& data = controller_->Layers()[layer];
    // A layer without states still has a runtime entry with state 0, so the list must be checked
    // before it is indexed.
    if (data.states.empty()) return {};
    return BlendWeights(data.states[layers_[layer].state]);
}

double Animator::LengthNow(const AnimatorState& state) const {
    if (!state.IsBlendTree()) return controller_->StateLength(state);
    return controller_->BlendLength(state, BlendWeights(state));
}

// Called at the start of each segment. If the blend has moved from a 1 s to a 2 s length, a play
// head at 0.5 s goes to 1 s and stays halfway. A stored length of 0 means the state has just
// begun, and its time is left as it is.
double Animator::SyncLength(int layerIndex) {
    LayerRuntime& rt = layers_[layerIndex];
    const double length = LengthNow(controller_->Layers()[layerIndex].states[rt.state]);
    if (rt.length > 0.0 && length != rt.length) rt.time *= length / rt.length;
    rt.length = length;
    return length;
}

// Only a strictly larger weight replaces the heaviest so far, so with 0.5 and 0.5 the first child
// wins. Returns null if no motion has weight or the chosen one has no clip, and then no events
// fire.
const AnimationClip* Animator::EventClip(const AnimatorState& state) const {
    if (!state.IsBlendTree()) return controller_->ClipOf(state);
    const std::vector<float> weights = BlendWeights(state);
    const auto& children = state.blendTree.children;
    int heaviest = -1;
    for (size_t i = 0; i < children.size() && i < weights.size(); ++i) {
        if (weights[i] > 0.f && (heaviest < 0 || weights[i] > weights[heaviest])) heaviest = static_cast<int>(i);
    }
    if (heaviest < 0) return nullptr;
    const int clip = children[heaviest].clipIndex;
    return clip >= 0 && clip < static_cast<int>(controller_->Clips().size()) ? &controller_->Clips()[clip] : nullptr;
}

AnimatorStateInfo Animator::GetCurrentAnimatorStateInfo(int layer) const {
    if (layer < 0 || layer >= LayerCount()) {
        WarnOnce("layer:" + std::to_string(layer),
                 fmt::format("Animator on '{}': layer {} does not exist (it has {})", Name(), layer, LayerCount()));
        return {};
    }
    const AnimatorLayer& data = controller_->Layers()[layer];
    if (data.states.empty()) return {};
    const LayerRuntime& rt = layers_[layer];
    const AnimatorState& state = data.states[rt.state];
    AnimatorStateInfo info;
    info.name = state.name;
    info.fullPathName = data.name + "." + state.name;
    // Before the first step the stored length is 0, so it is worked out here; otherwise the
    // division below would be by zero.
    info.length = static_cast<float>(rt.length > 0.0 ? rt.length : LengthNow(state));
    // The play head is not wrapped, so the whole part counts finished loops: 3 s into a 2 s loop
    // gives 1.5.
    info.normalizedTime = static_cast<float>(rt.time / info.length);
    info.speed = state.speed;
    info.loop = state.loop;
    return info;
}

// All conditions must hold, and an empty list holds, which is how a transition with only an exit
// time passes. The parameter indices are used unchecked because Resolve drops transitions whose
// parameters it cannot find.
bool Animator::ConditionsHold(const AnimatorTransition& t) const {
    for (const auto& c : t.conditions) {
        const auto& p = controller_->Parameters()[c.parameterIndex];
        const ParameterValue& v = parameters_[c.parameterIndex];
        const float number = p.type == ParameterType::Int ? float(v.i) : v.f;
        bool ok = false;
        switch (c.mode) {
            case Mode::If: ok = v.b; break;
            case Mode::IfNot: ok = !v.b; break;
            case Mode::Greater: ok = number > c.threshold; break;
            case Mode::Less: ok = number < c.threshold; break;
            // Thresholds are stored as floats, so they are rounded to the nearest integer first:
            // 2.6 compares as 3.
            case Mode::Equals: ok = v.i == static_cast<int>(std::lround(c.threshold)); break;
            case Mode::NotEqual: ok = v.i != static_cast<int>(std::lround(c.threshold)); break;
        }
        if (!ok) return false;
    }
    return true;
}

// An exit time below 1 on a looping state comes round every loop; otherwise it is a point
// reached once.
bool Animator::ExitTimeReached(const AnimatorTransition& t, const AnimatorState& state, double normalized) const {
    // Only the fraction counts: with exit time 0.75, normalised time 2.8 has reached it in this
    // loop and 2.1 has not.
    if (state.loop && t.exitTime < 1.f) return normalized - std::floor(normalized) + kEpsilon >= t.exitTime;
    return normalized + kEpsilon >= t.exitTime;
}

// Finds the first exit point strictly after the play head, so a point already passed is not met
// again in the same loop. With exit time 0.75 in a loop, 2.5 gives 2.75, while 2.8 gives 3.75.
// Without looping there is no second chance and the result is empty.
std::optional<double> Animator::NextExitCrossing(const AnimatorTransition& t, const AnimatorState& state,
                                                 double normalized) const {
    if (state.loop && t.exitTime < 1.f) {
        double crossing = std::floor(normalized) + t.exitTime;
        if (crossing <= normalized) crossing += 1.0;
        return crossing;
    }
    if (t.exitTime > normalized) return double(t.exitTime);
    return std::nullopt;
}

// Uses up the triggers the transition tested. They are shared by all layers, so a layer stepped
// later in the same frame no longer sees them. generation_ is left alone on purpose: raising it
// would make the running step take its own transition for outside interference.
void Animator::TakeTransition(int layerIndex, const AnimatorTransition& t) {
    for (const auto& c : t.conditions) {
        if (controller_->Parameters()[c.parameterIndex].type == ParameterType::Trigger) parameters_[c.parameterIndex].b = false;
    }
    LayerRuntime& rt = layers_[layerIndex];
    rt.state = t.toIndex;
    rt.time = 0.0;
    rt.atStart = true;
    // Zero keeps SyncLength from scaling the new state's time by the old state's length.
    rt.length = 0.0;
    rt.fade = 0.f;
}

// Zero seconds is allowed: transitions that are ready are still taken, but the play head stays put
// and no events fire.
void Animator::Advance(float seconds) {
    if (!std::isfinite(seconds) || seconds < 0.f) {
        WarnOnce("advance", fmt::format("Animator on '{}': advance by {} s refused", Name(), seconds));
        return;
    }
    if (!EnsureController()) return;
    Ref<Animator> self(this);
    const uint64_t generation = generation_;
    for (int i = 0; i < LayerCount(); ++i) {
        StepLayer(i, double(seconds) * speed_);
        // The weak reference is tested first, because generation_ cannot be read once a handler
        // has destroyed the animator.
        if (!self || generation_ != generation) return;
    }
}

// Each pass of the loop either takes a transition that is ready now or plays up to the next exit
// time or the end of the frame, then carries the time left over into the new state. The layer
// reference points into the controller, so it must not be used after FireEvents has returned
// false.
void Animator::StepLayer(int layerIndex, double seconds) {
    const AnimatorLayer& layer = controller_->Layers()[layerIndex];
    if (layer.states.empty()) return;
    const uint64_t generation = generation_;
    double remaining = seconds;
    int instant = 0;
    for (int segment = 0; segment < kMaxSegmentsPerFrame; ++segment) {
        const int current = layers_[layerIndex].state;
        const AnimatorState& state = layer.states[current];
        const double length = SyncLength(layerIndex);
        const double normalized = layers_[layerIndex].time / length;

        auto applies = [&](const AnimatorTransition& t) {
            if (t.fromIndex >= 0) return t.fromIndex == current;
            // From "Any", a transition into the current state counts only if it allows that;
            // otherwise a condition that stays true would restart the state each frame.
            return t.canTransitionToSelf || t.toIndex != current;
        };
        // Transitions ready now: "Any" ones first, then the state's own, in file order.
        if (instant < kMaxInstantTransitionsPerFrame) {
            const AnimatorTransition* ready = nullptr;
            for (int pass = 0; pass < 2 && !ready; ++pass) {
                for (const auto& t : layer.transitions) {
                    if ((t.fromIndex < 0) != (pass == 0) || !applies(t)) continue;
                    if (t.hasExitTime && !ExitTimeReached(t, state, normalized)) continue;
                    if (!ConditionsHold(t)) continue;
                    ready = &t;
                    break;
                }
            }
            if (ready) {
                TakeTransition(layerIndex, *ready);
                ++instant;
                continue;
            }
        }

        // Comes after the check above, so a state with speed 0 can still be left by its
        // conditions. It also keeps the divisions by state.speed below from meeting zero.
        if (remaining <= 0.0 || state.speed <= 0.f) return;
        const double advance = remaining * state.speed;
        // Where the play head would end, in normalised time. With length 2 s, time 1 s and 1.5 s
        // left at speed 1, this is 1.25.
        double until = (layers_[layerIndex].time + advance) / length;
        // The first exit time crossed on the way whose conditions hold ends this segment.
        const AnimatorTransition* leaving = nullptr;
        for (int pass = 0; pass < 2; ++pass) {
            for (const auto& t : layer.transitions) {
                if ((t.fromIndex < 0) != (pass == 0) || !t.hasExitTime || !applies(t) || !ConditionsHold(t)) continue;
                const auto crossing = NextExitCrossing(t, state, normalized);
                // Only an earlier crossing replaces one already found, so ties go to "Any" and
                // then to file order. The second half lets the first candidate lie exactly on the
                // end of the frame.
                if (crossing && (*crossing < until || (!leaving && *crossing <= until))) {
                    leaving = &t;
                    until = *crossing;
                }
            }
        }
        const double from = layers_[layerIndex].time;
        const double to = leaving ? until * length : from + advance;
        // Segments leave out their start and include their end, so an event on a boundary fires
        // once. Only a state that has just begun includes its start, for events at time 0.
        const bool includeFrom = layers_[layerIndex].atStart;
        layers_[layerIndex].atStart = false;
        layers_[layerIndex].time = to;
        // Converts state time back to frame time: with the numbers above and an exit time of 0.75,
        // the head goes from 1 s to 1.5 s and 1 s is left for the next state.
        remaining = leaving ? std::max(0.0, remaining - (to - from) / state.speed) : 0.0;
        if (!FireEvents(layerIndex, from, to, includeFrom, generation)) return;
        if (!leaving) return;
        TakeTransition(layerIndex, *leaving);
    }
    WarnOnce("segments", fmt::format("Animator on '{}': too many transitions in one frame; the rest of the frame is dropped",
                                     Name()));
}

// Fires the events in the span after `from` up to and including `to`, both in unwrapped state
// seconds. The clip's events are sorted by time, which gives the firing order.
bool Animator::FireEvents(int layerIndex, double from, double to, bool includeFrom, uint64_t generation) {
    const AnimatorState& state = controller_->Layers()[layerIndex].states[layers_[layerIndex].state];
    const AnimationClip* clip = EventClip(state);
    if (!clip || clip->events.empty() || to < from) return true;
    // Event times are clip seconds; a blended state runs its clip stretched to its own length.
    const double length = layers_[layerIndex].length > 0.0 ? layers_[layerIndex].length : double(clip->length);
    // A 1 s clip in a blend that lasts 2 s has scale 2, so its event at 0.25 s is due at 0.5 s.
    const double scale = length / clip->length;
    Ref<Animator> self(this);
    // Copied: a handler may swap the controller (the copy keeps the clip alive).
    const std::shared_ptr<const AnimatorController> keep = controller_;
    auto due = [&](double t, double end) { return (t > from || (includeFrom && t == from)) && t <= end; };

    if (!state.loop) {
        // The play head of a finished state keeps moving past the end; nothing is due beyond the
        // length.
        const double end = std::min(to, length);
        for (const auto& e : clip->events) {
            if (!due(e.time * scale, end)) continue;
            Dispatch(e, self);
            if (!self || generation_ != generation) return false;
        }
        return true;
    }
    // Visits each loop the span touches: with length 2 s, from 1.5 s to 4.5 s covers loops 0 to 2,
    // and an event at 0.5 s fires at 2.5 s and 4.5 s but not at 0.5 s.
    double first = std::floor(from / length);
    const double last = std::floor(to / length);
    if (last - first > kMaxLoopsPerFrame) {
        WarnOnce("loops", fmt::format("Animator on '{}': a frame spans more than {} loops of '{}'; only the last ones fire",
                                      Name(), kMaxLoopsPerFrame, clip->name));
        first = last - kMaxLoopsPerFrame;
    }
    for (double k = first; k <= last; k += 1.0) {
        for (const auto& e : clip->events) {
            const double t = k * length + e.time * scale;
            if (!due(t, to)) continue;
            Dispatch(e, self);
            if (!self || generation_ != generation) return false;
        }
    }
    return true;
}

void Animator::Dispatch(const AnimationEvent& event, const Ref<Animator>& self) {
    // An object on its way out (destroyed at the end of this frame) hears nothing more.
    if (IsDestroyRequested()) return;
    // A handler may add or remove components, which would upset a loop over the live list. The
    // references show which ones have gone since the copy was made.
    std::vector<Ref<Component>> snapshot;
    for (auto& c : GetGameObject().Components()) snapshot.emplace_back(c.get());
    for (auto& ref : snapshot) {
        Component* c = ref.Get();
        if (!c || c->IsDestroyRequested()) continue;
        bool taken = false;
        Lifecycle::Invoke(*c, "OnAnimationEvent", [&] { taken = c->OnAnimationEvent(event.handler, event.argument); });
        // If the animator itself is gone, the warning below must not run, as it uses its members.
        if (taken || !self) return;
    }
    WarnOnce("event:" + event.handler,
             fmt::format("Animation event '{}' on '{}' has no receiver", event.handler, Name()));
}

}  // namespace engine::anim
