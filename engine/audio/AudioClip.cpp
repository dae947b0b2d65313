/*
 * Loads the sound manifest into a table of clips by name and resolves clip names found in JSON
 * against it. The first find or all fills the table, which then stays until reloadManifest empties
 * it, as the shutdown hook does. fromJson builds each clip through small field readers that leave
 * a default alone when the field is absent and give a reason when it is unusable. A bad entry
 * costs only its own clip, while an unreadable manifest leaves the table empty.
 */
#include "engine/audio/AudioClip.h"

#include <cmath>
#include <map>
#include <nlohmann/json.hpp>
#include <set>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/SharedJson.h"

namespace engine {
namespace {

using nlohmann::json;

constexpr const char* kManifest = "sounds.json";
constexpr float kMaxLength = 600.f;   // ten minutes: anything longer is a typing error
constexpr float kMinFreq = 10.f, kMaxFreq = 20000.f;
// Caps the steps of a note pattern and the characters of a beat text.
constexpr size_t kMaxSteps = 4096;

// Lookup state shared by every caller. loaded means that a read was tried, not that it succeeded.
// The std::less<> comparators let find search by string_view without building a string.
struct Manifest {
    bool loaded = false;
    std::map<std::string, std::shared_ptr<const AudioClip>, std::less<>> clips;
    std::set<std::string, std::less<>> warnedMissing;
};

// The flag is set before the hook is registered, and the hook comes back through this function
// when it resets the table, so it is registered just once.
Manifest& manifest() {
    static Manifest m;
    static bool resetRegistered = false;
    if (!resetRegistered) {
        resetRegistered = true;
        Engine::onEveryShutdown([] { AudioClip::reloadManifest(); });
    }
    return m;
}

void loadManifest(Manifest& m) {
    // Set before reading, so that a missing or broken file is reported once rather than read again
    // at every lookup.
    m.loaded = true;
    std::shared_ptr<const json> doc;
    try {
        doc = loadSharedJson(kManifest);
    } catch (const std::exception& e) {
        Log::notice(std::string("sound manifest unreadable, the game stays silent: ") + e.what());
        return;
    }
    if (!doc) {
        Log::warning(std::string("no ") + kManifest + " in the assets: the game stays silent");
        return;
    }
    if (!doc->is_object()) {
        Log::notice(std::string(kManifest) + " must hold an object of clips by name: the game stays silent");
        return;
    }
    for (const auto& [name, entry] : doc->items()) {
        std::string error;
        if (auto clip = AudioClip::fromJson(name, entry, error))
            m.clips[name] = std::make_shared<const AudioClip>(std::move(*clip));
        else
            Log::error(std::string(kManifest) + ": clip '" + name + "' left out: " + error);
    }
}

std::optional<Waveform> waveformNamed(std::string_view s) {
    if (s == "sine") return Waveform::Sine;
    if (s == "square") return Waveform::Square;
    if (s == "triangle") return Waveform::Triangle;
    if (s == "saw") return Waveform::Saw;
    if (s == "noise") return Waveform::Noise;
    return std::nullopt;
}

// Field readers: each returns false (with the reason) when the field is there but unusable.
bool readFloat(const json& e, const char* key, float& out, float lo, float hi, std::string& error) {
    // An absent field counts as success and leaves out at the default its caller put there. On
    // failure out is untouched as well.
    auto it = e.find(key);
    if (it == e.end()) return true;
    if (!it->is_number()) {
        error = std::string("'") + key + "' must be a number";
        return false;
    }
    // The range is checked as a double, before narrowing, so a number too large for a float is
    // refused instead of converted.
    const double v = it->get<double>();
    if (!std::isfinite(v) || v < lo || v > hi) {
        error = std::string("'") + key + "' out of range [" + std::to_string(lo) + ", " + std::to_string(hi) + "]";
        return false;
    }
    out = static_cast<float>(v);
    return true;
}

bool readWave(const json& e, const char* key, Waveform& out, std::string& error) {
    auto it = e.find(key);
    if (it == e.end()) return true;
    // A value that is not text gives the same empty result as an unknown name, so one error covers
    // both.
    const auto w = it->is_string() ? waveformNamed(it->get<std::string>()) : std::nullopt;
    if (!w) {
        error = std::string("'") + key + "' must be sine, square, triangle, saw or noise";
        return false;
    }
    out = *w;
    return true;
}

// A pattern of note names separated by spaces; "-" rests.
bool readNotes(const json& e, const char* key, std::vector<float>& out, std::string& error) {
    auto it = e.find(key);
    if (it == e.end()) return true;
    if (!it->is_string()) {
        error = std::string("'") + key + "' must be a text of note names";
        return false;
    }
    const std::string text = it->get<std::string>();
    size_t i = 0;
    // Each pass skips a run of spaces and takes one word, so double spaces add no step; only
    // trailing spaces leave the word empty. "A4 - A5" yields 440, 0, 880.
    while (i < text.size()) {
        while (i < text.size() && text[i] == ' ') ++i;
        size_t j = i;
        while (j < text.size() && text[j] != ' ') ++j;
        if (j > i) {
            const std::string_view word(text.data() + i, j - i);
            if (word == "-") {
                // A rest is stored as 0, which cannot be mistaken for a note because noteFrequency
                // gives only frequencies above 0.
                out.push_back(0.f);
            } else if (auto f = AudioClip::noteFrequency(word)) {
                out.push_back(*f);
            } else {
                error = std::string("'") + key + "' has an unknown note '" + std::string(word) + "'";
                return false;
            }
            if (out.size() > kMaxSteps) {
                error = std::string("'") + key + "' has more than " + std::to_string(kMaxSteps) + " steps";
                return false;
            }
        }
        i = j;
    }
    return true;
}

// Spaces only group the marks, x or X is a hit, and every other character is a silent step: "x-
// x-" gives hit, silent, hit, silent. The size limit counts the spaces too.
bool readBeat(const json& e, std::vector<bool>& out, std::string& error) {
    auto it = e.find("beat");
    if (it == e.end()) return true;
    if (!it->is_string() || it->get<std::string>().size() > kMaxSteps) {
        error = "'beat' must be a text of x and - marks";
        return false;
    }
    for (const char c : it->get<std::string>())
        if (c != ' ') out.push_back(c == 'x' || c == 'X');
    return true;
}

}  // namespace

// Accepts a letter in either case, an optional # or b, and one octave digit from 0 to 8. Anything
// else gives an empty result.
std::optional<float> AudioClip::noteFrequency(std::string_view note) {
    static constexpr int kSemitone[7] = {9, 11, 0, 2, 4, 5, 7};  // A B C D E F G from C
    if (note.size() < 2 || note.size() > 4) return std::nullopt;
    const char letter = static_cast<char>(note[0] >= 'a' ? note[0] - ('a' - 'A') : note[0]);
    if (letter < 'A' || letter > 'G') return std::nullopt;
    // An accidental may carry the semitone out of 0..11, and the sum below still lands in the
    // right octave: Cb4 has -1 and becomes 59, the same as B3.
    int semitone = kSemitone[letter - 'A'];
    size_t i = 1;
    if (note[i] == '#') { ++semitone; ++i; }
    else if (note[i] == 'b') { --semitone; ++i; }
    // The length test comes first, so "C#", which has no digit, is refused before note[2] would be
    // read.
    if (i + 1 != note.size() || note[i] < '0' || note[i] > '8') return std::nullopt;
    const int octave = note[i] - '0';
    // MIDI numbering, with C4 at 60. A4 gives (4 + 1) * 12 + 9 = 69 and so exactly 440 Hz; each 12
    // steps up double the frequency.
    const int midi = (octave + 1) * 12 + semitone;
    return 440.f * std::pow(2.f, static_cast<float>(midi - 69) / 12.f);
}

std::optional<AudioClip> AudioClip::fromJson(std::string name, const json& e, std::string& error) {
    if (!e.is_object()) {
        error = "an entry must be an object";
        return std::nullopt;
    }
    AudioClip c;
    c.name = std::move(name);
    // Looked up by hand because readFloat accepts an absent field, and length has no usable
    // default.
    auto len = e.find("length");
    if (len == e.end()) {
        error = "'length' is missing";
        return std::nullopt;
    }
    c.length = -1;
    if (!readFloat(e, "length", c.length, 0.001f, kMaxLength, error)) return std::nullopt;
    if (!readFloat(e, "gain", c.gain, 0.f, 1.f, error)) return std::nullopt;

    Envelope& env = c.envelope;
    if (!readFloat(e, "attack", env.attack, 0.f, kMaxLength, error) ||
        !readFloat(e, "decay", env.decay, 0.f, kMaxLength, error) ||
        !readFloat(e, "sustain", env.sustain, 0.f, 1.f, error) ||
        !readFloat(e, "release", env.release, 0.f, kMaxLength, error))
        return std::nullopt;

    // A music entry returns from inside this block, so wave, freq, to and notes at the top level
    // of such an entry are not read. Length, gain and envelope, read above, apply to both kinds.
    if (auto m = e.find("music"); m != e.end()) {
        if (!m->is_object()) {
            error = "'music' must be an object";
            return std::nullopt;
        }
        c.isMusic = true;
        MusicSynth& mu = c.music;
        float steps = static_cast<float>(mu.stepsPerBeat);
        if (!readFloat(*m, "bpm", mu.bpm, 20.f, 400.f, error) ||
            !readFloat(*m, "stepsPerBeat", steps, 1.f, 16.f, error) ||
            !readWave(*m, "wave", mu.wave, error) || !readWave(*m, "bassWave", mu.bassWave, error) ||
            !readNotes(*m, "melody", mu.melody, error) || !readNotes(*m, "bass", mu.bass, error) ||
            !readBeat(*m, mu.beat, error))
            return std::nullopt;
        // Read as a float to share readFloat, then cut to a whole number: 4.7 becomes 4. The lower
        // bound of 1 keeps the result from being 0.
        mu.stepsPerBeat = static_cast<int32_t>(steps);
        // Tests the parsed steps rather than the fields, so a pattern of nothing but spaces counts
        // as absent.
        if (mu.melody.empty() && mu.bass.empty() && mu.beat.empty()) {
            error = "'music' needs a melody, a bass or a beat";
            return std::nullopt;
        }
        return c;
    }

    ToneSynth& t = c.tone;
    if (!readWave(e, "wave", t.wave, error) || !readFloat(e, "freq", t.freq, kMinFreq, kMaxFreq, error))
        return std::nullopt;
    // Has to sit between the two reads: an entry with freq 440 and no 'to' gets 440 for both, and
    // a given 'to' then replaces it.
    t.toFreq = t.freq;
    if (!readFloat(e, "to", t.toFreq, kMinFreq, kMaxFreq, error) || !readNotes(e, "notes", t.notes, error))
        return std::nullopt;
    return c;
}

// Gives null for an unknown name. The caller shares ownership, so a clip it holds outlives a reset
// of the table.
std::shared_ptr<const AudioClip> AudioClip::find(std::string_view name) {
    Manifest& m = manifest();
    if (!m.loaded) loadManifest(m);
    if (auto it = m.clips.find(name); it != m.clips.end()) return it->second;
    // insert reports true only for a new name, which limits the warning to one per name until the
    // table is reset.
    if (m.warnedMissing.insert(std::string(name)).second)
        Log::warning("no sound clip named '" + std::string(name) + "'");
    return nullptr;
}

// The clips come in name order, as the map keeps them.
std::vector<std::shared_ptr<const AudioClip>> AudioClip::all() {
    Manifest& m = manifest();
    if (!m.loaded) loadManifest(m);
    std::vector<std::shared_ptr<const AudioClip>> out;
    out.reserve(m.clips.size());
    for (const auto& [name, clip] : m.clips) out.push_back(clip);
    return out;
}

// Also clears loaded and the names already warned about, so the next find or all loads again and
// may repeat a warning.
void AudioClip::reloadManifest() { manifest() = Manifest{}; }

// An unknown name does not throw: find logs it and the reference becomes null, as for a JSON null.
// Only a value of another type is an error.
void from_json(const json& j, AudioClipRef& clip) {
    if (j.is_null()) {
        clip = nullptr;
        return;
    }
    if (!j.is_string()) throw json::type_error::create(302, "a sound clip is named by a text", &j);
    clip = AudioClip::find(j.get<std::string>());
}

// Writes the name alone, so reading it back depends on the manifest. A reference that came from an
// unknown name is written as null, and the name is lost.
void to_json(json& j, const AudioClipRef& clip) {
    if (clip) j = clip->name;
    else j = nullptr;
}

}  // namespace engine
