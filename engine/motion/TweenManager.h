#pragma once

#include "engine/core/Subscription.h"
#include "engine/motion/Sequence.h"
#include "engine/motion/Tween.h"
#include "engine/motion/TweenUpdateMode.h"

#include <glm/glm.hpp>

#include <functional>
#include <memory>
#include <string_view>
#include <vector>

namespace engine {

// Runs every tween. Normal and unscaled tweens tick in the Update phase, fixed ones in the
// FixedStep phase. A tween made now is first ticked at the next tick (never inside the call
// that made it, even with a zero duration), and starts playing by itself. Finished tweens are
// killed. Ids: a string, or an owner pointer (SetTarget sets both link and owner); the calls
// by id act on root tweens, not on those inside sequences.
class TweenManager {
public:
    static TweenManager& Instance();
    // Drops every tween without any callback (tests, scene teardown; the engine's shutdown too,
    // so no tween of one run reaches into the next).
    static void Reset();

    static Tween To(std::function<float()> getter, std::function<void(float)> setter, float endValue, float duration);
    static Tween To(std::function<glm::vec2()> getter, std::function<void(glm::vec2)> setter, glm::vec2 endValue,
                    float duration);
    static Tween To(std::function<glm::vec3()> getter, std::function<void(glm::vec3)> setter, glm::vec3 endValue,
                    float duration);
    // Colours are RGBA vectors.
    static Tween To(std::function<glm::vec4()> getter, std::function<void(glm::vec4)> setter, glm::vec4 endValue,
                    float duration);
    static Sequence CreateSequence();
    // Calls `callback` after `seconds`; like the tween library games use, it ignores the
    // time scale unless told otherwise.
    static Tween DelayedCall(float seconds, std::function<void()> callback, bool ignoreTimeScale = true);

    // Each returns how many tweens it touched.
    static int Kill(std::string_view id, bool complete = false);
    static int Kill(const char* id, bool complete = false) { return Kill(std::string_view(id ? id : ""), complete); }
    static int Kill(const void* owner, bool complete = false);
    static int Complete(std::string_view id);
    static int Complete(const char* id) { return Complete(std::string_view(id ? id : "")); }
    static int Complete(const void* owner);
    static int Pause(std::string_view id);
    static int Pause(const char* id) { return Pause(std::string_view(id ? id : "")); }
    static int Pause(const void* owner);
    static int Play(std::string_view id);
    static int Play(const char* id) { return Play(std::string_view(id ? id : "")); }
    static int Play(const void* owner);
    // A live (possibly paused) root tween has this id.
    static bool IsTweening(std::string_view id);
    static bool IsTweening(const char* id) { return IsTweening(std::string_view(id ? id : "")); }
    static bool IsTweening(const void* owner);
    static int KillAll(bool complete = false);
    static size_t ActiveCount();

    // One tick of the tweens of `mode`; the player loop calls it, tests may call it directly.
    void Tick(TweenUpdateMode mode, float deltaTime);

    TweenManager(const TweenManager&) = delete;
    TweenManager& operator=(const TweenManager&) = delete;
    ~TweenManager();

private:
    friend class EngineState;
    TweenManager();
    Tween Adopt(std::shared_ptr<detail::TweenCore> core);
    template <class Match, class Action>
    int ForEach(Match match, Action action);
    void Compact();

    std::vector<std::shared_ptr<detail::TweenCore>> active_;
    std::vector<std::shared_ptr<detail::TweenCore>> pending_;  // made since the last tick began
    bool ticking_ = false;
    Subscription updateSystem_;
    Subscription fixedSystem_;
};

}  // namespace engine
