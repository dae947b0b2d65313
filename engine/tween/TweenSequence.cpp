/*
 * Plays a sequence's members along one shared timeline and, before that, builds the member list.
 * `renderSequenceTo` splits a new position into loops, eases the time inside the loop and hands
 * the stretch since `lastTimeline` to `renderRange`, which moves tweens through `memberGoto` and
 * fires callbacks. Between loops `beginPass` resets the per-pass flags. The building methods
 * change the list only while the sequence has not started; tweens enter through `place`. User
 * callbacks may kill the sequence in mid-render, so the render loops test `killed` as they go.
 */
#include <algorithm>

#include "engine/core/Log.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Tween.h"
#include "engine/tween/TweenPool.h"

namespace engine {

namespace tween_detail {
namespace {

// Moves a sequence member to a time of its own; forward moves may complete it.
void memberGoto(Node* c, double local, bool forward) {
    if (c->killed) return;
    if (!refsAlive(c)) {
        markKilled(c);
        return;
    }
    try {
        // Startup waits until the playhead first reaches the member. It can end in a kill, hence
        // the second test.
        if (!c->started) {
            startup(c);
            if (c->killed) return;
        }
        // Backward play and rewinding pass over members without this flag, so a tween the playhead
        // never reached is not moved by them.
        c->applied = true;
        applyAt(c, local);
    } catch (const std::exception& e) {
        Log::exception("tween in sequence", e.what());
        markKilled(c);
        return;
    }
    runCallback(c->onUpdate);
    const double len = fullDuration(c);
    if (forward && local >= len) {
        // The flag limits onComplete to one run per pass, even if the member is moved to its end
        // again; a move to below the end arms it anew.
        if (!c->doneThisPass) {
            c->doneThisPass = true;
            runCallback(c->onComplete);
        }
    } else if (local < len) {
        c->doneThisPass = false;
    }
}

// Plays a sequence's timeline from `from` to `to` (either way). Callbacks fire when the playhead
// crosses them; at the start of a pass a callback exactly at the start counts as crossed.
void renderRange(Node* s, double from, double to, bool inclusiveStart) {
    auto& ms = s->members;
    if (to >= from) {
        for (size_t i = 0; i < ms.size(); ++i) {
            const Member& m = ms[i];
            if (m.isCallback) {
                // The range is open at `from` and closed at `to`, so adjoining steps do not fire a
                // callback twice: one at 1 fires on 0 to 1 and not on 1 to 2. Backward the closed
                // end is again `to`: it fires on 2 to 1, not on 1 to 0.
                if (m.start <= to && (m.start > from || (inclusiveStart && m.start >= from))) runCallback(m.callback);
            } else if (Node* c = slotNode(m.slot); c && !c->killed && to >= m.start) {
                // Compared as the timeline's end was computed, so the last member reaches its end exactly.
                const double target = to >= m.start + m.length ? m.length : std::clamp(to - m.start, 0.0, m.length);
                // A member already at its target is left alone, so a finished one gets no more
                // updates. `reached` is cleared for a new pass, so even a zero-length member,
                // whose target always equals 0, is visited once and can complete.
                if (!(c->reached && c->applied && target == c->position)) {
                    c->reached = true;
                    memberGoto(c, target, true);
                }
            }
            if (s->killed) return;
        }
    } else {
        // Last member first, so where two members drive the same value, the earlier one writes
        // last and its value stands.
        for (size_t i = ms.size(); i-- > 0;) {
            const Member& m = ms[i];
            if (m.isCallback) {
                if (m.start >= to && m.start < from) runCallback(m.callback);
            } else if (Node* c = slotNode(m.slot); c && !c->killed && c->applied) {
                const double target = std::clamp(to - m.start, 0.0, m.length);
                if (target != c->position) memberGoto(c, target, false);
            }
            if (s->killed) return;
        }
    }
}

// Eases the time within a loop: with duration 4 and local 1 the ease is evaluated at 0.25, and a
// result of 0.5 gives time 2. A zero duration returns early, before the division.
double timelineTime(const Node* s, double local) {
    if (s->ease == Ease::Linear || s->duration <= 0) return local;
    return s->duration * static_cast<double>(evaluateEase(s->ease, static_cast<float>(local / s->duration)));
}

// Prepares the next loop. With `restart` the playhead jumps back to 0; without it (yoyo)
// `lastTimeline` stays, and the next pass runs back from where this one ended.
void beginPass(Node* s, bool restart) {
    if (restart) {
        // Rewind: members go back to their start values, last first.
        for (size_t i = s->members.size(); i-- > 0;) {
            const Member& m = s->members[i];
            if (m.isCallback) continue;
            Node* c = slotNode(m.slot);
            if (c && !c->killed && c->applied && c->position != 0) memberGoto(c, 0, false);
            if (s->killed) return;
        }
        s->lastTimeline = 0;
    }
    for (const Member& m : s->members) {
        if (m.isCallback) continue;
        if (Node* c = slotNode(m.slot)) {
            c->reached = false;
            c->doneThisPass = false;
        }
    }
    s->passStart = true;
}

}  // namespace

// `newPos` counts across all loops, and a big step finishes the loops it crosses one by one. With
// duration 2, a move from 0 to 5 renders loop 0 to its end, then loop 1, then loop 2 up to local
// time 1; under yoyo, loop 1 runs from 2 back to 0.
void renderSequenceTo(Node* s, double newPos) {
    const double D = s->duration;
    const bool yoyo = s->loopType == LoopType::Yoyo;
    if (D <= 0) {
        // An instant timeline: one pass per loop (one per frame when endless).
        const int passes = s->loops < 0 ? 1 : s->loops;
        for (int k = 0; k < passes && !s->killed; ++k) {
            // `curLoop` outlives the call, so an endless instant sequence also rewinds on its
            // second and later frames, where `k` is 0 again.
            if (k > 0 || s->curLoop > 0) beginPass(s, true);
            renderRange(s, 0, 0, true);
            ++s->curLoop;
        }
        return;
    }
    while (!s->killed) {
        const int k = s->curLoop;
        const double loopEnd = (static_cast<double>(k) + 1.0) * D;
        const bool last = s->loops >= 0 && k >= s->loops - 1;
        const double local = newPos >= loopEnd ? D : newPos - static_cast<double>(k) * D;
        const bool backward = yoyo && k % 2 == 1;
        const double tt = timelineTime(s, backward ? D - local : local);
        // After a yoyo turn the start does not count as crossed, because the previous pass ended
        // on that very time and has already fired a callback there. Restarting loops jump to 0
        // without playing over it, so theirs counts.
        renderRange(s, s->lastTimeline, tt, s->passStart && (k == 0 || !yoyo));
        s->passStart = false;
        s->lastTimeline = tt;
        if (newPos < loopEnd || last) break;
        s->curLoop = k + 1;
        beginPass(s, !yoyo);
    }
}

}  // namespace tween_detail

using tween_detail::Node;
using tween_detail::resolve;

// ---------------------------------------------------------------------------------------------
// Sequences

Sequence& Sequence::place(double atPosition, const Tween& t, bool updatesLastInsert) {
    // Both handles must be live, the sequence not started, and the tween a plain one that is
    // neither running nor nested. A refused call logs a warning and changes nothing.
    Node* s = resolve(h_);
    Node* c = resolve(t.handle());
    if (!s || !c) {
        Log::warning("sequence: a dead sequence or tween was given; nothing added");
        return *this;
    }
    if (s->started) {
        Log::warning("sequence: already started; nothing added");
        return *this;
    }
    if (c->started || c->nested || c->isSequence || c == s) {
        Log::warning("sequence: the tween is already running or in a sequence; nothing added");
        return *this;
    }
    if (c->loops < 0) {
        Log::warning("sequence: an endless tween inside a sequence runs one loop");
        c->loops = 1;
    }
    if (c->speedBased) Log::warning("sequence: a speed-based tween inside a sequence takes its speed as duration");
    c->speedBased = false;
    c->nested = true;
    c->paused = false;
    tween_detail::pool().dirty = true;
    // The tween's delay becomes part of its start time and is then cleared, so it is not waited
    // for twice. Placed at 1 with delay 0.5 and length 2, the tween starts at 1.5 and the sequence
    // lasts at least 3.5.
    const double at = std::max(0.0, atPosition) + c->delay;
    c->delay = 0;
    c->delayDone = true;
    // Measured after the loop limit and the speed flag are settled, since the stored length is
    // what `renderRange` clamps against.
    const double length = tween_detail::fullDuration(c);
    s->members.push_back({at, length, t.handle().slot, false, {}});
    s->duration = std::max(s->duration, at + length);
    // This is the start after the delay, so a following `join` lines up with the delayed start.
    if (updatesLastInsert) s->lastInsert = at;
    return *this;
}

// For a dead sequence the 0 is a mere filler: `place` resolves the handle again, warns and adds
// nothing.
Sequence& Sequence::append(const Tween& t) {
    const Node* s = resolve(h_);
    return place(s ? s->duration : 0.0, t, true);
}

Sequence& Sequence::join(const Tween& t) {
    const Node* s = resolve(h_);
    return place(s ? s->lastInsert : 0.0, t, true);
}

Sequence& Sequence::insert(float atPosition, const Tween& t) {
    return place(tween_detail::sanitizeTime(atPosition, "insert time"), t, true);
}

// Moves the end without adding a member. `lastInsert` stays, so a `join` after an interval still
// starts with the tween before the gap. A started or dead sequence ignores the call without a
// warning.
Sequence& Sequence::appendInterval(float seconds) {
    if (Node* s = resolve(h_); s && !s->started) s->duration += tween_detail::sanitizeTime(seconds, "interval");
    return *this;
}

Sequence& Sequence::appendCallback(std::function<void()> fn) {
    // The callback sits at the current end with length 0, leaving `duration` and `lastInsert` as
    // they were. Its slot 0 is no real reference, so `isCallback` has to be tested before a
    // member's slot is used.
    if (Node* s = resolve(h_); s && !s->started) s->members.push_back({s->duration, 0, 0, true, std::move(fn)});
    return *this;
}

}  // namespace engine
