#pragma once
// A stand-in of a particle effect: dots that leave the object's position in random directions,
// drift, shrink and fade. Its state is a pure function of its own clock, so `simulate` to a time
// gives the same picture however it was reached, and the shared random generator is never touched.
//   play      starts (from time 0 when stopped; resumes when paused)
//   stop      stops emitting; live dots fade out (or vanish at once with clear = true)
//   pause     freezes the clock
//   simulate  moves the clock to `t` (from 0 with restart, else by `t`) and leaves it paused
// The clock runs at `main.simulationSpeed` in scaled time (unscaled with `main.useUnscaledTime`).
#include <cstdint>

#include "engine/render/Renderer.h"

namespace engine {

class ParticleSystem : public Renderer {
public:
    struct MainModule {
        float duration = 5;        // seconds of emission in one cycle
        bool loop = true;
        float startLifetime = 1;   // seconds
        float startSpeed = 1;      // world units per second
        float startSize = 0.15f;   // world units
        Color startColor = Color::white();
        float simulationSpeed = 1;
        bool useUnscaledTime = false;
        bool playOnAwake = true;
        int maxParticles = 1000;
    };
    struct EmissionModule {
        bool enabled = true;
        float rateOverTime = 10;   // dots per second
        int burstCount = 0;        // dots at the start of each cycle
    };
    struct ShapeModule {
        float radius = 0.1f;       // dots start inside this circle
    };
    struct VelocityOverLifetimeModule {
        bool enabled = false;
        float speedModifier = 1;   // multiplies the speed while enabled
    };

    MainModule main;
    EmissionModule emission;
    ShapeModule shape;
    VelocityOverLifetimeModule velocityOverLifetime;

    void play();
    void stop(bool clear = false);
    void pause();
    void clear();
    void simulate(float t, bool restart = true);

    bool isPlaying() const { return playing_ && !paused_; }
    bool isPaused() const { return paused_; }
    bool isStopped() const { return !playing_ && particleCount() == 0; }
    // True while dots are (or will be) on screen.
    bool isAlive() const { return playing_ || particleCount() > 0; }
    float time() const { return static_cast<float>(time_); }
    int particleCount() const;
    // Seed of the dots' directions; a new one on every play from a stop.
    void setRandomSeed(uint32_t seed) { seed_ = seed; }

    void draw(Painter& painter, const Camera& camera) const override;
    const char* typeName() const override { return "ParticleSystem"; }

protected:
    void onEnable() override;
    void update() override;

private:
    struct Dot {
        Vector2 offset;  // from the emitter, world units
        float age01;     // 0 at birth, 1 at death
    };
    template <class F>
    void forEachDot(F&& f) const;
    double emitEnd() const;

    double time_ = 0;
    double stopTime_ = -1;  // emission stopped at this clock time (< 0: not stopped)
    double clearTime_ = 0;  // dots born before this were cleared away
    bool playing_ = false;  // emitting (or waiting for its dots to end, without looping)
    bool paused_ = false;
    bool begun_ = false;  // played or simulated at least once
    uint32_t seed_ = 0x9E3779B9u;
    uint32_t plays_ = 0;
};

}  // namespace engine
