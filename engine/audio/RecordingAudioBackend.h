#pragma once
// The backend each boot starts with: it plays nothing and keeps what tests read, every event (which
// source played which clip, at what volume, when) and the voices sounding now.
#include <cstdint>
#include <string>
#include <vector>

#include "engine/audio/AudioBackend.h"

namespace engine {

class RecordingAudioBackend : public AudioBackend {
public:
    enum class EventKind { Play, OneShot, Stop, Pause, Resume };
    struct Event {
        EventKind kind = EventKind::Play;
        VoiceId voice = 0;
        std::string clip;
        std::string source;
        uint64_t sourceId = 0;
        float volume = 0.f;     // at the time of the event
        float pitch = 1.f;
        bool loop = false;
        double time = 0;        // unscaled engine seconds
        int64_t frame = 0;
    };
    struct Voice {
        VoiceId id = 0;
        std::string clip;
        std::string source;
        uint64_t sourceId = 0;
        float volume = 0.f;     // now
        bool loop = false;
        bool oneShot = false;
        bool paused = false;
    };

    const char* name() const override { return "recording"; }
    void start(const VoiceStart& voice) override;
    void stop(VoiceId voice) override;
    void ended(VoiceId voice) override;
    void setPaused(VoiceId voice, bool paused) override;
    void setVolume(VoiceId voice, float volume) override;

    const std::vector<Event>& events() const { return events_; }
    // Play and OneShot events, oldest first; optionally only those of one clip.
    std::vector<Event> plays(const std::string& clip = "") const;
    // The voices sounding now (paused ones included), in start order.
    const std::vector<Voice>& voices() const { return voices_; }
    void clear();

private:
    void record(EventKind kind, const Voice& v);
    std::vector<Event> events_;
    std::vector<Voice> voices_;
};

}  // namespace engine
