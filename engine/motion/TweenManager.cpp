/*
 * Keeps the root tweens in two lists and drives them from the player loop. New cores enter
 * pending_ through Adopt, Tick moves them to active_ and advances those of its mode, and Compact
 * then drops the dead and nested ones. Calls by id or owner go through ForEach, which walks both
 * lists, so a tween can be found before its first tick. User callbacks can run inside these walks
 * and may add tweens or reset the manager, so the loops use indices and hold a shared_ptr to the
 * current tween.
 */
#include "engine/motion/TweenManager.h"

#include "engine/core/EngineState.h"
#include "engine/core/Log.h"
#include "engine/core/PlayerLoop.h"
#include "engine/core/Time.h"
#include "engine/motion/SequenceCore.h"
#include "engine/motion/TweenValueCore.h"

#include <algorithm>
#include <cmath>
#include <exception>

namespace engine {
namespace {

// Negative, infinite and NaN durations become 0, so -0.5 is logged and gives 0; a plain 0 passes
// unlogged.
double ValidDuration(float duration) {
    if (std::isfinite(duration) && duration >= 0.f) return duration;
    Log::Error("Tween: duration {} is not a valid time; using 0", duration);
    return 0.0;
}

template <class T>
Tween MakeValueTween(std::function<T()> getter, std::function<void(T)> setter, T endValue, float duration) {
    // An empty function would throw when called at the first tick, so the mistake is reported here
    // and an invalid handle returned. The To overloads pass that handle on without adopting it.
    if (!getter || !setter) {
        Log::Error("Tween: To needs both a getter and a setter; no tween made");
        return Tween();
    }
    auto core = std::make_shared<detail::TweenValueCore<T>>(std::move(getter), std::move(setter), endValue);
    core->duration_ = ValidDuration(duration);
    return Tween(core);
}

// A tween that has joined a sequence has a parent and stops counting here: its sequence moves it,
// and Compact drops it from the manager's list.
bool IsLive(const detail::TweenCore& t) { return !t.killed_ && t.IsRoot(); }

}  // namespace

// In the Update phase the normal tick runs before the unscaled one. Each Tick takes in all pending
// tweens whatever their mode, so an unscaled tween made by a normal tween's callback is already
// ticked in the same frame.
TweenManager::TweenManager() {
    updateSystem_ = PlayerLoop::Register(FramePhase::Update, LoopSystem::Tweens, [this] {
        Tick(TweenUpdateMode::Normal, Time::DeltaTime());
        Tick(TweenUpdateMode::Unscaled, Time::UnscaledDeltaTime());
    });
    fixedSystem_ = PlayerLoop::Register(FramePhase::FixedStep, LoopSystem::Tweens,
                                        [this] { Tick(TweenUpdateMode::Fixed, Time::FixedDeltaTime()); });
}

TweenManager::~TweenManager() {
    for (auto& t : active_) t->KillQuietly();
    for (auto& t : pending_) t->KillQuietly();
}

TweenManager& TweenManager::Instance() { return *EngineState::Current().tweens; }

void TweenManager::Reset() {
    auto& self = Instance();
    // Emptying the members first makes a Tick loop that is under way stop after its current tween,
    // since its index is no longer below active_.size().
    auto active = std::move(self.active_);
    auto pending = std::move(self.pending_);
    self.active_.clear();
    self.pending_.clear();
    for (auto& t : active) t->KillQuietly();
    for (auto& t : pending) t->KillQuietly();
}

Tween TweenManager::Adopt(std::shared_ptr<detail::TweenCore> core) {
    // Goes to pending_ even outside a tick; adding to active_ during the loop would let the new
    // tween advance in the tick that made it.
    pending_.push_back(core);
    return Tween(std::move(core));
}

Tween TweenManager::To(std::function<float()> getter, std::function<void(float)> setter, float endValue, float duration) {
    Tween t = MakeValueTween(std::move(getter), std::move(setter), endValue, duration);
    return t.IsValid() ? Instance().Adopt(t.Core()) : t;
}

Tween TweenManager::To(std::function<glm::vec2()> getter, std::function<void(glm::vec2)> setter, glm::vec2 endValue,
                       float duration) {
    Tween t = MakeValueTween(std::move(getter), std::move(setter), endValue, duration);
    return t.IsValid() ? Instance().Adopt(t.Core()) : t;
}

Tween TweenManager::To(std::function<glm::vec3()> getter, std::function<void(glm::vec3)> setter, glm::vec3 endValue,
                       float duration) {
    Tween t = MakeValueTween(std::move(getter), std::move(setter), endValue, duration);
    return t.IsValid() ? Instance().Adopt(t.Core()) : t;
}

Tween TweenManager::To(std::function<glm::vec4()> getter, std::function<void(glm::vec4)> setter, glm::vec4 endValue,
                       float duration) {
    Tween t = MakeValueTween(std::move(getter), std::move(setter), endValue, duration);
    return t.IsValid() ? Instance().Adopt(t.Core()) : t;
}

Sequence TweenManager::CreateSequence() {
    auto core = std::make_shared<detail::SequenceCore>();
    // The Tween returned by Adopt is dropped; the Sequence below is a handle to the same core.
    Instance().Adopt(core);
    return Sequence(core);
}

Tween TweenManager::DelayedCall(float seconds, std::function<void()> callback, bool ignoreTimeScale) {
    Sequence s = CreateSequence();
    // The callback sits right after the interval, so it is reached once `seconds` have passed. The
    // update mode is set before any tick can lock the sequence.
    s.AppendInterval(seconds).AppendCallback(std::move(callback));
    s.SetUpdate(ignoreTimeScale);
    return s;
}

void TweenManager::Tick(TweenUpdateMode mode, float deltaTime) {
    // A nested tick would advance tweens a second time, and its Compact would shift active_ under
    // the outer loop's index.
    if (ticking_) {
        Log::Warning("TweenManager: Tick called from inside a tween callback; ignored");
        return;
    }
    // A NaN added to a tween's position would stay there for good. With 0 the tick still runs, so
    // new tweens are locked and can start.
    if (!std::isfinite(deltaTime) || deltaTime < 0.f) deltaTime = 0.f;
    if (!pending_.empty()) {
        active_.insert(active_.end(), pending_.begin(), pending_.end());
        pending_.clear();
    }
    ticking_ = true;
    for (size_t i = 0; i < active_.size(); ++i) {
        std::shared_ptr<detail::TweenCore> t = active_[i];  // a callback may Reset() the manager
        // Checked at each step, because a callback earlier in this same tick may have killed,
        // paused or nested this tween.
        if (t->killed_ || !t->IsRoot() || t->paused_ || t->mode_ != mode) continue;
        try {
            t->Lock();
            t->Advance(deltaTime);
        } catch (const std::exception& e) {
            // Catching per tween lets the rest still run and makes sure ticking_ is cleared below;
            // left true, it would make all later ticks be ignored.
            Log::Error("Exception in tween update: {}", e.what());
            t->KillQuietly();
        } catch (...) {
            Log::Error("Exception in tween update: unknown");
            t->KillQuietly();
        }
    }
    ticking_ = false;
    // Erasing waits until the loop is over, as it moves the elements that the index refers to.
    Compact();
}

void TweenManager::Compact() {
    std::erase_if(active_, [](const auto& t) { return !IsLive(*t); });
}

template <class Match, class Action>
int TweenManager::ForEach(Match match, Action action) {
    int count = 0;
    for (auto* list : {&active_, &pending_}) {
        const size_t initial = list->size();  // not the tweens the actions themselves make
        for (size_t i = 0; i < initial && i < list->size(); ++i) {
            // The copy keeps the core alive if the action's callbacks reset the manager or make
            // pending_ reallocate.
            std::shared_ptr<detail::TweenCore> t = (*list)[i];
            if (!IsLive(*t) || !match(*t)) continue;
            action(*t);
            ++count;
        }
    }
    return count;
}

namespace {
// Tweens without an id hold an empty id_, so an empty search must match nothing. The lambda keeps
// a view, so it must not outlive the caller's string.
auto ById(std::string_view id) {
    return [id](const detail::TweenCore& t) { return !id.empty() && t.id_ == id; };
}
auto ByOwner(const void* owner) {
    return [owner](const detail::TweenCore& t) { return owner != nullptr && t.owner_ == owner; };
}
}  // namespace

int TweenManager::Kill(std::string_view id, bool complete) {
    return Instance().ForEach(ById(id), [complete](detail::TweenCore& t) { t.Kill(complete); });
}
int TweenManager::Kill(const void* owner, bool complete) {
    return Instance().ForEach(ByOwner(owner), [complete](detail::TweenCore& t) { t.Kill(complete); });
}
int TweenManager::Complete(std::string_view id) {
    return Instance().ForEach(ById(id), [](detail::TweenCore& t) { t.Complete(); });
}
int TweenManager::Complete(const void* owner) {
    return Instance().ForEach(ByOwner(owner), [](detail::TweenCore& t) { t.Complete(); });
}
// The count covers matching tweens that were already paused too.
int TweenManager::Pause(std::string_view id) {
    return Instance().ForEach(ById(id), [](detail::TweenCore& t) { t.paused_ = true; });
}
int TweenManager::Pause(const void* owner) {
    return Instance().ForEach(ByOwner(owner), [](detail::TweenCore& t) { t.paused_ = true; });
}
int TweenManager::Play(std::string_view id) {
    return Instance().ForEach(ById(id), [](detail::TweenCore& t) { t.paused_ = false; });
}
int TweenManager::Play(const void* owner) {
    return Instance().ForEach(ByOwner(owner), [](detail::TweenCore& t) { t.paused_ = false; });
}
// Uses ForEach as a counter with an action that does nothing. A tween whose link has expired may
// not be killed until it next renders, so it is left out here.
bool TweenManager::IsTweening(std::string_view id) {
    auto match = ById(id);
    return Instance().ForEach([&](const detail::TweenCore& t) { return match(t) && !t.IsLinkDead(); },
                              [](detail::TweenCore&) {}) > 0;
}
bool TweenManager::IsTweening(const void* owner) {
    auto match = ByOwner(owner);
    return Instance().ForEach([&](const detail::TweenCore& t) { return match(t) && !t.IsLinkDead(); },
                              [](detail::TweenCore&) {}) > 0;
}
int TweenManager::KillAll(bool complete) {
    return Instance().ForEach([](const detail::TweenCore&) { return true; },
                              [complete](detail::TweenCore& t) { t.Kill(complete); });
}
// Counts paused and pending root tweens as well; those inside sequences are not counted.
size_t TweenManager::ActiveCount() {
    return static_cast<size_t>(Instance().ForEach([](const detail::TweenCore& t) { return !t.IsLinkDead(); },
                                                  [](detail::TweenCore&) {}));
}

}  // namespace engine
