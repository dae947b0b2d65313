/*
 * Answers each draw from the innermost live Script if it has a queued value, and from the engine's
 * generator otherwise. Scripts form a chain through previous_, with active() pointing at the
 * newest.
 */
#include "Kestrum/Utility/GameRandom.h"

#include "engine/core/Random.h"

GameRandom::Script*& GameRandom::active() {
    static Script* s = nullptr;
    return s;
}

// previous_ reads active() before the body replaces it. Nested scripts must therefore end in
// reverse order of creation, as scoped locals do.
GameRandom::Script::Script() : previous_(active()) { active() = this; }
GameRandom::Script::~Script() { active() = previous_; }

int GameRandom::range(int lo, int hi) {
    if (Script* s = active()) {
        // Recorded before the queue is checked, so draws that fall back to the engine are listed
        // too.
        s->intCalls.emplace_back(lo, hi);
        if (!s->ints.empty()) {
            const int v = s->ints.front();
            s->ints.pop_front();
            return v;
        }
    }
    return engine::Random::range(lo, hi);
}

namespace {
// A scripted float when one is queued, else the engine's draw; the call is recorded either way.
template <class Draw>
float scriptedFloat(GameRandom::Script* s, float lo, float hi, Draw draw) {
    if (s) {
        s->floatCalls.emplace_back(lo, hi);
        if (!s->floats.empty()) {
            const float v = s->floats.front();
            s->floats.pop_front();
            return v;
        }
    }
    return draw();
}
}  // namespace

float GameRandom::range(float lo, float hi) {
    return scriptedFloat(active(), lo, hi, [&] { return engine::Random::range(lo, hi); });
}

float GameRandom::value() {
    // Takes from the same queue as the float range, so a test queues both kinds in call order.
    return scriptedFloat(active(), 0.f, 1.f, [] { return engine::Random::value(); });
}
