#pragma once

#include <coroutine>
#include <cstdint>
#include <exception>
#include <functional>
#include <memory>
#include <type_traits>

namespace engine {

class Component;

// What a routine can wait for: co_await NextFrame{}, Seconds{0.5f}, RealtimeSeconds{1.f},
// Until{[]{ return ready; }}, EndOfFrame{}, or another Routine (runs it to its end first).
struct NextFrame {};
struct EndOfFrame {};
struct Seconds {
    float seconds;
};
struct RealtimeSeconds {
    float seconds;
};
// GCC 12 destroys some temporaries of a co_await expression twice. So the predicate is kept on
// the heap until awaited (the Until temporary itself is trivially destructible), and a lambda
// written inside the co_await may only capture by reference; one that owns what it captures
// (a shared_ptr, a string) is named first:  auto done = [op] { return op->IsDone(); };
//                                            co_await Until{done};
struct Until {
    template <class F>
        requires(std::is_lvalue_reference_v<F> || std::is_trivially_destructible_v<std::remove_cvref_t<F>>)
    Until(F&& predicate) : predicate_(new std::function<bool()>(std::forward<F>(predicate))) {}
    std::function<bool()> Take() const {
        std::function<bool()> out = predicate_ ? std::move(*predicate_) : std::function<bool()>();
        delete predicate_;
        predicate_ = nullptr;
        return out;
    }

private:
    mutable std::function<bool()>* predicate_;
};

struct RoutineWait {
    enum class Kind { None, NextFrame, EndOfFrame, ScaledTime, RealTime, Predicate } kind = Kind::None;
    double until = 0.0;  // scaled or real time at which the wait ends
    std::function<bool()> predicate;
    int64_t frame = 0;   // frame on which the wait began
};

// The return type of a routine function: `Routine Blink() { ... co_await NextFrame{}; ... }`.
class Routine {
public:
    struct promise_type {
        RoutineWait wait;
        std::coroutine_handle<promise_type> child;  // a nested routine being awaited
        std::coroutine_handle<promise_type> parent;
        std::exception_ptr error;  // what the body threw; the runner logs it with the owner
        bool done = false;

        Routine get_return_object() { return Routine(std::coroutine_handle<promise_type>::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept {
            done = true;
            return {};
        }
        void return_void() {}
        void unhandled_exception();

        std::suspend_always await_transform(NextFrame);
        std::suspend_always await_transform(EndOfFrame);
        std::suspend_always await_transform(Seconds s);
        std::suspend_always await_transform(RealtimeSeconds s);
        std::suspend_always await_transform(const Until& u);
        std::suspend_always await_transform(Routine&& nested);
    };
    using Handle = std::coroutine_handle<promise_type>;

    Routine() = default;
    explicit Routine(Handle h) : handle_(h) {}
    Routine(Routine&& other) noexcept : handle_(other.handle_) { other.handle_ = {}; }
    Routine& operator=(Routine&& other) noexcept;
    Routine(const Routine&) = delete;
    Routine& operator=(const Routine&) = delete;
    ~Routine();

    Handle Release() {
        auto h = handle_;
        handle_ = {};
        return h;
    }
    bool Valid() const { return static_cast<bool>(handle_); }

private:
    Handle handle_;
    // Routines moved into a nested await keep their frame alive in the parent.
    friend struct promise_type;
};

// Refers to a started routine; empty once it has finished or was stopped.
class RoutineHandle {
public:
    RoutineHandle() = default;
    explicit RoutineHandle(std::weak_ptr<int> alive) : alive_(std::move(alive)) {}
    bool IsRunning() const { return !alive_.expired(); }
    explicit operator bool() const { return IsRunning(); }
    void Reset() { alive_.reset(); }

private:
    friend class RoutineRunner;
    std::weak_ptr<int> alive_;
};

// Drives every started routine; the engine ticks it after Update and at the end of the frame.
class RoutineRunner {
public:
    static RoutineHandle Start(Component* owner, Routine routine);
    static void Stop(RoutineHandle& handle);
    static void StopAll(const Component* owner);
    static void TickUpdate();
    static void TickEndOfFrame();
    static size_t RunningCount();
    static void Clear();
};

}  // namespace engine
