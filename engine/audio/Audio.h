#pragma once
// The audio module in one include, and the facade that says which backend the sources play through.
#include "engine/audio/AudioBackend.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/Synth.h"

namespace engine {

class RecordingAudioBackend;

class Audio {
public:
    static AudioBackend& backend();
    // Installs a fresh recording backend (closing the one before) and returns it.
    static RecordingAudioBackend& useRecordingBackend();
    // Opens the sound device through SDL_mixer. False, with a notice, when there is none; the
    // recording backend then stays.
    static bool useMixerBackend();
    // The installed recording backend, or none when another backend plays.
    static RecordingAudioBackend* recorder();
    static VoiceId nextVoiceId();
};

}  // namespace engine
