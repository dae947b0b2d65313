#pragma once
// Sound clips by name. The game ships no sound files: every clip is described in assets/sounds.json
// by its length and how to synthesise it, so lengths are known without a sound device and every
// clip sounds different. One entry per clip name:
//
//   "buttonClick": { "length": 0.06, "wave": "square", "freq": 1400, "to": 1000,
//                    "attack": 0.002, "decay": 0.03, "sustain": 0.3, "release": 0.02, "gain": 0.35 }
//   "resultWin":   { "length": 0.6, "wave": "triangle", "notes": "C5 E5 G5 C6" }
//   "musicHome":   { "length": 9.6, "gain": 0.3,
//                    "music": { "bpm": 100, "melody": "E4 - G4 A4 ...", "bass": "A2 - - - ...",
//                               "beat": "x-x-", "wave": "triangle", "bassWave": "sine" } }
//
// wave: sine, square, triangle, saw or noise. A tone glides from freq to `to` (Hz) over its length,
// or steps through `notes` (note names like C4, F#3, Bb2; "-" rests) in equal parts; the envelope
// (attack, decay, sustain level, release) shapes the whole tone. Music plays its melody and bass on
// a grid of `stepsPerBeat` steps per beat (2 by default), repeating the patterns over the length;
// `beat` marks the steps with a short noise tick. A bad entry is logged and left out: asking for it
// gives no clip, which every player of sounds treats as "play nothing".
#include <cstdint>
#include <memory>
#include <nlohmann/json_fwd.hpp>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

enum class Waveform { Sine, Square, Triangle, Saw, Noise };

struct Envelope {
    float attack = 0.005f;   // seconds to full level
    float decay = 0.05f;     // seconds from full level down to the sustain level
    float sustain = 0.7f;    // level held until the release, 0..1
    float release = 0.05f;   // seconds to silence at the end of the clip
};

struct ToneSynth {
    Waveform wave = Waveform::Sine;
    float freq = 440.f;           // Hz at the start
    float toFreq = 440.f;         // Hz at the end (a glide); equal to freq for a steady tone
    std::vector<float> notes;     // when not empty: Hz per equal step, 0 for a rest
};

struct MusicSynth {
    float bpm = 100.f;
    int32_t stepsPerBeat = 2;
    Waveform wave = Waveform::Triangle;
    Waveform bassWave = Waveform::Sine;
    std::vector<float> melody;    // Hz per step, 0 for a rest
    std::vector<float> bass;      // Hz per step, 0 for a rest
    std::vector<bool> beat;       // a noise tick on the marked steps
    float stepSeconds() const { return 60.f / (bpm * static_cast<float>(stepsPerBeat)); }
};

struct AudioClip {
    std::string name;
    float length = 0.f;           // seconds, at pitch 1
    float gain = 0.5f;            // the clip's own loudness, 0..1
    bool isMusic = false;
    ToneSynth tone;
    Envelope envelope;
    MusicSynth music;

    // The clip named in assets/sounds.json; none (and one warning per name) when it is not there.
    static std::shared_ptr<const AudioClip> find(std::string_view name);
    // Every clip of the manifest, in name order.
    static std::vector<std::shared_ptr<const AudioClip>> all();
    // Reads one manifest entry; none, with the reason in `error`, when it is unusable.
    static std::optional<AudioClip> fromJson(std::string name, const nlohmann::json& entry, std::string& error);
    // Frequency of a note name such as "A4", "C#5" or "Bb2"; none when it does not read.
    static std::optional<float> noteFrequency(std::string_view note);
    // Forgets the manifest so that the next lookup reads it again (at every shutdown, and in tests).
    static void reloadManifest();
};

// What game records hold: a clip, or none.
using AudioClipRef = std::shared_ptr<const AudioClip>;

// Game records name clips in JSON: a clip name, or null for none. A name that the manifest lacks
// reads as none (logged once by find).
void from_json(const nlohmann::json& j, AudioClipRef& clip);
void to_json(nlohmann::json& j, const AudioClipRef& clip);

}  // namespace engine
