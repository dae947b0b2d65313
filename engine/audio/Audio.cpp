#include "engine/audio/Audio.h"

#include <atomic>

#include "engine/audio/MixerBackend.h"
#include "engine/audio/RecordingAudioBackend.h"
#include "engine/core/Engine.h"

namespace engine {
namespace {

std::unique_ptr<AudioBackend>& installed() {
    static std::unique_ptr<AudioBackend> b;
    static bool resetRegistered = false;
    if (!resetRegistered) {
        resetRegistered = true;
        // Sources were freed before the shutdown hooks run, so nothing plays on the old backend.
        Engine::onEveryShutdown([] { installed() = std::make_unique<RecordingAudioBackend>(); });
    }
    if (!b) b = std::make_unique<RecordingAudioBackend>();
    return b;
}

}  // namespace

AudioBackend& Audio::backend() { return *installed(); }

RecordingAudioBackend& Audio::useRecordingBackend() {
    auto fresh = std::make_unique<RecordingAudioBackend>();
    RecordingAudioBackend& r = *fresh;
    installed() = std::move(fresh);
    return r;
}

bool Audio::useMixerBackend() {
    // Close a device opened before, so that the new backend opens it afresh.
    installed() = std::make_unique<RecordingAudioBackend>();
    auto mixer = MixerBackend::open();
    if (!mixer) return false;
    installed() = std::move(mixer);
    return true;
}

RecordingAudioBackend* Audio::recorder() { return dynamic_cast<RecordingAudioBackend*>(installed().get()); }

VoiceId Audio::nextVoiceId() {
    static std::atomic<VoiceId> next{0};
    return ++next;
}

}  // namespace engine
