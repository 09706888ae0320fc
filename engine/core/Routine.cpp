/*
 * Runs coroutines owned by components. A co_await stores its condition in the promise through
 * await_transform and suspends; each Tick then asks Ready whether the deepest routine of a chain
 * may go on, and Advance resumes it. An entry and its handle share the alive flag, which is 0
 * while the routine runs and 1 once it is stopped. Stopping only marks the entry, since a routine
 * may stop itself while it runs; the frames are destroyed at the end of a Tick, or by Start if the
 * routine ends there.
 */
#include "engine/core/Routine.h"

#include "engine/core/Component.h"
#include "engine/core/EngineState.h"
#include "engine/core/GameObject.h"
#include "engine/core/Lifecycle.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"

#include <exception>
#include <string>
#include <utility>
#include <vector>

namespace engine {

// Kept for Advance to log; it is not rethrown in the parent routine.
void Routine::promise_type::unhandled_exception() { error = std::current_exception(); }

std::suspend_always Routine::promise_type::await_transform(NextFrame) {
    wait = {};
    wait.kind = RoutineWait::Kind::NextFrame;
    wait.frame = Time::FrameCount();
    return {};
}
std::suspend_always Routine::promise_type::await_transform(EndOfFrame) {
    wait = {};
    // No frame number is stored, so this wait can end in the frame it began in.
    wait.kind = RoutineWait::Kind::EndOfFrame;
    return {};
}
std::suspend_always Routine::promise_type::await_transform(Seconds s) {
    wait = {};
    wait.kind = RoutineWait::Kind::ScaledTime;
    // An absolute time: Seconds(0.5) awaited at time 2.0 in frame 10 gives 2.5, and the routine
    // resumes at the first update tick from frame 11 on that sees 2.5 or later. Because of the
    // frame number, Seconds(0) still waits for the next frame.
    wait.until = Time::TimeSinceLevelStart() + s.seconds;
    wait.frame = Time::FrameCount();
    return {};
}
std::suspend_always Routine::promise_type::await_transform(RealtimeSeconds s) {
    wait = {};
    wait.kind = RoutineWait::Kind::RealTime;
    wait.until = Time::RealtimeSinceStartup() + s.seconds;
    wait.frame = Time::FrameCount();
    return {};
}
std::suspend_always Routine::promise_type::await_transform(const Until& u) {
    wait = {};
    wait.kind = RoutineWait::Kind::Predicate;
    wait.predicate = u.Take();
    wait.frame = Time::FrameCount();
    return {};
}
std::suspend_always Routine::promise_type::await_transform(Routine&& nested) {
    wait = {};
    auto h = nested.Release();
    if (h) {
        // The child's frame now belongs to this chain, and Advance or DestroyChain frees it. An
        // empty nested routine sets no child, and the parent goes on at the next TickUpdate.
        h.promise().parent = Handle::from_promise(*this);
        child = h;
    }
    return {};
}

Routine& Routine::operator=(Routine&& other) noexcept {
    if (this != &other) {
        if (handle_) handle_.destroy();
        handle_ = other.handle_;
        other.handle_ = {};
    }
    return *this;
}

Routine::~Routine() {
    if (handle_) handle_.destroy();
}

namespace {

// Nested routines that finish at once hand back to their parents within one tick; a chain this
// long without a wait is a routine that never waits.
constexpr int kMaxStepsPerTick = 10000;

using Handle = Routine::Handle;


using Entry = RoutineState::Entry;

std::vector<Entry>& Entries() { return EngineState::Current().routines.entries; }

std::vector<Entry*>& Starting() { return EngineState::Current().routines.starting; }

void ReportError(const Entry& entry, const std::exception_ptr& error) {
    std::string what = "unknown exception";
    try {
        std::rethrow_exception(error);
    } catch (const std::exception& e) {
        what = e.what();
    } catch (...) {
    }
    if (Component* owner = entry.owner.Get()) {
        const std::string objectName = owner->IsDestroyRequested() ? std::string("?") : owner->Name();
        Log::Error("Exception in routine of {} on '{}': {}", owner->TypeName(), objectName, what);
    } else {
        Log::Error("Exception in routine: {}", what);
    }
}

Handle Deepest(Handle h) {
    while (h.promise().child) h = h.promise().child;
    return h;
}

void DestroyChain(Handle root) {
    // Children are owned by their parent's wait; destroy from the deepest up.
    std::vector<Handle> chain;
    // Collected first, as the child links lie in the frames about to be destroyed.
    for (Handle h = root; h; h = h.promise().child)
        chain.push_back(h);
    for (auto it = chain.rbegin(); it != chain.rend(); ++it) it->destroy();
}

bool Ready(const RoutineWait& w, bool endOfFrame) {
    using K = RoutineWait::Kind;
    switch (w.kind) {
        // A routine with no wait goes on only in the update tick, so a parent whose child ends at
        // end of frame resumes at the next TickUpdate.
        case K::None: return !endOfFrame;
        case K::EndOfFrame: return endOfFrame;
        case K::NextFrame: return !endOfFrame && Time::FrameCount() > w.frame;
        case K::ScaledTime: return !endOfFrame && Time::FrameCount() > w.frame && Time::TimeSinceLevelStart() >= w.until;
        case K::RealTime: return !endOfFrame && Time::FrameCount() > w.frame && Time::RealtimeSinceStartup() >= w.until;
        case K::Predicate:
            if (endOfFrame || Time::FrameCount() <= w.frame) return false;
            try {
                return !w.predicate || w.predicate();
            } catch (const std::exception& e) {
                Log::Error("Exception in routine wait predicate: {}", e.what());
                // A predicate that throws counts as met, so the routine goes on instead of asking
                // it again each frame.
                return true;
            }
    }
    return false;
}

// Runs the routine chain as far as it goes now; returns true when the root has finished.
bool Advance(Entry& entry, bool endOfFrame) {
    for (int step = 0;; ++step) {
        // Awaiting a routine that ends at once, in a loop, costs three steps each time (parent,
        // child, hand-back), so the limit comes after about 3,333 of them. The chain is kept as it
        // stands for a later tick.
        if (step == kMaxStepsPerTick) {
            Log::Error("Routine of {} on '{}' took {} steps without waiting; it goes on next frame",
                       entry.owner ? entry.owner->TypeName() : std::string("?"),
                       entry.owner ? entry.owner->Name() : std::string("?"), kMaxStepsPerTick);
            return false;
        }
        Handle h = Deepest(entry.root);
        if (h.promise().done) {
            if (h == entry.root) return true;
            // Read before the destroy, because the promise dies with the frame.
            Handle parent = h.promise().parent;
            h.destroy();
            parent.promise().child = {};
            parent.promise().wait = {};
            continue;  // the parent continues at once
        }
        if (!Ready(h.promise().wait, endOfFrame)) return false;
        h.promise().wait = {};
        h.promise().wait.kind = RoutineWait::Kind::NextFrame;  // a routine that returns without awaiting ends
        // Objects the step destroys at once stay in memory until it has suspended again.
        Lifecycle::EnterHook();
        h.resume();
        if (h.promise().error) ReportError(entry, std::exchange(h.promise().error, nullptr));
        Lifecycle::LeaveHook();
        if (!entry.owner || *entry.alive != 0) return false;  // stopped, or its owner went away
        // After resuming: a fresh nested child runs at once; a finished one hands back to its parent.
        Handle now = Deepest(entry.root);
        if (!now.promise().done && now != h && now.promise().wait.kind == RoutineWait::Kind::None) continue;
        if (now.promise().done) continue;
        return false;
    }
}

void Tick(bool endOfFrame) {
    auto& entries = Entries();
    // Routines started during this tick wait for the next one.
    const size_t count = entries.size();
    for (size_t i = 0; i < count && i < entries.size(); ++i) {
        if (!entries[i].alive) continue;
        if (!entries[i].owner) {
            entries[i].alive.reset();
            continue;
        }
        Handle root = entries[i].root;
        std::shared_ptr<int> keep = entries[i].alive;
        // Advance gets a copy, since the step may start routines and so move the entries in
        // memory. The flag is held by keep even when Stop resets the entry's own pointer.
        Entry copy{entries[i].owner, entries[i].ownerRaw, root, keep};
        const bool finished = Advance(copy, endOfFrame);
        if (finished && *keep == 0) {
            *keep = 1;
            if (i < entries.size() && entries[i].alive == keep) entries[i].alive.reset();
        }
    }
    // Frames are freed only after the loop, when none of its steps is running. The predicate is
    // applied once to each entry, so no chain is destroyed twice.
    std::erase_if(entries, [](Entry& e) {
        if (e.alive) return false;
        DestroyChain(e.root);
        return true;
    });
}

}  // namespace

RoutineHandle RoutineRunner::Start(Component* owner, Routine routine) {
    Handle h = routine.Release();
    if (!h || !owner) {
        if (h) h.destroy();
        return {};
    }
    Entry entry{Ref<Component>(owner), owner, h, std::make_shared<int>(0)};
    RoutineHandle handle(entry.alive);
    // A routine runs up to its first wait inside StartRoutine.
    h.promise().wait = {};
    // The entry is not in Entries yet, so StopAll finds a routine in its first step through this
    // list. It points to a local and must be erased before Start returns.
    Starting().push_back(&entry);
    const bool finished = Advance(entry, false);
    std::erase(Starting(), &entry);
    if (finished || !entry.owner || *entry.alive != 0) {
        DestroyChain(h);
        return {};
    }
    Entries().push_back(std::move(entry));
    return handle;
}

void RoutineRunner::Stop(RoutineHandle& handle) {
    auto alive = handle.alive_.lock();
    handle.Reset();
    if (!alive) return;
    *alive = 1;
    // Resetting the pointer marks the entry for removal; the frame and its locals live on until
    // the running or next Tick ends.
    for (auto& e : Entries()) {
        if (e.alive == alive) e.alive.reset();
    }
}

void RoutineRunner::StopAll(const Component* owner) {
    for (Entry* e : Starting()) {
        // Compared by raw pointer, which still matches when the Ref already reads as empty.
        if (e->ownerRaw == owner) *e->alive = 1;
    }
    for (auto& e : Entries()) {
        if (e.ownerRaw == owner && e.alive) {
            *e.alive = 1;
            e.alive.reset();
        }
    }
}

void RoutineRunner::TickUpdate() { Tick(false); }
void RoutineRunner::TickEndOfFrame() { Tick(true); }

size_t RoutineRunner::RunningCount() {
    size_t n = 0;
    // Stopped entries not yet erased are left out, and so is a routine still in its first step.
    for (auto& e : Entries()) n += e.alive ? 1 : 0;
    return n;
}

void RoutineRunner::Clear() {
    auto& entries = Entries();
    // Destroys the frames at once, so call it only while no routine is running. The flags go with
    // the entries, and old handles then stop nothing.
    for (auto& e : entries) DestroyChain(e.root);
    entries.clear();
}

}  // namespace engine
