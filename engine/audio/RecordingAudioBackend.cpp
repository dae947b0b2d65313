/*
 * Keeps a list of current voices and a log of events in memory instead of making sound. start adds
 * a voice, and stop or ended removes it by id; an event copies the voice's data at that moment
 * along with the engine's clock and frame count. Calls for an id that is not in the list log
 * nothing.
 */
#include "engine/audio/RecordingAudioBackend.h"

#include <algorithm>

#include "engine/core/Time.h"

namespace engine {

void RecordingAudioBackend::record(EventKind kind, const Voice& v) {
    Event e;
    e.kind = kind;
    e.voice = v.id;
    e.clip = v.clip;
    e.source = v.source;
    e.sourceId = v.sourceId;
    e.volume = v.volume;
    e.loop = v.loop;
    e.time = Time::unscaledTimeAsDouble();
    e.frame = Time::frameCount();
    events_.push_back(std::move(e));
}

void RecordingAudioBackend::start(const VoiceStart& s) {
    Voice v;
    v.id = s.voice;
    v.clip = s.clip ? s.clip->name : "";
    v.source = s.sourceName;
    v.sourceId = s.sourceId;
    v.volume = s.volume;
    v.loop = s.loop;
    v.oneShot = s.oneShot;
    voices_.push_back(v);
    record(s.oneShot ? EventKind::OneShot : EventKind::Play, v);
    // Voice carries no pitch, so it is filled in after record; Stop, Pause and Resume events keep
    // the default of 1.
    events_.back().pitch = s.pitch;
}

void RecordingAudioBackend::stop(VoiceId id) {
    auto it = std::find_if(voices_.begin(), voices_.end(), [id](const Voice& v) { return v.id == id; });
    if (it == voices_.end()) return;
    // Logged before the erase, which invalidates the iterator.
    record(EventKind::Stop, *it);
    voices_.erase(it);
}

// Adds no event, so a sound that ran to its end leaves no Stop in the log.
void RecordingAudioBackend::ended(VoiceId id) {
    std::erase_if(voices_, [id](const Voice& v) { return v.id == id; });
}

void RecordingAudioBackend::setPaused(VoiceId id, bool paused) {
    for (auto& v : voices_) {
        if (v.id != id || v.paused == paused) continue;
        v.paused = paused;
        record(paused ? EventKind::Pause : EventKind::Resume, v);
    }
}

void RecordingAudioBackend::setVolume(VoiceId id, float volume) {
    for (auto& v : voices_)
        if (v.id == id) v.volume = volume;
}

std::vector<RecordingAudioBackend::Event> RecordingAudioBackend::plays(const std::string& clip) const {
    std::vector<Event> out;
    for (const auto& e : events_)
        if ((e.kind == EventKind::Play || e.kind == EventKind::OneShot) && (clip.empty() || e.clip == clip))
            out.push_back(e);
    return out;
}

// Drops the current voices too, so a later stop for one of them logs nothing.
void RecordingAudioBackend::clear() {
    events_.clear();
    voices_.clear();
}

}  // namespace engine
