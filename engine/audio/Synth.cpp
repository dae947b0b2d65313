#include "engine/audio/Synth.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

constexpr double kTwoPi = 6.283185307179586;

// A small deterministic noise source, seeded from the clip's name so that a clip always sounds alike.
struct Noise {
    uint32_t state;
    explicit Noise(const std::string& seed) : state(2166136261u) {
        for (const char c : seed) state = (state ^ static_cast<uint8_t>(c)) * 16777619u;
        if (state == 0) state = 1;
    }
    float next() {
        state ^= state << 13;
        state ^= state >> 17;
        state ^= state << 5;
        return static_cast<float>(state) / 2147483648.f - 1.f;
    }
};

float oscillator(Waveform w, double phase, Noise& noise) {
    switch (w) {
        case Waveform::Sine: return static_cast<float>(std::sin(kTwoPi * phase));
        case Waveform::Square: return phase < 0.5 ? 0.6f : -0.6f;  // as loud to the ear as the others
        case Waveform::Triangle: return static_cast<float>(1.0 - 4.0 * std::fabs(phase - 0.5));
        case Waveform::Saw: return static_cast<float>(2.0 * phase - 1.0) * 0.7f;
        case Waveform::Noise: return noise.next() * 0.7f;
    }
    return 0.f;
}

// One oscillator that keeps its phase across frequency changes (no clicks on a glide).
struct Voice {
    double phase = 0;
    float step(Waveform w, double freq, int32_t rate, Noise& noise) {
        const float v = oscillator(w, phase, noise);
        phase += freq / rate;
        phase -= std::floor(phase);
        return v;
    }
};

// Level of the clip's envelope at time t of a sound lasting d seconds.
float envelopeAt(const Envelope& e, float t, float d) {
    float level;
    if (e.attack > 0 && t < e.attack) level = t / e.attack;
    else if (e.decay > 0 && t < e.attack + e.decay) level = 1.f - (1.f - e.sustain) * (t - e.attack) / e.decay;
    else level = e.sustain;
    if (e.release > 0) level *= std::clamp((d - t) / e.release, 0.f, 1.f);
    return level;
}

// A short fade at both ends so that a sound never starts or stops with a click.
float edgeFade(float t, float d) {
    constexpr float kFade = 0.003f;
    return std::clamp(std::min(t, d - t) / kFade, 0.f, 1.f);
}

float toneSample(const AudioClip& c, float t, float pitch, int32_t rate, Voice& v, Noise& noise) {
    const ToneSynth& tone = c.tone;
    const float d = c.length;
    if (tone.notes.empty()) {
        const float f = tone.freq + (tone.toFreq - tone.freq) * std::clamp(t / d, 0.f, 1.f);
        return v.step(tone.wave, static_cast<double>(f) * pitch, rate, noise) * envelopeAt(c.envelope, t, d);
    }
    // A little tune: equal steps, each note with its own short attack and release.
    const auto n = static_cast<float>(tone.notes.size());
    const float stepLen = d / n;
    const auto k = std::min(tone.notes.size() - 1, static_cast<size_t>(std::max(0.f, t / stepLen)));
    const float f = tone.notes[k];
    if (f <= 0) return 0.f;
    const float u = t - static_cast<float>(k) * stepLen;
    const float noteEnv = std::clamp(u / 0.005f, 0.f, 1.f) * std::clamp((stepLen - u) / std::min(0.02f, stepLen / 3), 0.f, 1.f);
    return v.step(tone.wave, static_cast<double>(f) * pitch, rate, noise) * noteEnv * envelopeAt(c.envelope, t, d);
}

struct MusicVoices {
    Voice melody, bass;
};

float musicSample(const AudioClip& c, float t, float pitch, int32_t rate, MusicVoices& v, Noise& noise) {
    const MusicSynth& m = c.music;
    const float s = m.stepSeconds();
    const auto k = static_cast<size_t>(std::max(0.f, t / s));
    const float u = t - static_cast<float>(k) * s;
    float out = 0;
    if (!m.melody.empty()) {
        if (const float f = m.melody[k % m.melody.size()]; f > 0) {
            const float env = std::clamp(u / 0.01f, 0.f, 1.f) * std::exp(-3.f * u / s);
            out += 0.45f * env * v.melody.step(m.wave, static_cast<double>(f) * pitch, rate, noise);
        }
    }
    if (!m.bass.empty()) {
        if (const float f = m.bass[k % m.bass.size()]; f > 0) {
            const float env = std::clamp(u / 0.01f, 0.f, 1.f) * std::exp(-1.f * u / s);
            out += 0.4f * env * v.bass.step(m.bassWave, static_cast<double>(f) * pitch, rate, noise);
        }
    }
    if (!m.beat.empty() && m.beat[k % m.beat.size()]) out += 0.25f * std::exp(-60.f * u) * noise.next();
    return out;
}

}  // namespace

std::vector<float> synthesize(const AudioClip& clip, int32_t sampleRate, float pitch) {
    if (sampleRate <= 0 || !(clip.length > 0)) return {};
    if (!std::isfinite(pitch) || pitch <= 0) pitch = 1.f;
    const double seconds = std::min(static_cast<double>(clip.length) / pitch, static_cast<double>(kMaxSynthSeconds));
    const auto count = static_cast<size_t>(std::ceil(seconds * sampleRate));
    std::vector<float> out(count);
    Noise noise(clip.name);
    Voice tone;
    MusicVoices music;
    const float d = clip.length;
    for (size_t i = 0; i < count; ++i) {
        // Time in the clip's own seconds: a higher pitch runs through the description faster.
        const float t = static_cast<float>(static_cast<double>(i) * pitch / sampleRate);
        float v = clip.isMusic ? musicSample(clip, t, pitch, sampleRate, music, noise)
                               : toneSample(clip, t, pitch, sampleRate, tone, noise);
        v *= clip.gain * edgeFade(t, d);
        out[i] = std::clamp(v, -1.f, 1.f);
    }
    return out;
}

}  // namespace engine
