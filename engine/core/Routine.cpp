/*
 * Runs coroutines on behalf of host behaviours, one step at a time. start() registers a routine
 * and runs it to its first wait; each wait records on the shared RoutineState which coroutine of
 * the chain to resume and under what condition, and runFrame() or runEndOfFrame() resumes it when
 * that holds. An awaited child shares its parent's state, so one entry stands for the whole chain.
 * Ending takes two steps, because a running coroutine cannot be destroyed under itself: the
 * routine is marked and its coroutine frames destroyed, then a sweep drops the state from the list
 * and both indexes.
 */
#include "engine/core/Routine.h"

#include <unordered_map>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/RoutineScheduler.h"
#include "engine/core/Time.h"

namespace engine {
namespace {
// Owns the states; the two maps below hold bare pointers to them. Each state is its own
// allocation, so those pointers hold when the vector grows.
std::vector<std::unique_ptr<RoutineState>> g_routines;
std::unordered_map<uint64_t, RoutineState*> g_byId;
std::unordered_map<const Behaviour*, std::vector<RoutineState*>> g_byHost;
uint64_t g_nextId = 0;
bool g_inEndOfFrame = false;
// Set once a routine may have ended (finished, stopped or its frames destroyed): the next sweep
// has something to take out. Most frames end none, and the sweep then costs nothing.
bool g_mayHaveEnded = false;
// Routines whose wait is an end-of-frame one, ended or not: without any, that phase has nothing
// to look at.
size_t g_endOfFrameWaits = 0;

void setWait(RoutineState& st, WaitKind kind) {
    if (st.wait == WaitKind::EndOfFrame) --g_endOfFrameWaits;
    if (kind == WaitKind::EndOfFrame) ++g_endOfFrameWaits;
    st.wait = kind;
}

void destroyFrames(RoutineState& st) {
    g_mayHaveEnded = true;
    if (st.top) {
        st.top.destroy();  // destroys awaited child routines held in its frame too
        st.top = {};
        st.leaf = {};
    }
}

// The token is tested first because host may already point at freed memory. An inactive host ends
// its routines; they are not paused.
bool hostAlive(const RoutineState& st) {
    return st.hostLife && st.hostLife->alive && !st.host->isDestroying() &&
           st.host->gameObject()->activeInHierarchy();
}

// Resumes the innermost routine; returns false when the routine is over.
bool resume(RoutineState& st) {
    // While this is set, stop() only marks the routine and the sweep passes it over, since its
    // coroutine is still executing.
    st.running = true;
    st.leaf.resume();
    st.running = false;
    if (st.finished) {
        if (auto err = st.top.promise().error) {
            try {
                std::rethrow_exception(err);
            } catch (const std::exception& e) {
                Log::exception("routine on '" + st.host->name() + "'", e.what());
            } catch (...) {
                Log::exception("routine on '" + st.host->name() + "'", "unknown exception");
            }
        }
        return false;
    }
    return !st.stopped;
}

// The frame's number and its time, read once for a whole pass over the routines: the clock moves
// only between frames.
struct FrameClock {
    int64_t frame;
    double time;
};

// The strict frame test makes each wait last until at least the following frame, even when its
// time or condition is already met.
bool ready(const RoutineState& st, const FrameClock& clock) {
    const int64_t frame = clock.frame;
    switch (st.wait) {
        case WaitKind::NextFrame: return frame > st.waitFrame;
        case WaitKind::Seconds: return frame > st.waitFrame && clock.time >= st.deadline;
        case WaitKind::SecondsRealtime:
            return frame > st.waitFrame && static_cast<double>(Time::realtimeSinceStartup()) >= st.deadline;
        case WaitKind::Until: return frame > st.waitFrame && st.pred && st.pred();
        case WaitKind::While: return frame > st.waitFrame && !(st.pred && st.pred());
        case WaitKind::EndOfFrame: return false;
    }
    return false;
}

RoutineState* stateOf(Routine::Handle h) { return h.promise().state; }

void beginWait(Routine::Handle h, WaitKind kind) {
    RoutineState* st = stateOf(h);
    st->leaf = h;
    setWait(*st, kind);
    st->waitFrame = Time::frameCount();
    st->pred = nullptr;
}

void sweep() {
    if (!g_mayHaveEnded) return;
    g_mayHaveEnded = false;
    std::erase_if(g_routines, [](const std::unique_ptr<RoutineState>& st) {
        if (st->finished || st->stopped || !st->top) {
            if (st->running) {
                g_mayHaveEnded = true;  // taken out by a later sweep
                return false;
            }
            if (st->wait == WaitKind::EndOfFrame) --g_endOfFrameWaits;
            g_byId.erase(st->id);
            if (auto it = g_byHost.find(st->host); it != g_byHost.end()) {
                std::erase(it->second, st.get());
                if (it->second.empty()) g_byHost.erase(it);
            }
            destroyFrames(*st);
            return true;
        }
        return false;
    });
}
}  // namespace

// --- Routine ---------------------------------------------------------------------------------

std::coroutine_handle<> Routine::FinalAwaiter::await_suspend(Handle h) noexcept {
    // A finished child hands control straight to its awaiting parent, which becomes the leaf
    // again. Only the outermost routine marks the state finished; its frame stays suspended here
    // so that resume() can still read its error.
    promise_type& p = h.promise();
    if (p.continuation) {
        if (p.state) p.state->leaf = Handle::from_address(p.continuation.address());
        return p.continuation;
    }
    if (p.state) {
        p.state->finished = true;
        g_mayHaveEnded = true;
    }
    return std::noop_coroutine();
}

// The child joins its parent's state and becomes the leaf, and returning its handle starts it at
// once, without a frame in between.
std::coroutine_handle<> Routine::await_suspend(Handle parent) noexcept {
    promise_type& child = h_.promise();
    child.state = parent.promise().state;
    child.continuation = parent;
    if (child.state) child.state->leaf = h_;
    return h_;
}

// Runs in the parent, so a child's exception surfaces at the co_await and can be caught there;
// uncaught, it climbs to resume(), which logs it.
void Routine::await_resume() {
    if (h_ && h_.promise().error) std::rethrow_exception(h_.promise().error);
}

void NextFrame::await_suspend(Routine::Handle h) const { beginWait(h, WaitKind::NextFrame); }

void WaitForEndOfFrame::await_suspend(Routine::Handle h) const {
    beginWait(h, WaitKind::EndOfFrame);
    stateOf(h)->waitAfterEndOfFrame = g_inEndOfFrame;
}

void WaitForSeconds::await_suspend(Routine::Handle h) const {
    if (duration <= 0) {
        beginWait(h, WaitKind::NextFrame);
        return;
    }
    beginWait(h, WaitKind::Seconds);
    // Counted from now: a wait of 0.5 begun at 2.0 gives 2.5, so a frame at 2.49 passes it over
    // and the next at 2.51 resumes it.
    stateOf(h)->deadline = Time::timeAsDouble() + duration;
}

void WaitForSecondsRealtime::await_suspend(Routine::Handle h) const {
    if (duration <= 0) {
        beginWait(h, WaitKind::NextFrame);
        return;
    }
    beginWait(h, WaitKind::SecondsRealtime);
    stateOf(h)->deadline = static_cast<double>(Time::realtimeSinceStartup()) + duration;
}

void WaitUntil::await_suspend(Routine::Handle h) const {
    beginWait(h, WaitKind::Until);
    // Set after beginWait, which clears the predicate.
    stateOf(h)->pred = pred;
}

void WaitWhile::await_suspend(Routine::Handle h) const {
    beginWait(h, WaitKind::While);
    stateOf(h)->pred = pred;
}

// --- Scheduler -------------------------------------------------------------------------------

RoutineHandle RoutineScheduler::start(Behaviour* host, Routine routine) {
    if (!routine) return {};
    Routine::Handle h = routine.release();
    if (!host || host->isDestroying() || !host->gameObject()->activeInHierarchy()) {
        Log::warning("a routine cannot start on an inactive or destroyed object" +
                     std::string(host ? " '" + host->name() + "'" : ""));
        h.destroy();
        return {};
    }
    auto st = std::make_unique<RoutineState>();
    st->id = ++g_nextId;
    st->host = host;
    st->hostLife = host->lifeToken();
    st->top = h;
    st->leaf = h;
    h.promise().state = st.get();
    RoutineState* raw = st.get();
    g_routines.push_back(std::move(st));
    g_byId[raw->id] = raw;
    g_byHost[host].push_back(raw);
    const RoutineHandle handle{raw->id};
    // The first stretch runs here, inside start(), and after registration, so that the routine can
    // already be found by its host or id. If it ends at once, its state stays listed until a
    // sweep.
    if (!resume(*raw) && !raw->running) {
        destroyFrames(*raw);
        raw->finished = true;  // swept with the others
    }
    return handle;
}

void RoutineScheduler::stop(RoutineHandle h) {
    auto it = g_byId.find(h.id);
    if (it == g_byId.end()) return;
    RoutineState* st = it->second;
    st->stopped = true;
    g_mayHaveEnded = true;
    // A routine stopping itself is only marked; its frames go once it has suspended and resume()
    // returns false.
    if (!st->running) destroyFrames(*st);
}

void RoutineScheduler::stopAll(const Behaviour* host) {
    auto it = g_byHost.find(host);
    if (it == g_byHost.end()) return;
    for (RoutineState* st : it->second) {
        // A new behaviour can sit at the address of a destroyed one; comparing life tokens keeps
        // it from stopping the old one's routines.
        if (st->finished || st->stopped || st->hostLife != host->lifeToken()) continue;
        st->stopped = true;
        g_mayHaveEnded = true;
        if (!st->running) destroyFrames(*st);
    }
}

void RoutineScheduler::runFrame() {
    const size_t n = g_routines.size();  // routines started during this pass wait for the next frame
    const FrameClock clock{Time::frameCount(), Time::timeAsDouble()};
    for (size_t i = 0; i < n; ++i) {
        // Indexed rather than iterated, because a resumed routine may start another and make the
        // vector grow.
        RoutineState* st = g_routines[i].get();
        if (st->finished || st->stopped || !st->top || st->running) continue;
        if (!hostAlive(*st)) {
            st->stopped = true;
            destroyFrames(*st);
            continue;
        }
        if (!ready(*st, clock)) continue;
        if (!resume(*st) && !st->running) destroyFrames(*st);
    }
    sweep();
}

void RoutineScheduler::runEndOfFrame() {
    if (g_endOfFrameWaits == 0) {
        sweep();
        return;
    }
    g_inEndOfFrame = true;
    const int64_t frame = Time::frameCount();
    const size_t n = g_routines.size();
    for (size_t i = 0; i < n; ++i) {
        RoutineState* st = g_routines[i].get();
        if (st->finished || st->stopped || !st->top || st->running || st->wait != WaitKind::EndOfFrame) continue;
        // A wait begun inside this phase is left for a later frame's phase; one begun earlier in
        // the frame, say in runFrame() of frame 12, resumes at the end of frame 12.
        if (st->waitFrame == frame && st->waitAfterEndOfFrame) continue;
        if (!hostAlive(*st)) {
            st->stopped = true;
            destroyFrames(*st);
            continue;
        }
        if (!resume(*st) && !st->running) destroyFrames(*st);
    }
    g_inEndOfFrame = false;
    sweep();
}

void RoutineScheduler::clear() {
    for (auto& st : g_routines) destroyFrames(*st);
    g_routines.clear();
    g_byId.clear();
    g_byHost.clear();
    // Reset after the loop, since destroyFrames() sets it. g_nextId keeps counting, so a handle
    // from before cannot match a later routine.
    g_mayHaveEnded = false;
    g_endOfFrameWaits = 0;
}

size_t RoutineScheduler::count() {
    size_t n = 0;
    for (auto& st : g_routines)
        if (!st->finished && !st->stopped && st->top) ++n;
    return n;
}

bool RoutineScheduler::inEndOfFramePhase() { return g_inEndOfFrame; }

// --- Behaviour routine members -----------------------------------------------------------------

RoutineHandle Behaviour::startRoutine(Routine routine) { return RoutineScheduler::start(this, std::move(routine)); }
void Behaviour::stopRoutine(RoutineHandle handle) { RoutineScheduler::stop(handle); }
void Behaviour::stopAllRoutines() { RoutineScheduler::stopAll(this); }

}  // namespace engine
