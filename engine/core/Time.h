#pragma once
// Frame time. Scaled values follow timeScale (0 stops game clocks); unscaled ones do not.
#include <cstdint>
#include <functional>

namespace engine {

class Time {
public:
    static float deltaTime();          // scaled, capped
    static float unscaledDeltaTime();  // capped
    static float fixedDeltaTime();
    static void setFixedDeltaTime(float dt);
    static float timeScale();
    static void setTimeScale(float scale);  // negative values are taken as 0
    static float time();                // scaled seconds since start-up
    static double timeAsDouble();
    static float unscaledTime();
    static double unscaledTimeAsDouble();
    static float realtimeSinceStartup();  // wall clock; in fixed-step runs the unscaled time, so runs repeat
    static int64_t frameCount();
    static float maximumDeltaTime();    // the cap on one frame's step (1/3 s)

private:
    friend class Engine;
    static void reset();
    // Starts a frame of `dt` unscaled seconds (already capped).
    static void beginFrame(float dt);
    // The fixed steps this frame's scaled time has made due (at most a few, so that a slow frame
    // cannot spiral); deltaTime reads the fixed step inside `step`.
    static void runFixedSteps(const std::function<void()>& step);
};

}  // namespace engine
