#include "engine/render/ParticleSystem.h"

#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/Painter.h"

namespace engine {
namespace {

// A small integer hash (splitmix-like) giving repeatable values per dot.
float hash01(uint32_t a, uint32_t b) {
    uint64_t x = (static_cast<uint64_t>(a) << 32) ^ b;
    x += 0x9E3779B97F4A7C15ull;
    x = (x ^ (x >> 30)) * 0xBF58476D1CE4E5B9ull;
    x = (x ^ (x >> 27)) * 0x94D049BB133111EBull;
    x ^= x >> 31;
    return static_cast<float>(x >> 40) / static_cast<float>(1u << 24);
}

float safe(float v, float lo, float hi) { return std::isfinite(v) ? std::clamp(v, lo, hi) : lo; }

// The clock stops counting after about four months: dot numbers stay well inside 64 bits.
constexpr double kMaxClock = 1e7;

uint32_t dotId(double n, uint32_t salt) { return static_cast<uint32_t>(static_cast<uint64_t>(n) & 0x7FFFFFFFu) ^ salt; }

}  // namespace

void ParticleSystem::onEnable() {
    Renderer::onEnable();
    if (main.playOnAwake) {
        stop(true);
        play();
    }
}

void ParticleSystem::play() {
    if (playing_) {
        paused_ = false;
        return;
    }
    // From a stop: a fresh cycle.
    time_ = 0;
    stopTime_ = -1;
    clearTime_ = 0;
    ++plays_;
    playing_ = true;
    paused_ = false;
    begun_ = true;
}

void ParticleSystem::stop(bool clearDots) {
    if (playing_ && stopTime_ < 0) stopTime_ = time_;
    playing_ = false;
    paused_ = false;
    if (clearDots) clear();
}

void ParticleSystem::pause() {
    if (isAlive()) paused_ = true;
}

void ParticleSystem::clear() { clearTime_ = time_ + 1e-9; }

void ParticleSystem::simulate(float t, bool restart) {
    const double dt = std::isfinite(t) ? std::max(0.f, t) : 0.0;
    if (restart || !playing_) {
        time_ = 0;
        stopTime_ = -1;
        clearTime_ = 0;
        ++plays_;
    }
    time_ = std::min(time_ + dt, kMaxClock);
    playing_ = true;
    paused_ = true;
    begun_ = true;
}

double ParticleSystem::emitEnd() const {
    double end = main.loop ? 1e30 : static_cast<double>(safe(main.duration, 0, 1e6f));
    if (stopTime_ >= 0) end = std::min(end, stopTime_);
    return end;
}

void ParticleSystem::update() {
    if (paused_ || !isAlive()) return;
    const float dt = main.useUnscaledTime ? Time::unscaledDeltaTime() : Time::deltaTime();
    time_ = std::min(time_ + static_cast<double>(dt) * safe(main.simulationSpeed, 0, 100), kMaxClock);
    // A cycle that does not loop ends by itself once its last dot is gone.
    if (playing_ && !main.loop && time_ >= safe(main.duration, 0, 1e6f) + safe(main.startLifetime, 0, 1e6f)) {
        stopTime_ = safe(main.duration, 0, 1e6f);
        playing_ = false;
    }
}

template <class F>
void ParticleSystem::forEachDot(F&& f) const {
    const float life = safe(main.startLifetime, 0, 1e6f);
    if (!begun_ || life <= 0 || !emission.enabled) return;
    const double now = time_;
    const double end = std::min<double>(emitEnd(), now);
    const float speed = safe(main.startSpeed, -1e4f, 1e4f) *
                        (velocityOverLifetime.enabled ? safe(velocityOverLifetime.speedModifier, -1e4f, 1e4f) : 1.f);
    const float radius = safe(shape.radius, 0, 1e4f);
    const uint32_t seed = seed_ ^ (plays_ * 0x85EBCA6Bu);
    int budget = std::clamp(main.maxParticles, 0, 100000);
    auto emit = [&](uint32_t id, double born) {
        const double age = now - born;
        if (born < clearTime_ || age < 0 || age >= life || budget <= 0) return;
        --budget;
        const float ang = hash01(seed, id * 3) * 2 * Mathf::PI;
        const float r0 = radius * std::sqrt(hash01(seed, id * 3 + 1));
        const float ang0 = hash01(seed, id * 3 + 2) * 2 * Mathf::PI;
        const Vector2 dir{std::cos(ang), std::sin(ang)};
        const Vector2 start{r0 * std::cos(ang0), r0 * std::sin(ang0)};
        f(Dot{start + dir * (speed * static_cast<float>(age)), static_cast<float>(age / life)});
    };
    // Bursts at the start of every cycle that has begun (looping cycles of `duration`).
    const int burst = std::clamp(emission.burstCount, 0, 100000);
    const double cycle = std::max(1e-3, static_cast<double>(safe(main.duration, 0, 1e6f)));
    if (burst > 0) {
        // Only cycles that began within one lifetime of now, and after the last clear, can show.
        const double firstCycle = std::max({0.0, std::floor((now - life) / cycle), std::ceil(clearTime_ / cycle)});
        const double lastCycle = main.loop ? std::floor(end / cycle) : 0.0;  // without a loop, one cycle
        for (double c = firstCycle; c <= lastCycle && budget > 0; c += 1)
            for (int i = 0; i < burst; ++i) emit(dotId(c * 997 + i, 0x80000000u), c * cycle);
    }
    const float rate = safe(emission.rateOverTime, 0, 1e5f);
    if (rate <= 0) return;
    // Dot k is born at k / rate: only those born within one lifetime of now (and after the last
    // clear) can be alive, so every step of this loop draws one dot until the budget is spent.
    const double firstK = std::max({0.0, std::ceil((now - life) * rate), std::ceil(clearTime_ * rate)});
    for (double k = std::floor(end * rate); k >= firstK && budget > 0; k -= 1)  // newest first
        emit(dotId(k, 0), k / rate);
}

int ParticleSystem::particleCount() const {
    int n = 0;
    forEachDot([&](const Dot&) { ++n; });
    return n;
}

void ParticleSystem::draw(Painter& painter, const Camera& cam) const {
    const Vector3 origin = transform()->position();
    const Vector3 scale = transform()->lossyScale();
    const float ppu = cam.pixelsPerUnit();
    const float k = std::sqrt(std::fabs(scale.x * scale.y));
    const float size = safe(main.startSize, 0, 1e3f);
    forEachDot([&](const Dot& d) {
        const Vector3 s = cam.worldToScreenPoint({origin.x + d.offset.x * scale.x, origin.y + d.offset.y * scale.y, origin.z});
        const float radius = size * 0.5f * k * ppu * (1 - 0.5f * d.age01);
        const float fade = d.age01 < 0.7f ? 1.f : (1 - d.age01) / 0.3f;
        Color tint = activeMaterial().color;
        tint.a *= fade;
        painter.fillCircle({s.x, s.y}, std::max(radius, 1.f), main.startColor * tint);
    });
}

}  // namespace engine
