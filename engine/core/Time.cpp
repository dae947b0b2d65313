/*
 * Holds the frame clocks and hands out fixed steps. beginFrame advances the scaled and unscaled
 * times and adds the scaled step to an accumulator, which runFixedSteps then spends, so it belongs
 * after beginFrame in a frame. Both work on g_time, which the getters read.
 */
#include "engine/core/Time.h"

#include <algorithm>
#include <chrono>

#include "engine/core/Engine.h"

namespace engine {
namespace {

struct TimeState {
    float delta = 0, unscaledDelta = 0, fixedDelta = 0.02f, scale = 1;
    double time = 0, unscaledTime = 0, fixedAccumulator = 0;
    int64_t frame = 0;
    bool inFixed = false;
    std::chrono::steady_clock::time_point start = std::chrono::steady_clock::now();
};
TimeState g_time;

constexpr int kMaxFixedStepsPerFrame = 8;

}  // namespace

float Time::deltaTime() { return g_time.inFixed ? g_time.fixedDelta : g_time.delta; }
float Time::unscaledDeltaTime() { return g_time.unscaledDelta; }
float Time::fixedDeltaTime() { return g_time.fixedDelta; }
// The floor keeps the step above zero, so each pass of runFixedSteps takes something off the
// accumulator.
void Time::setFixedDeltaTime(float dt) { g_time.fixedDelta = std::max(dt, 0.0001f); }
float Time::timeScale() { return g_time.scale; }
void Time::setTimeScale(float s) { g_time.scale = s > 0 ? s : 0.f; }
float Time::time() { return static_cast<float>(g_time.time); }
double Time::timeAsDouble() { return g_time.time; }
float Time::unscaledTime() { return static_cast<float>(g_time.unscaledTime); }
double Time::unscaledTimeAsDouble() { return g_time.unscaledTime; }
float Time::realtimeSinceStartup() {
    if (Engine::config().fixedStep) return static_cast<float>(g_time.unscaledTime);
    return std::chrono::duration<float>(std::chrono::steady_clock::now() - g_time.start).count();
}
int64_t Time::frameCount() { return g_time.frame; }
float Time::maximumDeltaTime() { return 1.f / 3.f; }

void Time::reset() { g_time = TimeState{}; }

void Time::beginFrame(float dt) {
    g_time.unscaledDelta = dt;
    g_time.delta = dt * g_time.scale;
    g_time.time += g_time.delta;
    g_time.unscaledTime += dt;
    ++g_time.frame;
    g_time.fixedAccumulator += g_time.delta;
}

void Time::runFixedSteps(const std::function<void()>& step) {
    for (int n = 0; g_time.fixedAccumulator >= g_time.fixedDelta && n < kMaxFixedStepsPerFrame; ++n) {
        g_time.fixedAccumulator -= g_time.fixedDelta;
        g_time.inFixed = true;
        step();
        g_time.inFixed = false;
    }
    // Only true when the step limit ended the loop: 0.3 s at a step of 0.02 runs 8 steps, and the
    // 0.14 s left is dropped. A rest smaller than one step, such as 0.01 s, carries over to the
    // next frame.
    if (g_time.fixedAccumulator > g_time.fixedDelta) g_time.fixedAccumulator = 0;
}

}  // namespace engine
