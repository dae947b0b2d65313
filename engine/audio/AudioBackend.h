#pragma once
// Where the sounds of the audio sources go. Each boot starts with a recording backend, which plays
// nothing and keeps a list that tests read: which source played which clip, at what volume, when.
// The program installs the SDL_mixer backend when it opens a window; it synthesises every clip of
// the manifest into PCM when installed. At every shutdown the backend is closed and a fresh
// recording backend takes its place.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"

namespace engine {

// One sounding clip; ids are unique for the process, whatever backend is installed.
using VoiceId = uint64_t;

struct VoiceStart {
    VoiceId voice = 0;
    AudioClipRef clip;
    float volume = 1.f;         // heard level 0..1: the source's volume, times the one-shot factor
    float pitch = 1.f;
    bool loop = false;
    bool oneShot = false;
    uint64_t sourceId = 0;      // instance id of the playing AudioSource
    std::string sourceName;     // name of its object
};

class AudioBackend {
public:
    virtual ~AudioBackend() = default;
    virtual const char* name() const = 0;
    virtual void start(const VoiceStart& voice) = 0;
    // Stopped by the game before its end. Unknown voices are ignored by every operation.
    virtual void stop(VoiceId voice) = 0;
    // Ran to its end; the backend may forget it.
    virtual void ended(VoiceId voice) = 0;
    virtual void setPaused(VoiceId voice, bool paused) = 0;
    virtual void setVolume(VoiceId voice, float volume) = 0;
};

}  // namespace engine

// The recording backend and the installed-backend facade have headers of their own; they stay
// reachable through this one.
#include "engine/audio/Audio.h"
#include "engine/audio/RecordingAudioBackend.h"
